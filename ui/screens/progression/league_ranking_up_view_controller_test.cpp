// The rank-up popup on the screen bench: which rows are built around the
// new place (a table), the list's start position, the player's row lifting
// to its new place while the overtaken rows slide one down under RunFrame,
// the texts rewritten after the moves, inert bags, the exit action and the
// banner taps silenced while it shows.

#include "ui/screens/progression/league_ranking_up_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

using Scroll = LeagueRankingUpScrollView;

class LeagueRankingUpTest : public testing::ProgressionBench {
 protected:
  LeagueRankingUpTest() {
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    TakeLog();
  }
  // `size` players before the match, the fixture player ("me") at `old_place`.
  static metagame::LeagueRanking Ranking(int size, int old_place, int promotion, int demotion) {
    std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>> entries;
    for (int place = 1; place <= size; ++place) {
      const bool me = place == old_place;
      entries.push_back(std::make_shared<metagame::LeaguePlayerEntry>(me ? "me" : "p" + std::to_string(place),
                                                                      me ? "me" : "p" + std::to_string(place), place,
                                                                      me ? 9999 : 5000 - place, me, std::nullopt));
    }
    return metagame::LeagueRanking(promotion, demotion, std::move(entries));
  }
  std::shared_ptr<LeagueRankingUpViewController> Open(const metagame::LeagueRanking& ranking, int new_place,
                                                      int old_place) {
    auto popup = std::make_shared<LeagueRankingUpViewController>(
        bench.World(), kLeagueRankingUpViewBuilder,
        LeagueRankingUpServices{bagAssets, banners, *backend.Caches().LeagueCache, leaguesConfig, viewAssets, texts});
    popup->Setup(ranking, new_place, old_place, [this] { log->push_back("Exit"); });
    opener->PresentViewController(popup);
    return popup;
  }
  static Scroll& List(LeagueRankingUpViewController& popup) { return *popup.TView()->_ranking.Get(); }
  static std::string Shows(const LeagueRankingViewCell& row) {
    return row._usernameLabel.Get()->GetText() + "@" + row._placeLabel.Get()->GetText();
  }
  static ui::RectTransform& Inner(const LeagueRankingViewCell& row) {
    return *ui::RectTransform::Of(row._background.Get()->GetGameObject());
  }
};

TEST_F(LeagueRankingUpTest, ThePlayersRowLiftsToTheNewPlaceAndTheOvertakenRowsSlideOneDown) {
  struct Case {
    int size, old_place, new_place, promotion, demotion;
    std::vector<int> places;  // the rows built
    int rows;                 // with the lines tied to them
    std::vector<int> slide;   // the places whose rows slide down
  };
  // clang-format off
  const std::vector<Case> cases = {
      {10, 5, 4, 3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 12, {4}},
      {30, 20, 3, 3, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}, 15, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {30, 20, 3, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}, 14, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.old_place) + ">" + std::to_string(c.new_place) + " P" + std::to_string(c.promotion));
    auto popup = Open(Ranking(c.size, c.old_place, c.promotion, c.demotion), c.new_place, c.old_place);
    Scroll& list = List(*popup);
    std::vector<int> built;
    for (int place = 1; place <= c.size; ++place) {
      if (list.RowOfPlace(place)) built.push_back(place);
    }
    EXPECT_EQ(built, c.places);
    EXPECT_EQ(list.InstantiatedCellsCount(), c.rows);
    const float new_row_y = list.RowOfPlace(c.new_place)->GetRectTransform()->AnchoredPosition().y;
    // The new place's row sits 3.5 rows below the top when the list is long enough above it.
    EXPECT_FLOAT_EQ(list._content.Get()->AnchoredPosition().y,
                    std::max(0.0f, -new_row_y - Scroll::kRowPitch / 2.0f - Scroll::kTopMargin));

    // Before the 0.4 s wait ends nothing moves.
    bench.RunSeconds(0.3f);
    EXPECT_EQ(Shows(*list.RowOfPlace(c.old_place)), "me@" + std::to_string(c.old_place));
    EXPECT_FLOAT_EQ(Inner(*list.RowOfPlace(c.new_place)).AnchoredPosition().y, 0.0f);
    bench.RunSeconds(1.2f);

    LeagueRankingViewCell& me = *list.RowOfPlace(c.old_place);
    EXPECT_EQ(Shows(me), "me@" + std::to_string(c.new_place));
    EXPECT_FLOAT_EQ(Inner(me).AnchoredPosition().y, new_row_y - Scroll::kLiftOffset);
    EXPECT_EQ(Inner(me).GetTransform().Parent(), &list._content.Get()->GetTransform()) << "lifted onto the content";
    for (int k : c.slide) {
      LeagueRankingViewCell& row = *list.RowOfPlace(k);
      EXPECT_EQ(Shows(row), "p" + std::to_string(k) + "@" + std::to_string(k + 1));
      EXPECT_THAT(Inner(row).GetTransform().Position().y,
                  FloatNear(list.RowOfPlace(k + 1)->GetTransform().Position().y, 0.01f))
          << k;
    }
    if (c.old_place == 20) {
      EXPECT_EQ(Shows(*list.RowOfPlace(13)), "p13@13") << "no row of place 14 to slide into";
      EXPECT_FLOAT_EQ(Inner(*list.RowOfPlace(13)).AnchoredPosition().y, 0.0f);
    }
    opener->DismissViewController(popup);
    popup->Destroy();
  }
}

TEST_F(LeagueRankingUpTest, BagsDoNothingTheExitRunsTheActionAndBannerTapsAreSilencedWhileShown) {
  auto popup = Open(Ranking(10, 5, 3, 2), 4, 5);
  EXPECT_EQ(banners.calls, std::vector<std::string>{"Set"});
  LeagueRankingViewCell& row = *List(*popup).RowOfPlace(6);
  EXPECT_TRUE(row._bagImage.Get()->GetGameObject().ActiveSelf()) << "place 6 wins a bag";
  EXPECT_FALSE(row._bagButton.Get()->Interactable());
  row.BagButtonClicked();
  EXPECT_TRUE(factory.bagPopups.empty());
  EXPECT_TRUE(bench.Tap("RankUpExit"));
  popup->Back();
  EXPECT_THAT(TakeLog(), ElementsAre("Exit", "Exit"));
  opener->DismissViewController(popup);
  EXPECT_EQ(banners.calls, (std::vector<std::string>{"Set", "Restore"}));
  popup->Destroy();
}

}  // namespace
}  // namespace progression
