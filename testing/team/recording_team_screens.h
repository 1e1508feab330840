#pragma once

// RecordingTeamScreens is the team screens' screen factory in tests: each
// Create call is recorded by a short name ("UpgradeCard", "ConsumableInfo"
// ...) and answers the real popup on the bench's templates, over the fake
// backend's login (its caches and configs, a new player client, empty
// gem-pack art: a gems promotion then shows no cell), the given wireframe
// and texts. The last popup of each kind is kept so that a test can reach
// the one a screen opened. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/gems_promotion_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "metagame/models/metagame_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/team/character_deck_view_controller.h"
#include "ui/screens/team/equip_card_view_controller.h"
#include "ui/screens/team/equip_consumable_view_controller.h"
#include "ui/screens/team/team_view_controller_factory.h"

namespace testing_team {

class RecordingTeamScreens final : public team::ITeamViewControllerFactory {
 public:
  // REQUIRES: every argument outlives the factory; the bench has the economy and team builders registered.
  RecordingTeamScreens(testing_screens::ScreenBench& bench, testing_support::FakeBackend& backend,
                       framework::ISceneWireframe& wireframe, metagame::IMetagameLocalization& texts)
      : bench_(bench), backend_(backend), wireframe_(wireframe), texts_(texts) {}

  std::shared_ptr<team::ChangeDeckNameViewController> CreateChangeDeckNameViewController() override;
  std::shared_ptr<team::CharacterCompareViewController> CreateCharacterCompareViewController() override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<economy::UpgradeItemViewController> CreateUpgradeItemViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<economy::BuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override;

  // The Team tab's slot screens and the skin screen: recorded as
  // "EquipCharacter", "EquipCard", "EquipConsumable" and "SkinSelection";
  // each answers what its maker builds, none without one.
  std::shared_ptr<team::CharacterDeckViewController> CreateEquipCharacterViewController(
      main_hub::MainHubViewController* mainHub) override;
  std::shared_ptr<team::EquipCardViewController> CreateEquipCardViewController(
      main_hub::MainHubViewController* mainHub) override;
  std::shared_ptr<team::EquipConsumableViewController> CreateEquipConsumableViewController(
      main_hub::MainHubViewController* mainHub) override;
  std::shared_ptr<economy::SkinSelectionViewController> CreateSkinSelectionViewController(
      main_hub::MainHubViewController* mainHub, std::function<void()> exitCallback) override;

  std::function<std::shared_ptr<team::CharacterDeckViewController>()> equipCharacterMaker;
  std::function<std::shared_ptr<team::EquipCardViewController>()> equipCardMaker;
  std::function<std::shared_ptr<team::EquipConsumableViewController>()> equipConsumableMaker;
  std::function<std::shared_ptr<economy::SkinSelectionViewController>(std::function<void()> exitCallback)>
      skinSelectionMaker;

  // The popups asked for, in order.
  std::vector<std::string> built;
  std::shared_ptr<team::UpgradeCardViewController> cardPopup;
  std::shared_ptr<economy::UpgradeItemViewController> upgradeResult;
  std::shared_ptr<economy::BuyCoinsPopUpViewController> buyCoins;
  std::shared_ptr<economy::ConsumableInfoViewController> stringPopup;
  std::shared_ptr<economy::GemsPromotionViewController> promotion;
  std::shared_ptr<team::CharacterCompareViewController> compare;

 private:
  std::shared_ptr<team::UpgradeCardViewController> CardPopup(const char* viewTemplate,
                                                             shared::IWalletViewController* wallet);
  std::shared_ptr<economy::ConsumableInfoViewController> StringPopup(const char* viewTemplate,
                                                                     shared::IWalletViewController* wallet,
                                                                     bool showMyStrings);

  testing_screens::ScreenBench& bench_;
  testing_support::FakeBackend& backend_;
  framework::ISceneWireframe& wireframe_;
  metagame::IMetagameLocalization& texts_;
  assets::ShopGemsAssetsFactory shopGemsArt_;
  assets::GemsPromotionFactory promotionArt_;
};

}  // namespace testing_team
