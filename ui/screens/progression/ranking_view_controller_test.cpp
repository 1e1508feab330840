// The global ranking tab on the screen bench over the fake backend: how the
// top and the part around the player merge (a table: overlap, a part that
// follows at once, a skip row, shared places), the list centred on the
// player with its pinned row, the fallbacks when a request fails, answers
// dropped and requests cancelled once the tab is left, and the tooltip.

#include "ui/screens/progression/ranking_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using metagame::RankingClient;
using ::testing::ElementsAre;
using testing::GlobalRow;
using testing::Json;
using testing::Reply;

// Bench for the tab: a test queues answers with Answer, opens the hub on the global tab, lets the
// backend deliver, and reads the list back as one string through Shown.
class GlobalRankingTest : public testing::ProgressionBench {
 protected:
  // Rows by rank, trophies falling with the rank; "me" is the fixture player.
  Json Part(const std::vector<int>& ranks, int me_at = -1) {
    // The default me_at of -1 matches no rank, giving a part without the player. Other ids are "g"
    // plus the rank, so rank 3 is "g3"; rank 152 gets 10000 - 152 = 9848 trophies.
    Json rows = Json::array();
    for (int rank : ranks)
      rows.push_back(GlobalRow(rank == me_at ? Me() : "g" + std::to_string(rank), rank, 10000 - rank));
    return rows;
  }
  void Answer(const char* route, Json rows) {
    backend.AnswerOnce(route, Reply::Success({{"players", std::move(rows)}}));
  }
  void OpenGlobal() { OpenHub(LeagueHubViewController::kGlobalRankingTab); }
  // What each row shows: its place ("*" for the player) or the skip row's text.
  std::string Shown() {
    RankingView& view = *globalTab->TView();
    std::string shown;
    for (int r = 0; r < view.Rows().RowCount(); ++r) {
      shown += r ? " " : "";
      // The loop stays inside RowCount, so a null entry here means the skip row. "?" marks a skip
      // row whose cell was not found.
      if (const metagame::RankingEntry* entry = view.GetEntryFromDataIndex(r)) {
        shown += std::to_string(entry->Rank()) + (entry->IsPlayer() ? "*" : "");
      } else {
        auto* skip = RowOf<RankingSkipViewCell>(GlobalList(), r);
        shown += skip ? skip->_positionsLabel->GetText() : "?";
      }
    }
    return shown;
  }
  RankingStaticViewCell& Pinned() { return *globalTab->TView()->_staticCell.Get(); }
};

// Walks the branches of OnAround. The gaps are 2 - 5 = -3 (nothing kept), 4 - 5 = -1 (two kept), 4
// - 3 = 1 (joined without a skip row) and 150 - 100 = 50 (skip row); the empty part takes the
// early return.
TEST_F(GlobalRankingTest, TheTopAndThePartAroundThePlayerMergeWithASkipRowOnlyForAGap) {
  struct Case {
    const char* what;
    std::vector<int> top;
    std::vector<int> around;
    // Rank of the player, applied to both parts; where the parts overlap, the player is in each
    // and must still show once.
    int me;
    std::string shown;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"around inside the top", {1, 2, 3, 4, 5}, {2, 3, 4}, 3, "1 2 3* 4 5"},
      {"around past the top", {1, 2, 3, 4, 5}, {4, 5, 6, 7}, 6, "1 2 3 4 5 6* 7"},
      {"around right after", {1, 2, 3}, {4, 5, 6}, 5, "1 2 3 4 5* 6"},
      {"a gap of 50", {98, 99, 100}, {150, 151, 152}, 151, "98 99 100 ranking_positions_count(50) 150 151* 152"},
      {"an empty part around (never sent)", {1, 2, 3}, {}, 2, "1 2* 3"},
  };
  // clang-format on
  for (const Case& c : cases) {
    Answer(RankingClient::kTopnGlobalRoute, Part(c.top, c.me));
    Answer(RankingClient::kAroundPlayerRoute, Part(c.around, c.me));
    OpenGlobal();
    // One delivery covers both requests, although the second is sent only when the first is
    // answered.
    backend.Deliver();
    EXPECT_EQ(Shown(), c.shown) << c.what;
    // Each case closes its hub, so the next one starts with a new tab and no rows left over.
    opener->DismissViewController(hub);
    hub->Destroy();
  }
}

