#pragma once

// RecordingMatchLogScreens is the match-history tab's screen factory in
// tests: each Create call is recorded by a short name ("Profile(p2)",
// "Compare", "UpgradeCard", "UpgradeCharacter", "ConsumableInfo",
// "RookieConsumableInfo", "GemsPromotion") and answers a recording profile
// hub (its tab kept) or the real popup on the bench's templates over the
// fake backend's login (see testing_team::RecordingTeamScreens). The last
// popup of each kind is kept. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/screens/social/match_log_screens.h"

namespace testing_social {

class RecordingMatchLogScreens final : public social::IMatchLogViewControllerFactory {
 public:
  // REQUIRES: every argument outlives the factory; the bench has the economy, team and recording-screen builders
  // registered.
  RecordingMatchLogScreens(testing_screens::ScreenBench& bench, testing_support::FakeBackend& backend,
                           framework::ISceneWireframe& wireframe, metagame::IMetagameLocalization& texts);

  std::shared_ptr<social::IProfileHub> CreateProfilePopupHubViewController(const std::string& playerId,
                                                                           int32_t initialTab) override;
  std::shared_ptr<team::ComparePlayerViewController> CreateMatchLogComparePlayerViewController() override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController() override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController() override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionNoWalletViewController() override;

  // The screens asked for, in order.
  std::vector<std::string> built;
  std::vector<std::shared_ptr<testing_progression::RecordingProfileHub>> profiles;
  std::vector<int32_t> profileTabs;
  // The show-my-strings flag of each string popup.
  std::vector<bool> showMyStringsFlags;
  std::shared_ptr<team::ComparePlayerViewController> compare;
  testing_team::RecordingTeamScreens popups;
  testing_progression::Log log = std::make_shared<std::vector<std::string>>();

 private:
  testing_screens::ScreenBench& bench_;
  testing_support::FakeBackend& backend_;
};

}  // namespace testing_social
