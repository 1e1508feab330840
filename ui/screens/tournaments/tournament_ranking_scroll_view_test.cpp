// The tournament ranking lists over their templates: the marker row and the
// zones' colours, the player's row and its jump, ties, avatars of recycled
// rows, and the rank-up swap under RunFrame.

#include "ui/screens/tournaments/tournament_ranking_scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "metagame/models/tournament_test_support.h"
#include "platform/engine/world.h"
#include "platform/ui/tween.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using testing::BracketFixture;
using testing::TenRows;

// Every test gets its own world, and time passes in it only through RunFrame, so a test decides
// how far an animation has come. The list's outgoing calls end in plain members: picture requests
// collect in `pictures` and clicks on a tie marker are counted in `tiedClicks`.
class RankingListTest : public ::testing::Test {
 protected:
  RankingListTest() { RegisterViewBuilders(world); }

  template <typename List>
  List* Make(const char* builder) {
    // The frame between instantiating and returning means that callers do their setup on a list
    // that has already been through one update.
    List* list = world.Instantiate(builder)->GetComponent<List>();
    world.RunFrame(kFrame);
    return list;
  }
  // Setup comes before SetRanking because filling the rows already asks for pictures. The closing
  // frame lets the list lay out its rows before a test looks them up.
  TournamentRankingScrollView* Ranking(const TournamentRanking& ranking) {
    auto* list = Make<TournamentRankingScrollView>(kTournamentRankingListBuilder);
    list->Setup(
        texts,
        [this](const std::string& url, auto callback) {
          // The request is stored, not answered, so a test can deliver the sprite late, or after
          // the row has changed its entry.
          pictures.push_back({url, callback});
        },
        [this] { ++tiedClicks; });
    list->SetRanking(ranking);
    world.RunFrame(kFrame);
    return list;
  }
  template <typename Cell>
  Cell* CellAt(ui::RecyclingList& list, int data_index) {
    // Null when the cell at that index is of another type, so a non-null result also proves
    // whether the index holds the marker or a player's row.
    return dynamic_cast<Cell*>(list.CellAtIndex(data_index));
  }
  TournamentRankingViewCell* RowAt(TournamentRankingScrollView& list, int d) {
    return CellAt<TournamentRankingViewCell>(*list._scroller, d);
  }
  void Frames(float seconds) {
    // The small tolerance absorbs float error in the summed steps, which could otherwise add a
    // frame: 0.35 s gives 7 frames of 0.05 s and 0.8 s gives 16.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) world.RunFrame(kFrame);
  }

  static constexpr float kFrame = 0.05f;
  struct Picture {
    std::string url;
    std::function<void(const engine::Sprite&)> callback;
  };
  engine::World world;
  metagame::testing::KeyLocalization texts;
  BracketFixture qualification{"qualification"};
  std::vector<Picture> pictures;
  int tiedClicks = 0;
};

// The player is the sixth of ten entries and four qualify. The marker takes data index 4, which
// moves the player from entry index 5 to data index 6 and puts both p5 and the player in the
// disqualification zone.
TEST_F(RankingListTest, AQualificationRoundShowsTheMarkerAndTheDisqualificationZone) {
  const auto bracket = qualification.Bracket(TenRows(5), 4);
  TournamentRankingScrollView* list = Ranking(TournamentRanking::FromBracket(*bracket, "pro"));
  ui::RecyclingList& scroller = *list->_scroller;
  // Ten entries and the marker row.
  EXPECT_EQ(scroller.NumberOfCells(), 11);
  EXPECT_EQ(list->PlayerIndex(), 6);
  auto* marker = CellAt<TournamentQualificationZoneCellView>(scroller, 4);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->_cellDescription->GetText(), "tournaments_qualification_description(40%)");

  TournamentRankingViewCell* qualified = RowAt(*list, 3);
  TournamentRankingViewCell* fifth = RowAt(*list, 5);
  TournamentRankingViewCell* me = RowAt(*list, 6);
  ASSERT_TRUE(qualified && fifth && me);
  EXPECT_EQ(fifth->EntryId(), "p5");
  // The place is the entry's rank, not its data index: the marker shifts p5 to index 5, yet it
  // still reads 5.
  EXPECT_EQ(fifth->_placeLabel->GetText(), "5");
  EXPECT_EQ(fifth->_background->Color(), fifth->_normalDisqualifiedBackgroundColor);
  EXPECT_EQ(fifth->_nameLabel->Color(), fifth->_disqualifiedTextColor);
  EXPECT_EQ(qualified->_background->Color(), qualified->_normalBackgroundColor);
  EXPECT_EQ(qualified->_nameLabel->Color(), qualified->_normalPlaceTextColor);
  EXPECT_FALSE(qualified->_topPlacesGlow->ActiveSelf()) << "no glow outside a final";
  EXPECT_EQ(me->_background->Color(), me->_playerDisqualifiedBackgroundColor);
  EXPECT_EQ(me->_placeLabel->Color(), me->_playerTextColor);
  // The matches label takes the row's text colour at 80% of its alpha, so it is compared through
  // alpha alone.
  EXPECT_FLOAT_EQ(me->_matchesLabel->Color().a, me->_playerTextColor.a * 0.8f);
  EXPECT_EQ(me->_balanceLabel->GetText(), "+5");
  // The plus sign starts at 1, so a balance of zero is shown bare.
  EXPECT_EQ(RowAt(*list, 0)->_balanceLabel->GetText(), "0");
  EXPECT_FALSE(me->_nameLabel->SupportRichText()) << "player names are never markup";

  list->HighlightPlayerCell = true;
  // The rows take their colours while they are filled, so the ranking is set again after the flag
  // changes. The row is then looked up afresh, and `me` merely supplies the template's colour.
  list->SetRanking(TournamentRanking::FromBracket(*bracket, "pro"));
  EXPECT_EQ(RowAt(*list, 6)->_background->Color(), me->_highlightDisqualifiedBackgroundColor);

  // The animated jump eases to the player's row over 0.75 s.
  list->ScrollToPlayer(true);
  EXPECT_TRUE(scroller.IsTweening());
  // 16 frames, the first whole tenth of a second past the 0.75 s of the jump.
  Frames(0.8f);
  EXPECT_FALSE(scroller.IsTweening());
  EXPECT_GT(list->ScrollPosition(), 0.0f);
}

