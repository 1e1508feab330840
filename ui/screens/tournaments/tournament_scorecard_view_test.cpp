// A scorecard's round card over its templates: the grid's rows and cells by the round's matches, the next match and
// the replaced one on the current card only, the totals, the tag of a bracket (soon, none, qualified, disqualified,
// and none for a final bracket without the viewed player), and a card shorter than the round.

#include "ui/screens/tournaments/tournament_scorecard_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/models/events_config.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/world.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/tournaments/tournament_scorecard_holder_view_controller.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using State = TournamentScorecardView::ScoreCardState;
using metagame::testing::kQualification;

// One row as "<template>:<top>|<bottom or player/opponent>|<lighter>" per cell, dividers as "--".
std::vector<std::vector<std::string>> Grid(TournamentScorecardView& card) {
  // Reads the grid back from the objects under the card's centre, so the tests compare what is
  // really shown and in which order.
  std::vector<std::vector<std::string>> rows;
  for (engine::GameObject* row : card._cardCenter->Children()) {
    // Only rows carry a HorizontalLayoutGroup, so a child without one is taken for a divider.
    if (!row->GetComponent<ui::HorizontalLayoutGroup>()) {
      rows.push_back({"--"});
      continue;
    }
    std::vector<std::string> cells;
    for (engine::GameObject* object : row->Children()) {
      auto* cell = object->GetComponent<ScorecardCellView>();
      // The setup methods show either the single label or the double holder, so the single label's
      // active flag tells which kind of cell this is.
      const bool single = cell->_bottomSingleLabel->GetGameObject().ActiveSelf();
      const std::string bottom = single ? cell->_bottomSingleLabel->GetText()
                                        : cell->_scoreTopLabel->GetText() + "/" + cell->_scoreBottomLabel->GetText();
      // The lighter look exists only as a lowered alpha, so that is what the grid text reports.
      const bool lighter = cell->_cellBackground->Color().a < 1.0f;
      // Keeps the part of the name after the first dot. Without a dot, find returns npos, adding 1
      // wraps to 0 and the whole name is kept.
      const std::string kind = object->Name().substr(object->Name().find('.') + 1);
      cells.push_back(kind + ":" + cell->_topLabel->GetText() + "|" + bottom + (lighter ? "|l" : ""));
    }
    rows.push_back(cells);
  }
  return rows;
}

// Each pair becomes a two-element array, the player's score first: {7, 3} is read back as 7/3 in
// the cell.
core::Json Scores(const std::vector<std::pair<int, int>>& scores) {
  core::Json list = core::Json::array();
  for (const auto& [mine, theirs] : scores) list.push_back({mine, theirs});
  return {{"scoreByMatch", list}};
}

// Holds a world with the view builders registered, so that cards and their cells can be made from
// templates as in the running screen.
class ScorecardTest : public ::testing::Test {
 protected:
  ScorecardTest() { RegisterViewBuilders(world); }
  // Makes a new card at each call. UpdateRound adds its grid to what is already there, so a card
  // used twice would show two grids.
  TournamentScorecardView* Card() {
    auto* card = world.Instantiate<TournamentScorecardView>(kTournamentScorecardBuilder);
    card->SetTexts(texts);
    return card;
  }
  metagame::TournamentRound Round(int maxMatches) {
    return metagame::TournamentRound(metagame::testing::RoundJson("qualification", kQualification, maxMatches), clock);
  }
  // The row sizes, dividers as 0.
  std::vector<size_t> Shape(TournamentScorecardView& card) {
    // No real row in these grids is empty, as the header or total fills it if nothing else does,
    // so 0 can stand for a divider.
    std::vector<size_t> shape;
    for (const auto& row : Grid(card)) shape.push_back(row == std::vector<std::string>{"--"} ? 0 : row.size());
    return shape;
  }

  engine::World world;
  testing_support::ArgumentLocalization texts;
  metagame::testing::SetClock clock;
};

