// The built matchmaking view on the screen bench's frames: bets, dots, the roulette stopping on the opponent,
// the prepare animations' barrier, and both countdowns.

#include "ui/screens/match_flow/matchmaking_view.h"

#include <gtest/gtest.h>

#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/string_picker_probe.h"
#include "ui/screens/match_flow/view_templates.h"

namespace match_flow {
namespace {

// Puts one built view into a bench world for each test. The view's callbacks only bump counters,
// so a test can tell a callback that ran once from one that never ran or ran twice.
class MatchmakingViewTest : public ::testing::Test {
 protected:
  // Instantiate finds the view through kMatchmakingViewBuilder, so the builders are registered
  // first. The texts, the routine host and the image pool go in before any test calls Setup.
  MatchmakingViewTest() {
    RegisterViewBuilders(bench.World());
    testing_team::RegisterStringPicker(bench.World());
    view = bench.World().Instantiate<MatchmakingView>(kMatchmakingViewBuilder);
    view->texts = &texts;
    view->routines = bench.RoutineHost();
    // Neither pool picture is named "opponent", so finding that sprite name on the roulette proves
    // that the match data reached it.
    view->_imagePool = {engine::Sprite::Named("pool_a"), engine::Sprite::Named("pool_b")};
  }

  // The default bet has four digits so that the grouped text differs from the plain number.
  void Setup(bool suggestion, int32_t bet = 1500) {
    view->Setup([this] { ++cancels; }, [this] { ++prepares; }, assets::TourCourtAssets{}, bet, suggestion, nullptr,
                nullptr);
  }
  void Find() {
    view->MatchFoundOnFindMatch(engine::Sprite::Named("opponent"), std::nullopt, engine::Gradient{}, "Rival", 10, {},
                                {}, 1.0f, [this] { ++found; });
  }
  // Dereferences the lookup directly, so the name must exist in the built view.
  float Y(const char* name) {
    return ui::RectTransform::Of(*view->GetGameObject().FindDescendant(name))->AnchoredPosition().y;
  }

