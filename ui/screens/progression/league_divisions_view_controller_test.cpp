// The divisions ladder and popup on the screen bench over the fake backend:
// the ladder's order, cells and perks (a table), the outcome of a league
// change with the avatar's move (a table), the scroll to a league centred
// and clamped, the time left ticking in real time until it runs out, the
// back and exit actions, and leagues the configuration lacks.

#include "ui/screens/progression/league_divisions_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// Ten leagues, difficulty 1 to 10, from rookie1 to the top league master1:
// rookie1 has no bonus, junior1 a bonus that rounds to 1 %, the others 5 %
// steps.
std::vector<metagame::LeagueInfoHolder> Ladder() {
  // The order sets both the difficulty, index plus 1, and the place in the ladder. master1 has to
  // stay last: it is the top cell, and one test removes it with pop_back.
  const std::vector<std::string> types = {"rookie1", "rookie2",     "rookie3",     "junior1",     "junior2",
                                          "junior3", "challenger1", "challenger2", "challenger3", "master1"};
  std::vector<metagame::LeagueInfoHolder> infos;
  for (size_t i = 0; i < types.size(); ++i) {
    // Index 1 gives 1.05, shown as 5%, and index 9 gives 1.45, shown as 45%. Index 3, junior1,
    // gets 1.01 instead of 1.15 to reach the limit where the current league's cell and the others
    // differ.
    const float multiplier = i == 0 ? 1.0f : i == 3 ? 1.01f : 1.0f + 0.05f * static_cast<float>(i);
    infos.emplace_back(30, static_cast<int32_t>(i + 1), multiplier, types[i], "league_" + types[i],
                       std::vector<metagame::LeagueRewardInfo>{});
  }
  return infos;
}

class LeagueDivisionsTest : public testing::ProgressionBench {
 protected:
  LeagueDivisionsTest() {
    backend.Caches().PlayerCache->SetProviderUserPicUrl("https://pics/me");
    // The 7 is the place that the position label later shows in "7/30".
    backend.Caches().LeagueCache->UpdatePlayerPosition(7, 9);
    // The opener must be on the window and presented, because the tests present their screens from
    // it.
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    // Drops what the set-up logged, so that a test reads its own entries only.
    TakeLog();
  }

  LeagueDivisionsServices Services() {
    return {viewAssets, *backend.Caches().LeagueCache, bench.RoutineHost(), *backend.Caches().PlayerCache, pictures,
            texts};
  }
  // Opens a popup in the order set up, animate, present, and can be called again within one test.
  // The popup shown before is dismissed and destroyed first, so table rows don't pile up screens.
  std::shared_ptr<LeagueDivisionsPopupViewController> OpenPopup(const std::string& from, const std::string& to,
                                                                const std::vector<metagame::LeagueInfoHolder>& infos) {
    auto popup = std::make_shared<LeagueDivisionsPopupViewController>(bench.World(), kLeagueDivisionsPopupViewBuilder,
                                                                      Services());
    popup->SetupCallback([this] { log->push_back("Exit"); });
    popup->SetupChangeLeague(infos, from, to);
    // Animating before presenting puts the outcome text in its start state and queues the avatar's
    // move by the time this returns.
    popup->Animate();
    if (const framework::ViewControllerPtr shown = opener->PresentedViewController()) {
      opener->DismissViewController(shown);
      shown->Destroy();
    }
    // Presenting starts the time-left routine and the scroll to the new league.
    opener->PresentViewController(popup);
    return popup;
  }
  static LeagueDivisionsScrollView& LadderOf(LeagueDivisionsPopupViewController& popup) {
    return *popup.TView()->_divisionsScrollView.Get();
  }
  static LeagueDivisionCellView& Cell(LeagueDivisionsScrollView& ladder, const std::string& type) {
    LeagueDivisionCellView* cell = ladder.FindCellByLeagueType(type);
    EXPECT_NE(cell, nullptr) << type;
    return *cell;
  }
  static bool Shown(const engine::Weak<engine::GameObject>& object) { return object.Get()->ActiveSelf(); }
  // Serves the component fields by asking their game object. For a Weak<engine::GameObject> the
  // plain overload above is the better match and is chosen.
  template <typename T>
  static bool Shown(const engine::Weak<T>& component) {
    return component.Get()->GetGameObject().ActiveSelf();
  }
  static std::string Text(const engine::Weak<ui::Text>& label) { return label.Get()->GetText(); }
  static float ContentY(LeagueDivisionsScrollView& ladder) { return ladder._content.Get()->AnchoredPosition().y; }
  // Moves the clock rather than the league's end: 100 sets it 100 s before the end, and -5 sets it
  // 5 s past the end.
  void ExpireIn(int64_t seconds) {
    backend.Login().Clock().Set(backend.Caches().LeagueCache->GetCurrentLeague().ValidUntilUnixTimeSeconds() - seconds);
  }
};

