// The weekly league tab on the screen bench over the fake backend: the row
// layout with its two lines (a table), standings with places, coins and bags
// per place, the pinned own row at the edge the row left by and the jump
// back, the bag popup of a ranking reward, the tooltip and the profile, the
// divisions ladder, pictures that arrive late, a failed request, and the
// time left in the week.

#include "ui/screens/progression/league_ranking_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Json;
using testing::LeagueRow;
using testing::Reply;

// Each case spells out a whole layout and also checks that RowForEntry undoes EntryForRow. With 10
// entries, 3 up and 2 down, P takes row 3, entries 4 to 8 take rows 4 to 8, D takes row 9, and
// there are 12 rows in all. A count of 0 adds no line, and an empty list has no lines even when
// the counts are positive. For {2, -1, 5} the counts become 0 and 2, so D stands before the first
// entry.
TEST(LeagueRankingRowsTest, TheLinesFollowTheTopRowsAndPrecedeTheBottomRows) {
  struct Case {
    int n, p, d;
    // What each row shows: an entry from 1, or "P" / "D" for the lines.
    std::string rows;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {10, 3, 2, "1 2 3 P 4 5 6 7 8 D 9 10"},
      {4, 0, 0, "1 2 3 4"},
      {4, 0, 1, "1 2 3 D 4"},
      {4, 2, 0, "1 2 P 3 4"},
      {4, 4, 0, "1 2 3 4 P"},
      {3, 2, 2, "1 2 P D 3"},  // zones that overlap: D is cut to what P leaves
      {2, -1, 5, "D 1 2"},     // out-of-range counts from the server are clamped
      {0, 3, 2, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const LeagueRankingRows rows(c.n, c.p, c.d);
    std::string shown;
    for (int r = 0; r < rows.RowCount(); ++r) {
      const int entry = rows.EntryForRow(r);
      // The two line rows are tested before the entry number is used, so a line prints its letter
      // whatever EntryForRow gives for it.
      shown += (r ? " " : "") + (r == rows.PromotionLineRow()  ? "P"
                                 : r == rows.DemotionLineRow() ? "D"
                                                               : std::to_string(entry + 1));
      // Only rows that hold an entry can be mapped back; the line rows are skipped here.
      if (entry >= 0) {
        EXPECT_EQ(rows.RowForEntry(entry), r) << c.n << c.p << c.d;
      }
    }
    EXPECT_EQ(shown, c.rows) << c.n << " " << c.p << " " << c.d;
  }
}

// Shares one set of standings between the tests. With 30 players, 3 up and 5 down, the lines sit
// at rows 3 and 26, so a place is not simply its row plus one: places 1 to 3 are at rows 0 to 2,
// places 4 to 25 at the row of the same number, and places 26 to 30 one row further.
class LeagueRankingTest : public testing::ProgressionBench {
 protected:
  // 30 players with the fixture player at `my_place`, the first one with a picture.
  Json Standings(int my_place) {
    Json rows = Json::array();
    for (int place = 1; place <= 30; ++place) {
      // Other players get ids made from their place, such as "p11", which the profile test relies
      // on. The amount falls by 100 per place, so place 1 has 12,900 and place 20 has 11,000.
      const std::string id = place == my_place ? Me() : "p" + std::to_string(place);
      rows.push_back(LeagueRow(id, place, 13000 - place * 100, place == 1 ? "https://pics/p1" : ""));
    }
    return rows;
  }
  // The hub has to open first, because presenting the tab is what sends the request that
  // AnswerStandings answers.
  void OpenWithStandings(int my_place, int up = 3, int down = 5) {
    OpenHub(LeagueHubViewController::kLeagueRankingTab);
    AnswerStandings(Standings(my_place), up, down);
    bench.RunFrames(1);  // the list centres on the player at its next frame
  }
  // Takes a data index that counts the line rows, not a place. Cells are recycled, so fetch the
  // row again after a scroll instead of keeping the pointer.
  LeagueRankingViewCell* Row(int data_index) { return RowOf<LeagueRankingViewCell>(LeagueList(), data_index); }
  LeagueRankingStaticViewCell& Pinned() { return *leagueTab->TView()->_ranking->_staticCell.Get(); }
  // The pivot tells the edges apart: y = 1 means the pinned row hangs by its own upper side.
  bool PinnedAtTop() { return Pinned()._rectTransform->Pivot().y == 1.0f; }
  LeagueRankingScrollView& List() { return *leagueTab->TView()->_ranking.Get(); }
};

TEST_F(LeagueRankingTest, StandingsShowPlacesCoinsBagsAndLinesAndCentreOnThePlayer) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  EXPECT_TRUE(bench.IsVisible("LeagueRankingLoading"));
  EXPECT_EQ(bench.TextOf("LeagueName"), "LEAGUE_GOLD");
  // Checks the latest request, so opening the tab must end with the standings being asked for.
  EXPECT_EQ(backend.AskedRequests().back().route, metagame::LeaguesClient::kGetTopnLeagueRoute);
  AnswerStandings(Standings(12), 3, 5);
  EXPECT_FALSE(bench.IsVisible("LeagueRankingLoading"));
  // 30 players plus the two line rows.
  EXPECT_EQ(LeagueList().NumberOfCells(), 32);

  LeagueRankingViewCell* first = Row(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_placeLabel->GetText(), "1");
  EXPECT_EQ(first->_softCurrencyLabel->GetText(), "12,900");
  EXPECT_EQ(first->_bagImage->GetSprite()->name, "bag_sprite_gold");
  EXPECT_FALSE(first->_usernameLabel->SupportRichText()) << "names are never markup";
  // The cast tells a line cell from a player cell: row 3 must be the promotion line, which pushes
  // place 4 to row 4.
  EXPECT_NE(dynamic_cast<LeagueRankingLineViewCell*>(LeagueList().CellAtIndex(3)), nullptr) << "after the top 3";
  EXPECT_EQ(Row(4)->_placeLabel->GetText(), "4");
  EXPECT_EQ(Row(4)->_bagImage->GetSprite()->name, "bag_sprite_silver") << "the first bag type of the reward";

  // Before this frame the list still stands at the top, which is why rows 0 to 4 were checked
  // first.
  bench.RunFrames(1);
  // Player at place 12 is entry 11, row 12; rows 1650 / 165 = 10 in view, centred.
  EXPECT_EQ(List().PlayerDataIndex(), 12);
  LeagueRankingViewCell* mine = Row(12);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->_background->Color(), mine->rowColors.playerBackgroundColor);
  // The name in the coins' colour: the player's at alpha 0.8, the others' at 0.7.
  EXPECT_EQ(mine->_softCurrencyLabel->Color(), mine->rowColors.playerTextColor);
  EXPECT_EQ(mine->_usernameLabel->Color(), mine->rowColors.playerTextColor.WithAlpha(0.8f));
  EXPECT_EQ(Row(13)->_usernameLabel->Color(), Row(13)->rowColors.normalTextColor.WithAlpha(0.7f));
  EXPECT_FALSE(mine->_bagImage->GetGameObject().ActiveSelf()) << "a reward without bags shows none";
  // The middle of row 12 minus half of the 1650 view: 1980 + 82.5 - 825 = 1237.5.
  EXPECT_NEAR(LeagueList().ScrollPosition(), 12 * 165.0f + 82.5f - 825.0f, 0.01f);
  // A different case from place 12, whose reward exists but holds no bags; both must hide the
  // image.
  EXPECT_FALSE(Row(13)->_bagImage->GetGameObject().ActiveSelf()) << "place 13 has no reward";
  EXPECT_FALSE(Pinned().IsShown());
}