// The qualification size of 2 has no effect in a final: there is no marker, so six entries give
// six cells and data index d shows rank d + 1. p4, the player and p6 share score 5 and balance 1.
TEST_F(RankingListTest, AFinalColoursItsTopThreeAndTiesAreMarkedAroundThePlayerOnly) {
  BracketFixture final_round("final");
  const auto bracket = final_round.Bracket(
      {{"p1", 1, 9, 1}, {"p2", 2, 8, 1}, {"p3", 3, 7, 1}, {"p4", 4, 5, 1}, {"me", 5, 5, 1}, {"p6", 6, 5, 1}}, 2);
  TournamentRankingScrollView* list = Ranking(TournamentRanking::FromBracket(*bracket, "pro"));
  EXPECT_EQ(list->_scroller->NumberOfCells(), 6);
  for (int d = 0; d < 4; ++d) {
    TournamentRankingViewCell* row = RowAt(*list, d);
    // Indices 0 to 2 are ranks 1 to 3; index 3, rank 4, is the first row with the plain look.
    EXPECT_EQ(row->_topPlacesGlow->ActiveSelf(), d < 3) << d;
    EXPECT_EQ(row->_placeLabel->Color(), d < 3 ? row->_topPlacesTextColor : row->_normalPlaceTextColor) << d;
  }
  // Gradients are compared by their colour at the start. The expected ones can all be read from
  // row 0, because the rows share one template.
  EXPECT_EQ(RowAt(*list, 0)->_placeBackground->Gradient().Evaluate(0.0f),
            RowAt(*list, 0)->_firstPlaceBackgroundColor.Evaluate(0.0f));
  EXPECT_EQ(RowAt(*list, 2)->_placeBackground->Gradient().Evaluate(0.0f),
            RowAt(*list, 0)->_thirdPlaceBackgroundColor.Evaluate(0.0f));
  EXPECT_EQ(RowAt(*list, 3)->_placeBackground->Gradient().Evaluate(0.0f),
            RowAt(*list, 0)->_normalPlaceBackgroundColor.Evaluate(0.0f));

  std::vector<bool> tied;
  for (int d = 0; d < 6; ++d) tied.push_back(RowAt(*list, d)->_tieButton->GetGameObject().ActiveSelf());
  // Three rows are level, but one flag is enough: the player's own row at index 4 is marked
  // because it ties p4 above it, and p6 below stays unmarked.
  EXPECT_EQ(tied, (std::vector<bool>{false, false, false, false, true, false}));
  RowAt(*list, 4)->TiedClicked();
  EXPECT_EQ(tiedClicks, 1);

  std::vector<std::string> clicked;
  list->CellClicked.Subscribe([&](const metagame::TournamentPlayerEntry& entry) { clicked.push_back(entry.Id); })
      .Release();
  RowAt(*list, 1)->Clicked();
  EXPECT_EQ(clicked, std::vector<std::string>{"p2"});
}

// With a qualification size of 1 the marker sits at data index 1, so the two entries are at
// indices 0 and 2. Requests arrive in row order, which makes `pictures[0]` the one for the
// player's row.
TEST_F(RankingListTest, AnAvatarArrivingForARecycledRowIsDropped) {
  const auto first = qualification.Bracket({{"me", 1, 5, 1, "url-me"}, {"p2", 2, 4, 1, "url-2"}}, 1);
  TournamentRankingScrollView* list = Ranking(TournamentRanking::FromBracket(*first, "pro"));
  ASSERT_EQ(pictures.size(), 2u);
  // The picture object stays hidden until a sprite arrives.
  EXPECT_FALSE(RowAt(*list, 0)->_profilePicture->GetGameObject().ActiveSelf());

  const auto second = qualification.Bracket({{"p9", 1, 5, 1}, {"me", 2, 4, 1}}, 1);
  list->SetRanking(TournamentRanking::FromBracket(*second, "pro"));
  // This answers the request made for "me" at index 0, whose row has since been filled with p9.
  // Accepting it would show one player's picture beside another's name.
  pictures[0].callback(engine::Sprite::Named("late"));
  EXPECT_FALSE(RowAt(*list, 0)->_profilePicture->GetGameObject().ActiveSelf()) << "the row shows p9 now";

  list->SetRanking(TournamentRanking::FromBracket(*first, "pro"));
  // Setting the first bracket again asks for its pictures again, and the newest request belongs to
  // p2, the last row. This one is still current, so it must be applied.
  pictures.back().callback(engine::Sprite::Named("p2"));
  EXPECT_EQ(RowAt(*list, 2)->_profilePicture->GetSprite(), engine::Sprite::Named("p2"));
}