TEST_F(LeagueDivisionsTest, TheLadderRunsFromTheTopLeagueDownWithTheCurrentLeagueTallerAndItsPerks) {
  // The same league on both sides makes the comparison 0, so no avatar move is mixed into the
  // layout checks.
  auto popup = OpenPopup("junior1", "junior1", Ladder());
  LeagueDivisionsScrollView& ladder = LadderOf(*popup);
  std::vector<std::string> order;
  // Cells() keeps the order of building, which is also the order from top to bottom.
  for (const auto& cell : ladder.Cells()) order.push_back(cell.Get()->GetLeagueType());
  EXPECT_THAT(order, ElementsAre("master1", "challenger3", "challenger2", "challenger1", "junior3", "junior2",
                                 "junior1", "rookie3", "rookie2", "rookie1"));
  EXPECT_FALSE(Shown(Cell(ladder, "master1")._lineUp)) << "the last league has no upper line";
  EXPECT_TRUE(Shown(Cell(ladder, "master1")._lineDown));
  EXPECT_TRUE(Shown(Cell(ladder, "rookie1")._lineUp));
  EXPECT_FALSE(Shown(Cell(ladder, "rookie1")._lineDown)) << "the first league has no lower line";
  // The cells stack down from the content's top edge.
  EXPECT_FLOAT_EQ(Cell(ladder, "challenger3")._rectTransform.Get()->AnchoredPosition().y, -239.0f);

  struct Case {
    std::string type;
    float height;
    bool locked;
    std::string description;  // empty: the current league keeps the template's
    std::string perks;        // empty: hidden
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"junior1", 300.0f, false, "", ""},  // bonus 1 %: hidden as the current league
      {"rookie1", 239.0f, true, "league_perks_none", ""},
      {"rookie2", 239.0f, true, "league_perks_per_chest", "5%"},
      {"master1", 239.0f, true, "league_perks_per_chest", "45%"},
  };
  // clang-format on
  for (const Case& c : cases) {
    LeagueDivisionCellView& cell = Cell(ladder, c.type);
    EXPECT_FLOAT_EQ(cell.Height(), c.height) << c.type;
    EXPECT_EQ(Shown(cell._lockedLeagueContainer), c.locked) << c.type;
    // The time panel and the place label belong to the current league, so they are expected
    // exactly where the lock is not.
    EXPECT_EQ(Shown(cell._timeToFinishPanel), !c.locked) << c.type;
    EXPECT_EQ(Shown(cell._currentPlaceLabel), !c.locked) << c.type;
    if (!c.description.empty()) {
      EXPECT_EQ(Text(cell._perksDescriptionLabel), c.description) << c.type;
    }
    // An empty `perks` means that the label and the cards are hidden, so their visibility is
    // checked on each row and the text only when there is one.
    EXPECT_EQ(Shown(cell._perksLabel), !c.perks.empty()) << c.type;
    EXPECT_EQ(Shown(cell._perksCards), !c.perks.empty()) << c.type;
    if (!c.perks.empty()) {
      EXPECT_EQ(Text(cell._perksLabel), c.perks) << c.type;
    }
    EXPECT_EQ(
        Text(cell._leagueName), "LEAGUE_" +
                                    [&] {
                                      // Builds the expected name from the type: "junior1" gives
                                      // "LEAGUE_JUNIOR1". The cast to unsigned char is needed
                                      // because std::toupper is undefined for negative char
                                      // values.
                                      std::string upper = c.type;
                                      for (char& ch : upper)
                                        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                                      return upper;
                                    }())
        << c.type;
  }
  // The 7 comes from the fixture's player position and the 30 from the first argument of each
  // league in Ladder().
  EXPECT_EQ(Text(Cell(ladder, "junior1")._positionLabel), "7/30");

  // The same bonus of 1 % shows as another league.
  auto other = OpenPopup("rookie1", "rookie1", Ladder());
  // A multiplier of 1.01 is above 1.0, so another league shows "1%", while the current league
  // wants a rounded bonus above 1 and hides the same value.
  EXPECT_EQ(Text(Cell(LadderOf(*other), "junior1")._perksLabel), "1%");
  EXPECT_TRUE(Shown(Cell(LadderOf(*other), "junior1")._perksLabel));
}