// Guards the boundary where an index can slip by one: entry 25 is the first after the demotion
// line, so its row is 25 + 2 = 27. Counting only one line would centre on row 26, the line itself.
TEST_F(LeagueRankingTest, APlayerInTheFirstDemotionPlaceCentresOnItsOwnRow) {
  OpenWithStandings(26, 3, 5);  // entry 25 = N - D
  EXPECT_EQ(List().PlayerDataIndex(), 27) << "after both lines";
  ASSERT_NE(Row(27), nullptr);
  EXPECT_EQ(Row(27)->_placeLabel->GetText(), "26");
  EXPECT_NE(dynamic_cast<LeagueRankingLineViewCell*>(LeagueList().CellAtIndex(26)), nullptr);
  EXPECT_FALSE(Pinned().IsShown());
}

// Place 20 is entry 19 and, after one line, row 20. The test moves that row out of view below,
// then above, and checks the pinned copy's edge each time.
TEST_F(LeagueRankingTest, ThePinnedRowHoldsTheEdgeTheRowLeftByAndBringsItBack) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  AnswerStandings(Standings(20), 3, 5);
  EXPECT_TRUE(Pinned().IsShown()) << "the row lies below the list before the first frame";
  EXPECT_FALSE(PinnedAtTop());
  EXPECT_EQ(Pinned()._usernameLabel->GetText(), Me());
  EXPECT_EQ(Pinned()._trophiesLabel->GetText(), "11,000");
  bench.RunFrames(1);
  EXPECT_FALSE(Pinned().IsShown());

  // Row 20 starts at 20 * 165 = 3300, well below the 1650 in view, so the copy belongs at the
  // bottom.
  LeagueList().SetScrollPosition(0.0f);
  EXPECT_TRUE(Pinned().IsShown());
  EXPECT_FALSE(PinnedAtTop());
  LeagueList().JumpToIndex(20, 0.5f, 0.5f);  // back past the row, as a scroll would
  EXPECT_FALSE(Pinned().IsShown());
  // The jump before this brought the row into view, so this time it leaves by the top and the copy
  // must change edge.
  LeagueList().SetScrollPosition(LeagueList().MaxScrollPosition());
  EXPECT_TRUE(Pinned().IsShown());
  EXPECT_TRUE(PinnedAtTop());
  // Anchors from 0 to 1 keep the copy as wide as its parent after it has moved to the top edge.
  EXPECT_FLOAT_EQ(Pinned()._rectTransform->AnchorMin().x, 0.0f);
  EXPECT_FLOAT_EQ(Pinned()._rectTransform->AnchorMax().x, 1.0f);

  Pinned()._button->Press();
  // Two checks bracket the animated return: still moving after 0.4 seconds, arrived after 0.8.
  bench.RunSeconds(0.4f);
  EXPECT_TRUE(LeagueList().IsTweening());
  bench.RunSeconds(0.4f);
  EXPECT_FALSE(Pinned().IsShown());
  EXPECT_NEAR(LeagueList().ScrollPosition(), 20 * 165.0f + 82.5f - 825.0f, 0.01f) << "entry 19 after the line";
}

