// The friendly end of match over the end-of-match rig: the two results without bag, coins or rewards, and no
// rewards track.

#include "ui/screens/social/friends_end_match_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/end_match_test_support.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace social {
namespace {

using match_flow::testing_support::kOpponentId;
using match_flow::testing_support::kOpponentNumber;
using match_flow::testing_support::kPlayerNumber;
using match_flow::testing_support::Profile;
using Result = networking::EndMatchPlayerResult;

// A test calls Build before it touches the screen, which is empty until then. The bench, backend
// and pictures come from the rig, a base class, and so outlive the fixture's own members.
class FriendsEndMatchTest : public ::testing::Test, public match_flow::testing_support::EndMatchRig {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  // Destroy runs in the destructor's body, while the host and the rig still exist. The check
  // covers a test that ended before Build made a screen.
  ~FriendsEndMatchTest() override {
    if (screen) screen->Destroy();
  }

  void Build() {
    screen = std::make_shared<FriendsEndMatchViewController>(
        bench.World(), bench.Builder(match_flow::kEndMatchViewTemplate), Dependencies(),
        gameplay_data::FriendMatchConfiguration(4, "Tour2", false));
    screen->SetupActions(nullptr, nullptr);
    screen->Setup(metagame::TourConfig(), Profile(kPlayerNumber, backend.Login().PlayerId(), "Ana", {}),
                  Profile(kOpponentNumber, kOpponentId, "Bo", {}), false, {0.0f, 0.0f, 1.0f});
  }
  // A 3 to 1 result. The entries are keyed by the same two ids that Build gives the profiles, so a
  // change to one place must be made in the other.
  match_flow::EndMatchResults Results() {
    Result mine;
    mine.Id = "me";
    mine.PlayerId = kPlayerNumber;
    mine.Score = 3;
    // The 40 coins and the prize below give the screen something to show, so the hidden checks do
    // not pass merely for want of data.
    mine.SoftCurrencyDelta = 40;
    mine.Prize = networking::EndMatchPrize(1, "bag_1", "Tour2");
    Result theirs;
    theirs.Id = kOpponentId;
    theirs.PlayerId = kOpponentNumber;
    theirs.Score = 1;
    match_flow::EndMatchResults results;
    results.Set(backend.Login().PlayerId(), mine);
    results.Set(kOpponentId, theirs);
    return results;
  }

  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<FriendsEndMatchViewController> screen;
};

TEST_F(FriendsEndMatchTest, ShowsTheTwoResultsWithoutBagCoinsOrRewardsTrack) {
  Build();
  pictures->AnswerAll();
  // The overload with one argument comes from the base. The using-declaration in the class keeps
  // it callable here, since the override alone would hide it.
  screen->SetupResults(Results());
  host->PresentViewController(screen);
  EXPECT_EQ(bench.TextOf("PlayerScore"), "3");
  EXPECT_EQ(bench.TextOf("OpponentScore"), "1");
  for (const char* hidden : {"Bag", "CoinsPool", "PlayerRewardSector", "OpponentRewardSector"}) {
    EXPECT_FALSE(bench.IsVisible(hidden)) << hidden;
  }
  // Compares the whole list, so a lost track or a changed order fails as surely as a rewards track
  // that stayed.
  EXPECT_EQ(screen->AnimationCoreTracks(),
            (std::vector<std::string>{"ScoreAnimation", "ContinueButtonAnimation", "CompareButtonAnimation",
                                      "PlayerAvatarAnimation", "PlayerTrophiesAnimation"}));
  EXPECT_EQ(screen->FriendMatchConfig().TourId, "Tour2");
}

}  // namespace
}  // namespace social