TEST_F(LeagueDivisionsTest, TheOutcomeFollowsTheDifficultiesAndTheAvatarMovesToTheNewLeague) {
  struct Case {
    std::string from, to;
    int32_t comparison;
    std::string text;
  };
  // By position in Ladder() the difficulties are 2 to 6, 8 to 4, and 5 to 5, one row for each
  // outcome.
  const std::vector<Case> cases = {
      {"rookie2", "junior3", 1, "league_division_promoted"},
      {"challenger2", "junior1", -1, "league_division_demoted"},
      {"junior2", "junior2", 0, "league_division_stay"},
  };
  for (const Case& c : cases) {
    auto popup = OpenPopup(c.from, c.to, Ladder());
    EXPECT_EQ(popup->Comparison(), c.comparison) << c.from;
    EXPECT_EQ(bench.TextOf("DivisionsOutcome"), c.text) << c.from;
    LeagueDivisionsScrollView& ladder = LadderOf(*popup);
    LeagueDivisionCellView& old_cell = Cell(ladder, c.from);
    LeagueDivisionCellView& new_cell = Cell(ladder, c.to);
    EXPECT_FLOAT_EQ(new_cell.Height(), 300.0f) << "the new league is the current one";
    ui::Text& outcome = *popup->TView()->_outcomeText.Get();
    // No time has run since Animate, so the start values of scale and alpha are still in place.
    EXPECT_FLOAT_EQ(outcome.GetTransform().LocalScale().x, 2.4f);
    EXPECT_FLOAT_EQ(outcome.Color().a, 0.2f);

    // Before the scroll that presenting started moves the content.
    const float target = new_cell.GetAvatarPosition();
    const float source = old_cell.GetAvatarPosition();
    if (c.comparison < 0) {
      // The new cell's avatar starts on the old one's.
      EXPECT_FALSE(Shown(old_cell._avatarContainer));
      EXPECT_THAT(new_cell._avatarRect.Get()->GetTransform().Position().y, FloatNear(source, 0.01f));
    }
    // The extra 0.1 s takes the run past the end of the move at 3 s. The outcome's 0.6 s and the
    // scroll's 1 s are over by then too.
    bench.RunSeconds(3.1f);  // 1 s wait, 2 s move
    EXPECT_FLOAT_EQ(outcome.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(outcome.Color().a, 1.0f);
    // After a promotion the avatar seen on the new cell still belongs to the old one, so the new
    // cell's own avatar stays hidden even when the move is done.
    if (c.comparison > 0) {
      EXPECT_FALSE(Shown(new_cell._avatarContainer));
      EXPECT_TRUE(Shown(old_cell._avatarContainer));
      // On the new cell's avatar, wherever the scroll has taken both.
      EXPECT_THAT(old_cell._avatarRect.Get()->GetTransform().Position().y,
                  FloatNear(new_cell.GetAvatarPosition(), 0.01f));
      // The avatar has left its resting place by the distance between the two cells; the check
      // takes one world unit as one anchored unit.
      EXPECT_FLOAT_EQ(old_cell._avatarRect.Get()->AnchoredPosition().y, target - source);
    } else if (c.comparison < 0) {
      EXPECT_TRUE(Shown(new_cell._avatarContainer));
      // An anchored y of 0 is the avatar's resting place in its cell, so after a demotion it has
      // arrived in the new one.
      EXPECT_FLOAT_EQ(new_cell._avatarRect.Get()->AnchoredPosition().y, 0.0f);
    } else {
      EXPECT_TRUE(Shown(new_cell._avatarContainer)) << "the avatar stays in the current league";
      EXPECT_FLOAT_EQ(new_cell._avatarRect.Get()->AnchoredPosition().y, 0.0f);
    }
  }
  ASSERT_FALSE(pictures->requests.empty());
  // The front request is that of the first row's popup, made when its avatar cell was set up.
  EXPECT_EQ(pictures->requests.front().url, "https://pics/me");
}

TEST_F(LeagueDivisionsTest, ALeagueTheConfigurationLacksIsBelowEveryLeagueAndHasNoCell) {
  EXPECT_EQ(LeagueDivisionsPopupViewController::FindLeagueDifficulty(Ladder(), "gold"), -1);
  auto popup = OpenPopup("gold", "rookie1", Ladder());
  // The absent "gold" counts as -1 and rookie1 has difficulty 1, so the change reads as a
  // promotion.
  EXPECT_EQ(popup->Comparison(), 1);
  EXPECT_EQ(bench.TextOf("DivisionsOutcome"), "league_division_promoted");
  bench.RunSeconds(3.1f);
  // No cell matched "gold" when the ladder was built, so no avatar was shown, and the move gives
  // up before it touches either cell.
  EXPECT_FALSE(Shown(Cell(LadderOf(*popup), "rookie1")._avatarContainer)) << "no avatar moves in";

  // Without the top league the scroll has no start and stays.
  std::vector<metagame::LeagueInfoHolder> no_top = Ladder();
  // Removes master1, where each scroll starts, so the ladder logs a warning and leaves the content
  // at 0.
  no_top.pop_back();
  auto short_ladder = OpenPopup("rookie1", "rookie2", no_top);
  bench.RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(ContentY(LadderOf(*short_ladder)), 0.0f);
}

TEST_F(LeagueDivisionsTest, PresentingScrollsFromTheTopToTheNewLeagueCentredAndClamped) {
  // 9 x 239 + 300 = 2451 high in a viewport of 1800: the content moves within [0, 651].
  struct Case {
    std::string to;
    float y;
  };
  // Half the viewport is 900. junior3 has four cells above it: 956 + 150 - 900 = 206, which is in
  // range. junior1 gives 1434 + 150 - 900 = 684, cut to 651, and challenger1 gives 717 + 150 - 900
  // = -33, raised to 0.
  const std::vector<Case> cases = {
      {"master1", 0.0f},                          // the top cell cannot be centred
      {"junior3", 4 * 239.0f + 150.0f - 900.0f},  // centred
      {"junior1", 651.0f},                        // clamped to the content's end
      {"rookie1", 651.0f},
      {"challenger1", 0.0f},  // clamped to the top
  };
  for (const Case& c : cases) {
    // The avatar starts in rookie3, near the bottom, so the first scroll would end at 651. The
    // rows that expect 0 or 206 thus also show that the later scroll wins.
    auto popup = OpenPopup("rookie3", c.to, Ladder());
    bench.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(ContentY(LadderOf(*popup)), c.y) << c.to;
  }
  // A cell deep enough to centre: the content's viewport is shorter.
  LeagueDivisionsScrollView& ladder = LadderOf(*OpenPopup("rookie3", "rookie3", Ladder()));
  // The pointer OpenPopup returned is already dropped, so `ladder` relies on the opener keeping
  // the popup it presents. At a height of 600 the content may move up to 2451 - 600 = 1851.
  ladder._viewport.Get()->SetSizeDelta({1125.0f, 600.0f});
  ladder.ScrollAnimationToCurrentLeague("junior1");
  bench.RunSeconds(1.1f);
  // The current cell, rookie3, lies below junior1, so the six cells above and junior1 itself are
  // all 239 high: 1434 + 119.5 - 300 = 1253.5, within the limit.
  EXPECT_FLOAT_EQ(ContentY(ladder), 6 * 239.0f + 239.0f / 2.0f - 300.0f);
}

TEST_F(LeagueDivisionsTest, TheTimeLeftTicksEveryRealSecondAndStopsAtZero) {
  // The clock is set before the popup opens, because presenting writes the first text at once.
  ExpireIn(100);
  auto popup = OpenPopup("rookie1", "rookie2", Ladder());
  LeagueDivisionCellView& cell = Cell(LadderOf(*popup), "rookie2");
  EXPECT_EQ(Text(cell._clockLabel), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 100));
  ExpireIn(40);
  // The run of 1.05 s is just long enough for one more tick, which picks up the changed clock.
  bench.RunSeconds(1.05f);
  EXPECT_EQ(Text(cell._clockLabel), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 40));
  // Past the end the time is negative: the tick shows 0 and the routine finishes.
  ExpireIn(-5);
  bench.RunSeconds(1.05f);
  EXPECT_EQ(Text(cell._clockLabel), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 0));
  // Time is left again, so a routine still running would show it within the 2.1 s. The unchanged 0
  // tells a finished routine from one that keeps showing zeros.
  ExpireIn(70);
  bench.RunSeconds(2.1f);
  EXPECT_EQ(Text(cell._clockLabel), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 0)) << "the routine ended";
}