TEST_F(ScorecardTest, TheGridSpreadsTheHeaderMatchesAndTotalOverEvenRows) {
  struct Case {
    int max;
    std::vector<size_t> shape;
  };
  // The cell count is the matches plus 2. 5 matches give 7 cells in one row; 10 give 12 cells, too
  // many for one row of 10, so two rows of 6; 0 matches still leave the header and the total.
  for (const Case& c : std::vector<Case>{{5, {7}}, {10, {6, 0, 6}}, {20, {8, 0, 8, 0, 6}}, {0, {2}}}) {
    TournamentScorecardView* card = Card();
    card->UpdateRound(metagame::TournamentRoundScoreCard::Null, Round(c.max), -1);
    EXPECT_EQ(Shape(*card), c.shape) << c.max;
  }
  TournamentScorecardView* card = Card();
  card->UpdateRound(metagame::TournamentRoundScoreCard::Null, Round(10), -1);
  const auto grid = Grid(*card);
  EXPECT_EQ(grid[0].front(), "ScorecardHeaderCell:tournament_game|tournaments_points");
  // The header takes one of the 6 places, so the first row ends with match 5. Its index 4 is even,
  // hence lighter; match 6 opens the next row with index 5 and is not.
  EXPECT_EQ(grid[0].back(), "ScorecardCell:5|-|l");
  EXPECT_EQ(grid[2].front(), "ScorecardCell:6|-");
  EXPECT_EQ(grid[2].back(), "ScorecardTotalCell:<size=28>0</size><size=24>/10</size>|0/0");
}

TEST_F(ScorecardTest, TheCurrentCardHighlightsTheNextMatchAndTheReplacedOne) {
  // Three scores make index 3 the next match, so match 4 is the highlighted one.
  const metagame::TournamentRoundScoreCard scores(Scores({{7, 3}, {2, 7}, {7, 5}}));
  TournamentScorecardView* current = Card();
  testing::BracketFixture fixture;
  const auto bracket = fixture.Bracket(testing::TenRows(0), 4);
  // Sets the active flag before the grid is built; without it neither special cell would appear.
  current->UpdateState(*bracket, "me", true);
  // The 1 is a zero-based index, so match 2 gets the replaced cell. It keeps its scores and loses
  // only the plain template.
  current->UpdateRound(scores, Round(10), 1);
  EXPECT_EQ(Grid(*current)[0],
            (std::vector<std::string>{"ScorecardHeaderCell:tournament_game|tournaments_points", "ScorecardCell:1|7/3|l",
                                      "ScorecardReplacedCell:2|2/7", "ScorecardCell:3|7/5|l",
                                      "ScorecardHighlightedCell:4|-", "ScorecardCell:5|-|l"}));
  // The totals add up each side: 7 + 2 + 7 = 16 and 3 + 7 + 5 = 15.
  EXPECT_EQ(Grid(*current)[2].back(), "ScorecardTotalCell:<size=28>3</size><size=24>/10</size>|16/15");
  // A finished round's card is faded and marks no match.
  TournamentScorecardView* finished = Card();
  finished->UpdateState(*bracket, "me", false);
  finished->UpdateRound(scores, Round(10), 1);
  EXPECT_TRUE(finished->_fade->ActiveSelf());
  // Position 0 of the row is the header, so position 2 is match 2 and position 4 is match 4. These
  // would be the replaced and the next match on an active card; here both use the plain template.
  EXPECT_EQ(Grid(*finished)[0][2], "ScorecardCell:2|2/7");
  EXPECT_EQ(Grid(*finished)[0][4], "ScorecardCell:4|-");
}

TEST_F(ScorecardTest, MoreScoresThanMatchesShowOnlyTheRoundsMatches) {
  TournamentScorecardView* card = Card();
  // Four scores for two matches: only two match cells appear, yet the total counts all four, 4/2
  // played and 1 + 2 + 3 + 4 = 10 points.
  card->UpdateRound(metagame::TournamentRoundScoreCard(Scores({{1, 0}, {2, 0}, {3, 0}, {4, 0}})), Round(2), -1);
  EXPECT_EQ(Grid(*card)[0], (std::vector<std::string>{"ScorecardHeaderCell:tournament_game|tournaments_points",
                                                      "ScorecardCell:1|1/0|l", "ScorecardCell:2|2/0",
                                                      "ScorecardTotalCell:<size=28>4</size><size=24>/2</size>|10/0"}));
}