// The pinned cell lives on while the standings are filled in again, so a press handler added on
// each fill would open several popups. Three fills followed by one press must give exactly one.
TEST_F(LeagueRankingTest, ABagOpensItsRankingPopupOverTheHubOnceHoweverOftenTheTabShowed) {
  OpenWithStandings(5);
  for (int i = 0; i < 2; ++i) {  // away and back twice: the pinned bag is set up three times
    hub->Show(1);
    hub->Show(0);
    // Every return to the tab sends a new request, so each round needs its own answer.
    AnswerStandings(Standings(5), 3, 5);
  }
  bench.RunFrames(1);
  // Place 5 is row 5, above the view when the list is at its end, which brings up the pinned row
  // whose bag is pressed.
  LeagueList().SetScrollPosition(LeagueList().MaxScrollPosition());
  ASSERT_TRUE(Pinned().IsShown());
  // Empties the log so that the later check sees only the popup's own events.
  TakeLog();
  Pinned()._bagButton->Press();
  ASSERT_EQ(factory.bagPopups.size(), 1u);
  const shared::ShopBagsInfo& info = factory.bagPopups[0]->Info();
  EXPECT_EQ(info.cellTitle, "bag_shop_cell_title(bag_silver)");
  EXPECT_EQ(info.tourName, "Tour_label(1)");
  EXPECT_EQ(info.cellPrice, -1);
  EXPECT_EQ(info.bagSprite->name, "bag_sprite_silver");
  // The counts of the fixture's silver bag of Tour1.
  const metagame::MatchBagConfigPtr silver = backend.Configs().BagsConfig()->GetMatchBagConfigWithType("silver");
  // The expected counts are read from the same config the controller uses, so a change to the
  // fixture's bag does not break the test.
  const int32_t total = silver->PrizePerTour().at("Tour1").NumberOfRandomItems();
  using gameplay_data::ItemRarity;
  EXPECT_EQ(info.totalLoot, total);
  EXPECT_EQ(info.rareNumber, metagame::BagConfigExtensions::GetTotalItemsPerRarity(*silver, ItemRarity::RARE, total));
  EXPECT_EQ(info.epicNumber, 0);
  EXPECT_EQ(info.uniqueNumber, 0);
  EXPECT_EQ(hub->PresentedViewController(), factory.bagPopups[0]);
  EXPECT_THAT(TakeLog(), ElementsAre("BagPopup.Present"));
  ASSERT_TRUE(factory.bagPopups[0]->Close());
  EXPECT_THAT(TakeLog(), ElementsAre("BagPopup.Dismiss"));
  EXPECT_FALSE(hub->Presenting());
  bench.RunFrames(1);
  // The factory still holds the popup object, so its view can be checked after the close.
  EXPECT_EQ(factory.bagPopups[0]->View(), nullptr) << "destroyed";

  // Calls the handler directly, since an unknown tour must end quietly: the popup count stays at
  // 1.
  leagueTab->RankingBagClicked("gold", "Tour9");  // places 1 to 3: the bags config has no such tour
  EXPECT_EQ(factory.bagPopups.size(), 1u);
}

