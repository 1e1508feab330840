#pragma once

// The profile tab's screen factory for tests: each Create call is recorded
// by a short name ("UpgradeCard", "ConsumableInfo", "TeamStats" ...). The
// card, string and gems popups are the real ones over the fake backend's
// login (see testing_team::RecordingTeamScreens), the team stats popup is
// built from the social builders, and the change-name popup is not built
// (null). The last team stats popup is kept.

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/social/profile_screens.h"

namespace testing_social {

class RecordingProfileScreens final : public social::IProfileScreens {
 public:
  // REQUIRES: every argument outlives the factory; the bench has the economy, team and social builders registered.
  RecordingProfileScreens(testing_screens::ScreenBench& bench, testing_support::FakeBackend& backend,
                          framework::ISceneWireframe& wireframe, metagame::IMetagameLocalization& texts)
      : popups(bench, backend, wireframe, texts), bench_(bench) {}

  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController() override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController() override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override;
  std::shared_ptr<social::ProfileTeamStatsViewController> CreateProfileTeamStatsViewController() override;
  std::shared_ptr<social::ChangePlayerNameViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet) override;

  // The screens asked for, in order.
  std::vector<std::string> built;
  // The show-my-strings flag of each string popup.
  std::vector<bool> showMyStringsFlags;
  std::shared_ptr<social::ProfileTeamStatsViewController> teamStats;
  testing_team::RecordingTeamScreens popups;

 private:
  testing_screens::ScreenBench& bench_;
};

}  // namespace testing_social