TEST_F(ScorecardTest, TheTagFollowsTheBracketsResultsAndTheViewedPlayersRank) {
  testing::BracketFixture fixture;
  // Builds a new bracket for each check and asks the static method directly, so no card state can
  // affect the result.
  auto tag = [&](const std::vector<testing::Row>& rows, bool promoted, const std::string& who) {
    return TournamentScorecardView::GetScoreCardTag(*fixture.Bracket(rows, 4, promoted), who);
  };
  EXPECT_EQ(tag(testing::TenRows(0), false, "me"), State::Soon);
  // Moving the clock just past the start of the round is enough to turn Soon into Notag while the
  // bracket is not promoted.
  fixture.SetNow(kQualification.start + 1);
  EXPECT_EQ(tag(testing::TenRows(0), false, "me"), State::Notag);
  // The two rows test both sides of the zone's edge: with 4 given to the bracket, TenRows(3) is
  // still inside and TenRows(4) is the first one out.
  EXPECT_EQ(tag(testing::TenRows(3), true, "me"), State::Qualified);
  EXPECT_EQ(tag(testing::TenRows(4), true, "me"), State::Disqualified);
  // Not in the bracket: no tag, although the empty entry's rank 0 lies inside the zone.
  EXPECT_EQ(tag(testing::TenRows(4), true, "stranger"), State::Notag);

  TournamentScorecardView* card = Card();
  card->UpdateState(*fixture.Bracket(testing::TenRows(4), 4, true), "me", true);
  EXPECT_TRUE(card->_disqualifiedTag->ActiveSelf());
  EXPECT_FALSE(card->_qualifiedTag->ActiveSelf());
  EXPECT_FALSE(card->_fade->ActiveSelf());
  // Called on a card that already shows a tag, to check that the old tag goes away and the fade
  // comes on.
  card->SetSoon();
  EXPECT_EQ(card->State(), State::Soon);
  EXPECT_TRUE(card->_soonTag->ActiveSelf());
  EXPECT_FALSE(card->_disqualifiedTag->ActiveSelf());
  EXPECT_TRUE(card->_fade->ActiveSelf());
  // Still active, because SetSoon does not touch the flag that UpdateState set.
  EXPECT_TRUE(card->IsActive());
}

TEST_F(ScorecardTest, TheTitleAndDatesFollowTheRoundType) {
  TournamentScorecardView* card = Card();
  // The dates come in ready-made, so this checks the title key and the dates argument without any
  // date formatting.
  card->SetupIntermediateRound("5 - 12 OCT 2026");
  EXPECT_EQ(card->_cardTitle->GetText(), "tournaments_qualifying2_round");
  EXPECT_EQ(card->_cardRoudDatesLabel->GetText(), "tournaments_round_dates(5 - 12 OCT 2026)");
}

TEST_F(ScorecardTest, TheTabHasACardPerRoundAndFillsThoseItsScoreCardLacks) {
  testing_support::FixtureLogin login;
  metagame::EventsConfig events;
  events.UpdateConfig(metagame::testing::EventsFile());
  login.Caches().TournamentCache->SetSignedTournament(
      testing::SignedTournament(login.Player(), login.Clock(), events, 0, 0, 2));
  auto tab = std::make_shared<TournamentScorecardHolderViewController>(world, kTournamentScorecardHolderViewBuilder,
                                                                       *login.Caches().TournamentCache, texts);
  tab->SetupTabItemView(login.PlayerId());
  // A reference to the view's own list, so it shows the cards as UpdateRounds changes them.
  const auto& cards = tab->TView()->Cells();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(tab->GetName(), "tournaments_scorecard");
  // The viewed player has no score card at all (out before the round): the current card shows matches to play.
  tab->UpdateRounds({});
  EXPECT_TRUE(cards[0]->IsActive());
  // With no scores the played count is 0, so the first match is the next one and gets the
  // highlight.
  EXPECT_EQ(Grid(*cards[0])[0][1], "ScorecardHighlightedCell:1|-");
  EXPECT_EQ(Grid(*cards[0])[0].back(), "ScorecardTotalCell:<size=28>0</size><size=24>/5</size>|0/0");
  // These rounds have no bracket yet, so they come from the second loop of UpdateCells. Their 5
  // matches, header and total make one row of 7.
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(cards[i]->State(), State::Soon) << i;
    EXPECT_EQ(Shape(*cards[i]), std::vector<size_t>{7}) << i;
  }
  tab->Destroy();
}

}  // namespace
}  // namespace tournaments