TEST_F(LeagueDivisionsTest, ThePopupsExitAndTheLaddersBackRunTheirActions) {
  auto popup = OpenPopup("rookie1", "rookie2", Ladder());
  // The tap and the back key reach the same action, so two equal entries are expected in the log.
  EXPECT_TRUE(bench.Tap("DivisionsExit"));
  popup->Back();
  EXPECT_THAT(TakeLog(), ElementsAre("Exit", "Exit"));
  // The ladder screen below isn't opened through OpenPopup, so the popup has to be dismissed and
  // destroyed by hand first.
  opener->DismissViewController(popup);
  popup->Destroy();

  auto view = std::make_shared<LeagueDivisionsViewController>(bench.World(), kLeagueDivisionsViewBuilder, Services());
  // The two Setup overloads are separate steps: this one stores the back action and the next one
  // builds the ladder.
  view->Setup([this] { log->push_back("Back"); });
  view->Setup(Ladder(), "challenger1");
  opener->PresentViewController(view);
  LeagueDivisionsScrollView& ladder = *view->TView()->_divisionsHolderView.Get();
  EXPECT_FLOAT_EQ(Cell(ladder, "challenger1").Height(), 300.0f);
  EXPECT_TRUE(Shown(Cell(ladder, "challenger1")._avatarContainer));
  EXPECT_EQ(pictures->requests.back().url, "https://pics/me");
  // Answers the latest request, the one made by the avatar's cell in this ladder. The sprite it
  // delivers carries the URL as its name, which shows that the picture reached that cell.
  pictures->Answer(pictures->requests.size() - 1);
  EXPECT_EQ(Cell(ladder, "challenger1")._playerImage.Get()->GetSprite()->name, "https://pics/me");
  EXPECT_TRUE(bench.Tap("DivisionsBack"));
  view->Back();
  EXPECT_THAT(TakeLog(), ElementsAre("Back", "Back"));
  opener->DismissViewController(view);
  // This is checked before Destroy, so the mark comes from Dismiss alone. It is set even though
  // the request was already answered.
  EXPECT_TRUE(pictures->requests.back().cancelled) << "dismissal cancels the pictures";
  view->Destroy();
}

}  // namespace
}  // namespace progression
