#pragma once

// RecordingTeamScreens is the team screens' screen factory in tests: each
// Create call is recorded by its operation's name and answers the real
// popup on the bench's templates, over the fake backend's login (its caches
// and configs, a new player client, empty gem-pack art: a gems promotion
// then shows no cell). The popups made are kept as weak handles so that a
// test can reach the one a screen opened. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "assets/items/gems_promotion_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/team/team_view_controller_factory.h"

namespace testing_team {

class RecordingTeamScreens final : public team::ITeamViewControllerFactory {
 public:
  // REQUIRES: both outlive the factory; the bench has the economy and team builders registered.
  RecordingTeamScreens(testing_screens::ScreenBench& bench, testing_support::FakeBackend& backend)
      : bench_(bench), backend_(backend) {}

  std::shared_ptr<team::ChangeDeckNameViewController> CreateChangeDeckNameViewController() override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override;

  // The operations called, in order.
  std::vector<std::string> asked;
  std::weak_ptr<economy::ConsumableInfoViewController> lastStringPopup;
  std::weak_ptr<economy::GemsPromotionViewController> lastGemsPromotion;

 private:
  std::shared_ptr<economy::ConsumableInfoViewController> StringPopup(const char* operation, const char* viewTemplate,
                                                                     shared::IWalletViewController* wallet,
                                                                     bool showMyStrings);

  testing_screens::ScreenBench& bench_;
  testing_support::FakeBackend& backend_;
  assets::ShopGemsAssetsFactory shopGemsArt_;
  assets::GemsPromotionFactory promotionArt_;
};

}  // namespace testing_team