TEST_F(RankingListTest, TheRankUpSwapSlidesThePlayerToItsNewPlaceAndTheRowsBetweenDownOne) {
  // The player climbed from 7th to 3rd of a final: before the climb it
  // stood in front of the entry now ranked 7th, at data index 5.
  BracketFixture final_round("final");
  const auto bracket = final_round.Bracket(TenRows(2), 4);
  auto* list = Make<TournamentRankingScrollUpView>(kTournamentRankingScrollUpListBuilder);
  list->Setup(texts, nullptr);
  // The target is a data index, not a rank: third place in a list without a marker is index 2.
  list->SetPlayerNewPosition(2);
  list->SetRanking(TournamentRanking::BeforeClimb(*bracket, "pro", 7, 3));
  world.RunFrame(kFrame);
  ASSERT_EQ(list->PlayerOldPosition(), 5);
  ASSERT_EQ(list->PlayerNewPosition(), 2);

  ui::RecyclingList& scroller = *list->_scroller;
  auto row = [&](int d) { return dynamic_cast<TournamentRankingViewCell*>(scroller.CellAtIndex(d)); };
  TournamentRankingViewCell* me = row(5);
  ASSERT_TRUE(me && row(2) && row(3) && row(4) && row(6));
  EXPECT_EQ(me->EntryId(), "me");
  EXPECT_EQ(me->_background->Color(), me->_playerBackgroundColor);
  // `y` is the row's own position and `inner_y` that of its visible content. The content's value
  // is relative to its parent, so its meaning changes once it is detached.
  auto y = [](TournamentRankingViewCell* cell) { return cell->GetRectTransform()->AnchoredPosition().y; };
  auto inner_y = [](TournamentRankingViewCell* cell) { return cell->GetInnerContentTransform()->AnchoredPosition().y; };
  // Both values are read before the animation starts and serve as the reference for the end
  // positions. `step` is the signed distance to the next row, negative because rows further down
  // have a smaller y.
  const float target_y = y(row(2));
  const float step = y(row(3)) - y(row(2));
  EXPECT_LT(step, 0.0f);

  bool completed = false;
  list->PlayRankingUpAnimation([&] { completed = true; });
  // Scrolling is off during the swap, so the user can't move the list under it.
  EXPECT_FALSE(list->_scrollRect->Enabled());
  Frames(0.35f);
  EXPECT_EQ(me->GetInnerContentTransform()->GetTransform().Parent(), &me->GetTransform()) << "waits 0.4 s first";
  Frames(0.1f);
  // After 9 frames, 0.45 s, the wait is over and the content hangs under the scroll content
  // instead of its row.
  ASSERT_EQ(me->GetInnerContentTransform()->GetTransform().Parent(), &list->_scrollRect->Content()->GetTransform());
  Frames(0.9f);
  // 1.35 s have passed, just short of the 0.4 s wait plus the 1 s swap; the next two frames reach
  // 1.45 s.
  EXPECT_FALSE(completed);
  Frames(0.1f);
  EXPECT_TRUE(completed) << "1 s after the swap began, with its end";
  // The player's content is now placed in the scroll content's space, so it is compared with the
  // target row's position. The rows passed over are measured from their own place, so one step
  // down is the expected value.
  EXPECT_NEAR(inner_y(me), target_y, 0.5f);
  for (int d : {2, 3, 4}) EXPECT_NEAR(inner_y(row(d)), step, 0.5f) << d << " slides down one place";
  EXPECT_NEAR(inner_y(row(6)), 0.0f, 0.01f) << "below the old place nothing moves";
}

// There is no second row to trade places with, yet the completion callback must still run, or
// whatever waits for the end of the animation would wait forever.
TEST_F(RankingListTest, ASwapWithFewerThanTwoRowsStillCompletes) {
  const auto bracket = qualification.Bracket({{"me", 1, 5, 1}}, 1);
  auto* list = Make<TournamentRankingScrollUpView>(kTournamentRankingScrollUpListBuilder);
  list->Setup(texts, nullptr);
  list->SetRanking(TournamentRanking::BeforeClimb(*bracket, "pro", 1, 1));
  bool completed = false;
  list->PlayRankingUpAnimation([&] { completed = true; });
  Frames(1.5f);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace tournaments