TEST_F(GlobalRankingTest, EachPartIsPutInRankingOrderAndEqualPlayersSharePlaces) {
  // The received order is deliberately not the ranking order: "b" has the most trophies yet
  // arrives second. Sorting moves it to place 1, and "a" and "c", equal in trophies and streak,
  // share place 2.
  Json top = Json::array({GlobalRow("a", 1, 500, 2), GlobalRow("b", 2, 600, 0), GlobalRow("c", 3, 500, 2)});
  // The player arrives at 41 but leads this part on trophies, so it takes place 40; "d" and "e"
  // tie on trophies and are separated by their last value.
  Json around = Json::array({GlobalRow("d", 40, 90, 1), GlobalRow(Me(), 41, 95, 0), GlobalRow("e", 42, 90, 3)});
  Answer(RankingClient::kTopnGlobalRoute, top);
  Answer(RankingClient::kAroundPlayerRoute, around);
  OpenGlobal();
  backend.Deliver();
  // 37 is 40 - 3, from the places as received; the sorted top ends on place 2, which would have
  // given 38.
  EXPECT_EQ(Shown(), "1 2 2 ranking_positions_count(37) 40* 41 42");
  EXPECT_EQ(globalTab->TView()->GetEntryFromDataIndex(1)->PlayerId(), "a") << "ties keep their received order";
  // Row 5 lies after the skip row on row 3, so it maps to entry 4, the second of the sorted part
  // around the player.
  EXPECT_EQ(globalTab->TView()->GetEntryFromDataIndex(5)->PlayerId(), "e") << "the longer streak first";
}

TEST_F(GlobalRankingTest, TheListOpensCentredOnThePlayerWithItsPinnedRowReadyForTheEdges) {
  std::vector<int> top;
  for (int rank = 1; rank <= 20; ++rank) top.push_back(rank);
  Answer(RankingClient::kTopnGlobalRoute, Part(top));
  Answer(RankingClient::kAroundPlayerRoute, Part({150, 151, 152, 153}, 152));
  OpenGlobal();
  EXPECT_TRUE(bench.IsVisible("GlobalRankingLoading"));
  backend.Deliver();
  EXPECT_FALSE(bench.IsVisible("GlobalRankingLoading"));
  // Twenty top entries fill rows 0 to 19 and the skip row is 20; the player is entry 22 and so row
  // 23.
  EXPECT_EQ(globalTab->TView()->PlayerIndex(), 23) << "after the skip row";
  RankingViewCell* mine = RowOf<RankingViewCell>(GlobalList(), 23);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->_trophiesLabel->GetText(), "9,848");
  EXPECT_EQ(mine->_background->Color(), mine->rowColors.playerBackgroundColor);
  EXPECT_EQ(mine->_usernameLabel->Color(), mine->rowColors.playerTextColor.WithAlpha(0.8f));
  // The player's own row is in view after the jump, so the pinned copy is filled but stays hidden.
  EXPECT_FALSE(Pinned().IsShown());
  EXPECT_EQ(Pinned()._placeLabel->GetText(), "152");

  // Scrolling to the start leaves row 23 below the visible part, which brings the pinned copy up
  // at the bottom edge.
  GlobalList().SetScrollPosition(0.0f);
  EXPECT_TRUE(Pinned().IsShown());
  EXPECT_EQ(Pinned()._rectTransform->Pivot().y, 0.0f) << "at the bottom edge";
  Pinned()._button->Press();
  // The pinned row's press scrolls with animation, unlike the jump on opening, so frames must run
  // before the position is checked.
  bench.RunSeconds(0.8f);
  EXPECT_FALSE(Pinned().IsShown());
  // Row 23 is the last but one of 25 rows, too close to the end to be centred, so the list stops
  // at its maximum position.
  EXPECT_NEAR(GlobalList().ScrollPosition(), GlobalList().MaxScrollPosition(), 0.01f) << "centred as far as it goes";
}

// The top already contains the player, so OnAroundFailure commits it alone and shows no message.
TEST_F(GlobalRankingTest, AFailedPartAroundThePlayerLeavesATopThatHoldsThePlayerAlone) {
  Answer(RankingClient::kTopnGlobalRoute, Part({1, 2, 3}, 2));
  backend.AnswerOnce(RankingClient::kAroundPlayerRoute, Reply::Error("ZET-500"));
  OpenGlobal();
  backend.Deliver();
  EXPECT_EQ(Shown(), "1 2* 3");
  EXPECT_EQ(ToastText(), "");
}