  testing_screens::ScreenBench bench;
  ::testing_support::KeyLocalization texts;
  MatchmakingView* view = nullptr;
  int cancels = 0;
  int prepares = 0;
  int found = 0;
};

TEST_F(MatchmakingViewTest, DotsFollowTheTimeOnScreen) {
  struct Case {
    float waitTime;
    const char* dots;
  };
  // n = round-half-even((t + 0.5) x 2) mod 3.
  // 3.5 and 4.5 both round to 4.
  const Case cases[] = {{1.0f, "."}, {1.25f, ".."}, {1.5f, ".."}, {1.75f, ".."}, {2.0f, "..."}, {2.5f, "."}};
  // For example, 1.25 gives 3.5, which rounds to 4, and 4 mod 3 is 1, shown as two dots; 2.5 gives
  // 6, remainder 0, shown as one dot.
  for (const Case& c : cases) EXPECT_STREQ(MatchmakingView::DotsFor(c.waitTime), c.dots) << c.waitTime;

  Setup(true);
  view->Step(0.0f);
  EXPECT_EQ(bench.TextOf("textSearching"), std::string(MatchmakingView::kFindingOpponentKey) + ".");
}

TEST_F(MatchmakingViewTest, BetsAreGroupedAndThePrizeIsTwice) {
  Setup(true);
  EXPECT_EQ(bench.TextOf("textPlayerBet"), "1,500");
  EXPECT_EQ(bench.TextOf("textOpponentBet"), "1,500");
  EXPECT_EQ(bench.TextOf("textTotalBet"), "3,000");
}

TEST_F(MatchmakingViewTest, WithoutTheSuggestionFourBlocksSitLowerAndItsPartsHide) {
  // Both heights are read before Setup, because Setup applies the shift and the check is relative
  // to the built layout.
  const float before = Y("consumableHolder");
  const float versus = Y("versus");
  Setup(false);
  EXPECT_FLOAT_EQ(Y("consumableHolder"), before - MatchmakingView::kNoSuggestionShift);
  EXPECT_FLOAT_EQ(Y("versus"), versus - MatchmakingView::kNoSuggestionShift);
  EXPECT_FALSE(bench.IsVisible("consumableButton"));
  EXPECT_FALSE(bench.IsVisible("consumableRecommended"));
}

TEST_F(MatchmakingViewTest, TheRouletteStopsAtTheNextWrapOnTheOpponent) {
  Setup(true);
  view->Step(0.0f);  // the first picture sits at the centre (0): it wraps at once
  // The step is a fixed distance per call, not scaled by time: a Step of 0.0f still moves both
  // pictures by kRouletteStep from the start height.
  EXPECT_FLOAT_EQ(Y("rectOpponent1"), kRouletteStartY - MatchmakingView::kRouletteStep);
  EXPECT_FLOAT_EQ(Y("rectOpponent2"), kRouletteStartY - MatchmakingView::kRouletteStep);
  // Finding the match does not stop the pictures at once, so the loop keeps stepping until the
  // view itself reports the end. Steps of zero length let it scroll without using up time.
  Find();
  while (view->ShouldScroll()) view->Step(0.0f);
  // Both pictures wrap on one frame here: the first is the one centred, and it shows the opponent.
  EXPECT_EQ(view->GetGameObject().FindDescendant("rectOpponent1")->GetComponent<ui::Image>()->GetSprite()->name,
            "opponent");
  // Gives the prepare animations time to finish; the counters below depend on that.
  bench.RunSeconds(3.0f);
  EXPECT_FLOAT_EQ(Y("rectOpponent1"), kRouletteCenterY);
  // The prepare players share one name; the barrier still completes, once.
  EXPECT_EQ(found, 1);
  EXPECT_EQ(prepares, 1);
  EXPECT_FALSE(view->CancelButtonVisible());
}

TEST_F(MatchmakingViewTest, TheStartCountdownEndsWithTheStartingAnimation) {
  Setup(true);
  bool canStart = false;
  view->MatchFoundAndStarting(3, [&] { canStart = true; });
  // The starting animation takes its share of the delay, so the countdown itself is shorter than
  // the 3 seconds passed in.
  EXPECT_FLOAT_EQ(view->MatchStartingTime(), 3.0f - kMatchStartingSeconds);
  EXPECT_EQ(testing_team::PickerList(*view->ConsumableEquipView()).TimerText(), MatchmakingView::kTimeoutKey);
  EXPECT_FLOAT_EQ(testing_team::PickerList(*view->ConsumableEquipView()).TimerFill(), 1.0f);
  view->Step(0.5f);
  // The fill divides the time left by the full delay, not by the shortened countdown: after 0.5 s,
  // 1.5 s remain of 3, so the bar stands at one half.
  EXPECT_FLOAT_EQ(testing_team::PickerList(*view->ConsumableEquipView()).TimerFill(), 1.5f / 3.0f);
  // Together with the 0.5 s above, this uses up the countdown exactly, which switches the text to
  // its end key.
  view->Step(1.5f);
  EXPECT_EQ(bench.TextOf("consumableText"), MatchmakingView::kTimeoutEndKey);
  EXPECT_FALSE(canStart);  // the animation plays first
  // The extra 0.1 s keeps the check clear of the animation's last frame.
  bench.RunSeconds(kMatchStartingSeconds + 0.1f);
  EXPECT_TRUE(canStart);
}

TEST_F(MatchmakingViewTest, WithoutTheSuggestionADelayOfZeroStartsAtOnceAndOthersGainASecond) {
  Setup(false);
  bool canStart = false;
  view->MatchFoundAndStarting(0, [&] { canStart = true; });
  EXPECT_TRUE(canStart);
  EXPECT_EQ(bench.TextOf("consumableText"), MatchmakingView::kTimeoutEndKey);
  view->MatchFoundAndStarting(2, [] {});
  // The delay of 2 becomes 3 before the animation's share is taken off.
  EXPECT_FLOAT_EQ(view->MatchStartingTime(), 3.0f - kMatchStartingSeconds);
}

TEST_F(MatchmakingViewTest, TheCancelButtonComesBackAfterItsDelayUnlessHiddenForever) {
  Setup(true);
  view->HideCancel(1.0f);
  EXPECT_FALSE(view->CancelButtonVisible());
  // Slightly more than the one-second delay, so the return is not missed by a frame.
  bench.RunSeconds(1.1f);
  EXPECT_TRUE(view->CancelButtonVisible());
  // A zero delay would bring the button back almost at once. Hiding it forever straight afterwards
  // must win over that pending return, and the two frames give the return its chance to run.
  view->HideCancel(0.0f);
  view->HideCancelForever();
  bench.RunFrames(2);
  EXPECT_FALSE(view->CancelButtonVisible());
}

}  // namespace
}  // namespace match_flow