// With the player at place 12, row 12 is the own row, and rows 10 and 11 belong to p10 and p11.
TEST_F(LeagueRankingTest, TheOwnRowHidesTheTooltipAndAnotherRowTogglesItWithItsProfile) {
  OpenWithStandings(12);
  shared::ProfileTooltipView* tooltip = leagueTab->TView()->ProfileTooltip();
  Row(10)->_button->Press();
  EXPECT_TRUE(tooltip->IsOpen());
  EXPECT_FALSE(tooltip->playButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(tooltip->disabledPlayButton->ActiveSelf()) << "no play action: neither play button";
  Row(10)->_button->Press();
  EXPECT_FALSE(tooltip->IsOpen()) << "the same row again";
  // Opened again so that the press on the own row has a tooltip to close; otherwise the next check
  // would pass without proving anything.
  Row(10)->_button->Press();
  Row(12)->_button->Press();
  EXPECT_FALSE(tooltip->IsOpen()) << "the own row";

  Row(11)->_button->Press();
  TakeLog();
  tooltip->viewProfileButton->Press();
  ASSERT_EQ(factory.profiles.size(), 1u);
  EXPECT_EQ(factory.profiles[0]->Name(), "Profile(p11)");
  // The profile is asked to open on its tab 0.
  EXPECT_THAT(factory.profileTabs, ElementsAre(0));
  EXPECT_EQ(hub->PresentedViewController(), factory.profiles[0]);
  factory.profiles[0]->Close();
  EXPECT_THAT(TakeLog(), ElementsAre("Profile(p11).Present", "Profile(p11).Dismiss"));
  EXPECT_FALSE(hub->Presenting());

  Row(11)->_button->Press();
  hub->Show(1);
  EXPECT_FALSE(tooltip->IsOpen()) << "leaving the tab hides it";
}

TEST_F(LeagueRankingTest, TheDivisionsLadderOpensWithTheLeaguesAndClosesWithItsBackAction) {
  OpenWithStandings(12);
  TakeLog();
  ASSERT_TRUE(bench.Tap("LeagueViewDivisions"));
  ASSERT_EQ(factory.divisions.size(), 1u);
  EXPECT_THAT(factory.divisions[0]->leagues, ElementsAre("bronze", "gold"));
  EXPECT_EQ(factory.divisions[0]->current, "gold");
  EXPECT_TRUE(factory.divisions[0]->Close());
  EXPECT_THAT(TakeLog(), ElementsAre("Divisions.Present", "Divisions.Dismiss"));
  EXPECT_FALSE(hub->Presenting());
}

// A picture request can outlive the place its cell was showing. The test lets the list recycle row
// 0 while the request for place 1 is open, then answers everything at once.
TEST_F(LeagueRankingTest, PicturesReachOnlyTheRowStillShowingTheirPlaceAndTheyStopWithTheTab) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  AnswerStandings(Standings(20), 3, 5);
  // Rows 0 to 9 and the pinned row asked; the first with its URL, the others the placeholder's "".
  ASSERT_GE(pictures->requests.size(), 2u);
  EXPECT_EQ(pictures->requests[0].url, "https://pics/p1");
  EXPECT_EQ(pictures->requests[0].timeout, 0);
  EXPECT_EQ(pictures->requests[1].url, "");
  bench.RunFrames(1);  // the list moves to the player: row 0 is recycled for another place
  const size_t before = pictures->requests.size();
  pictures->AnswerAll();
  for (ui::RecyclingListCell* cell : LeagueList().VisibleCells()) {
    // Line cells have no picture, so the cast leaves them out.
    auto* row = dynamic_cast<LeagueRankingViewCell*>(cell);
    if (row) {
      EXPECT_TRUE(row->_profilePicture->GetGameObject().ActiveSelf()) << row->GetRank();
    }
  }
  for (ui::RecyclingListCell* cell : LeagueList().VisibleCells()) {
    auto* row = dynamic_cast<LeagueRankingViewCell*>(cell);
    if (row) {
      // The player's row 20 is now centred and place 1 is out of view, so its picture on a visible
      // row would mean a late answer had reached a recycled cell.
      EXPECT_NE(row->_profilePicture->GetSprite()->name, "https://pics/p1") << "dropped: another place now";
    }
  }
  EXPECT_EQ(Pinned()._profilePicture->GetSprite()->name, "placeholder");

  // All earlier requests have been answered, so scrolling to the top is needed to create open ones
  // that leaving the tab can cancel.
  LeagueList().SetScrollPosition(0.0f);
  ASSERT_GT(pictures->requests.size(), before);
  hub->Show(1);
  EXPECT_TRUE(pictures->requests.back().cancelled) << "leaving the tab cancels its pictures";
}