TEST_F(GlobalRankingTest, OtherFailuresShowTheMessageAndChangeNothing) {
  // The second round needs a top without the player: only then does a failed part around the
  // player count as an error.
  for (const bool top_fails : {true, false}) {
    if (top_fails) {
      backend.AnswerOnce(RankingClient::kTopnGlobalRoute, Reply::Error("ZET-401"));
    } else {
      Answer(RankingClient::kTopnGlobalRoute, Part({1, 2, 3}));
      backend.AnswerOnce(RankingClient::kAroundPlayerRoute, Reply::Error("ZET-500"));
    }
    OpenGlobal();
    backend.Deliver();
    EXPECT_EQ(ToastText(), "popup_ranking_error_description") << top_fails;
    // No commit took place, so the list has no cells and the loading placeholder remains.
    EXPECT_EQ(GlobalList().NumberOfCells(), 0);
    EXPECT_TRUE(bench.IsVisible("GlobalRankingLoading"));
    opener->DismissViewController(hub);
    hub->Destroy();
    bench.RunSeconds(3.0f);  // the toast goes
  }
}

TEST_F(GlobalRankingTest, LeavingTheTabCancelsItsRequestsAndDropsWhatStillArrives) {
  Answer(RankingClient::kTopnGlobalRoute, Part({1, 2, 3}, 2));
  OpenGlobal();
  // Switching tabs before delivery dismisses this tab while its first request is still pending.
  // OnTop therefore never runs, and the second request is never sent.
  hub->Show(0);
  backend.Deliver();
  EXPECT_EQ(GlobalList().NumberOfCells(), 0) << "cancelled: nobody called";
  EXPECT_EQ(backend.AskedRequests().back().route, metagame::LeaguesClient::kGetTopnLeagueRoute)
      << "no request for the part around the player";

  // An answer that reaches a hidden tab is dropped.
  globalTab->CommitDatabase({}, 0, 0);
  // The direct call bypasses the canceler and exercises the visibility check in CommitDatabase.
  // Had SetDatabase run, even an empty ranking would have hidden the placeholder.
  EXPECT_TRUE(globalTab->TView()->_loadingView->GetGameObject().ActiveSelf());
}

TEST_F(GlobalRankingTest, AnotherRowOpensTheTooltipWithItsProfileAndNoPlayButton) {
  Answer(RankingClient::kTopnGlobalRoute, Part({1, 2, 3}, 2));
  Answer(RankingClient::kAroundPlayerRoute, Part({1, 2, 3}, 2));
  OpenGlobal();
  backend.Deliver();
  shared::ProfileTooltipView* tooltip = globalTab->TView()->ProfileTooltip();
  // The part around the player lies wholly inside the top, so the list has three rows and row 2 is
  // "g3".
  RowOf<RankingViewCell>(GlobalList(), 2)->_button->Press();
  EXPECT_TRUE(tooltip->IsOpen());
  EXPECT_FALSE(tooltip->playButton->GetGameObject().ActiveSelf()) << "play allowed, but no play action";
  EXPECT_FALSE(tooltip->disabledPlayButton->ActiveSelf());
  tooltip->viewProfileButton->Press();
  ASSERT_EQ(factory.profiles.size(), 1u);
  EXPECT_EQ(factory.profiles[0]->Name(), "Profile(g3)");
  EXPECT_EQ(hub->PresentedViewController(), factory.profiles[0]);
  // Runs the action from DismissAndDestroy, after which the hub must no longer be presenting
  // anything.
  factory.profiles[0]->Close();
  EXPECT_FALSE(hub->Presenting());

  RowOf<RankingViewCell>(GlobalList(), 1)->_button->Press();
  EXPECT_FALSE(tooltip->IsOpen()) << "the own row";
  // Opens the tooltip again, so that the background press below has something to hide.
  RowOf<RankingViewCell>(GlobalList(), 0)->_button->Press();
  ASSERT_TRUE(tooltip->IsOpen());
  globalTab->TView()->backgroundButton->Press();
  EXPECT_FALSE(tooltip->IsOpen()) << "the background hides it";
}

}  // namespace
}  // namespace progression
