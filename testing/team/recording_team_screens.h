#pragma once

// RecordingTeamScreens is the team screens' screen factory in tests: each
// Create call is recorded by a short name ("UpgradeCard", "ConsumableInfo"
// ...) and answers the real popup on the bench's templates, over the fake
// backend's login (its caches and configs, a new player client, empty
// gem-pack art: a gems promotion then shows no cell), the given wireframe
// and texts. The last popup of each kind is kept so that a test can reach
// the one a screen opened. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "assets/items/gems_promotion_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "metagame/models/metagame_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/scene_wireframe.h"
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