TEST_F(LeagueRankingTest, AFailedRequestShowsItsMessageAndKeepsThePlaceholder) {
  // Set up before the hub opens, because opening it already sends the request.
  backend.AnswerOnce(metagame::LeaguesClient::kGetTopnLeagueRoute, Reply::Error("ZET-500"));
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  backend.Deliver();
  EXPECT_EQ(ToastText(), "popup_ranking_error_description");
  EXPECT_TRUE(bench.IsVisible("LeagueRankingLoading"));
  EXPECT_EQ(LeagueList().NumberOfCells(), 0);
}

// Rows and lines come from the server's answer, while bags are looked up in the config. Without
// the league's entry, all 32 rows must remain and only the bag images go.
TEST_F(LeagueRankingTest, ALeagueTheConfigLacksShowsItsStandingsWithoutBags) {
  Json file = testing::LeaguesFile();
  file["content"]["types"].erase("gold_member");
  leaguesConfig.UpdateConfig(file);
  OpenWithStandings(12);
  EXPECT_EQ(LeagueList().NumberOfCells(), 32);
  EXPECT_FALSE(Row(12)->_bagImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Row(10)->_bagImage->GetGameObject().ActiveSelf());
}

// Unlike the picture requests, the standings request is not cancelled when the tab is left.
TEST_F(LeagueRankingTest, AnAnswerArrivingAfterTheTabWasLeftStillFillsTheList) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  hub->Show(1);
  AnswerStandings(Standings(12), 3, 5);
  EXPECT_EQ(LeagueList().NumberOfCells(), 32);
}

TEST_F(LeagueRankingTest, TheTimeLeftIsRedrawnEveryFrameAndNeverBelowZero) {
  OpenHub(LeagueHubViewController::kLeagueRankingTab);
  const std::string before = bench.TextOf("LeagueTimeLeft");
  EXPECT_FALSE(before.empty());
  // 90 seconds past the end would give -90; the label must show the text for 0 instead.
  backend.Login().Clock().Set(backend.Caches().LeagueCache->GetCurrentLeague().ValidUntilUnixTimeSeconds() + 90);
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("LeagueTimeLeft"), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 0));
  // Proves the label was redrawn and did not already read 0 at the start.
  EXPECT_NE(bench.TextOf("LeagueTimeLeft"), before);
}

}  // namespace
}  // namespace progression
