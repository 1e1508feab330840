#pragma once

// What the team screens build through the screen factory: each call makes a
// new controller on its own view template, not yet set up or presented.
// Frame-loop only.

#include <functional>
#include <memory>

#include "ui/screens/economy/buy_coins_pop_up_view_controller.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/economy/skin_selection_view_controller.h"
#include "ui/screens/economy/upgrade_item_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/team/change_deck_name_view_controller.h"
#include "ui/screens/team/character_compare_view_controller.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace main_hub {
class MainHubViewController;
}  // namespace main_hub

namespace team {

// Each includes this header: declared here, defined in their own.
class CharacterDeckViewController;
class EquipCardViewController;
class EquipConsumableViewController;

class ITeamViewControllerFactory {
 public:
  virtual ~ITeamViewControllerFactory() = default;
  // The deck rename popup ("ChangeDeckNameView"), with a new player client.
  virtual std::shared_ptr<ChangeDeckNameViewController> CreateChangeDeckNameViewController() = 0;
  // The upgrade card popup of a card ("UpgradeCardView") and of a character
  // ("UpgradeCharacterView") over `walletVc`.
  virtual std::shared_ptr<UpgradeCardViewController> CreateUpgradeCardViewController(
      shared::IWalletViewController* walletVc) = 0;
  virtual std::shared_ptr<UpgradeCardViewController> CreateUpgradeCharacterViewController(
      shared::IWalletViewController* walletVc) = 0;
  // The upgrade result popup ("UpgradeItemView") over `walletVc`.
  virtual std::shared_ptr<economy::UpgradeItemViewController> CreateUpgradeItemViewController(
      shared::IWalletViewController* walletVc) = 0;
  // The coins purchase popup ("BuyCoinsPopUpView") over `walletVc`.
  virtual std::shared_ptr<economy::BuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* walletVc) = 0;
  // The string info popup ("ShopBuyConsumableView"), and the rookie string's
  // ("ShopBuyRookieConsumableView"), over `wallet` (may be null; REQUIRES:
  // one given outlives the popup).
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) = 0;
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) = 0;
  // The gems promotion popup ("GemsPromotionView") over `wallet` (as above).
  virtual std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) = 0;
  // The character comparison ("CharacterCompareView").
  virtual std::shared_ptr<CharacterCompareViewController> CreateCharacterCompareViewController() = 0;
  // The slot screens of the Team tab over `mainHub`'s wallet and camera: the
  // character deck screen ("CharacterDeckView"), the equip card screen
  // ("EquipCardView") and the strings screen ("EquipConsumableView"), not
  // set up. REQUIRES: the hub outlives the screen.
  virtual std::shared_ptr<CharacterDeckViewController> CreateEquipCharacterViewController(
      main_hub::MainHubViewController* mainHub) = 0;
  virtual std::shared_ptr<EquipCardViewController> CreateEquipCardViewController(
      main_hub::MainHubViewController* mainHub) = 0;
  virtual std::shared_ptr<EquipConsumableViewController> CreateEquipConsumableViewController(
      main_hub::MainHubViewController* mainHub) = 0;
  // The skin screen ("SkinSelectionView") on the active deck's character
  // over `mainHub`; `exitCallback` runs once it has been dismissed.
  virtual std::shared_ptr<economy::SkinSelectionViewController> CreateSkinSelectionViewController(
      main_hub::MainHubViewController* mainHub, std::function<void()> exitCallback) = 0;
};

}  // namespace team
