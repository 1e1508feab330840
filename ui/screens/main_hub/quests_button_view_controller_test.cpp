// The home tab's quests button on the screen bench over the fixture's bag
// and quests caches, with the progression screens' stand-ins: the state
// panels and the wheel's reset on a change of state, the quest bag's capped
// fill and its label, the countdown or current quest by the time left, the
// calls to action while the hub shows something, and the open action.

#include "ui/screens/main_hub/quests_button_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/main_hub/home_button_test_support.h"
#include "ui/screens/main_hub/home_widget_templates.h"

namespace main_hub {
namespace {

// Builds the real view and controller over the fixture's caches, with a wheel that writes its
// calls to the shared log, so tests can check both what is shown and what the wheel was told.
class QuestsButtonTest : public testing::HomeButtonTest {
 protected:
  // Order matters: the recording wheel goes in before the controller is built, because the
  // controller's constructor already calls the wheel through the view's Setup. The art carries the
  // current bag's subtype so that the factory can match it.
  QuestsButtonTest() {
    view = Build<QuestsButtonView>(kQuestsButtonViewBuilder);
    view->texts = &texts;
    view->SetQuestsWheelView(std::make_shared<testing_main_hub::RecordingQuestsWheel>(log));
    auto art = std::make_shared<assets::BagAssets>();
    art->bagSprite = engine::Sprite::Named("quest_bag_art");
    art->bagType = QuestBag().SubType();
    bagArt.bagAssets.push_back(std::move(art));
    controller = std::make_shared<QuestsButtonViewController>(
        view, *hub,
        QuestsButtonViewController::Services{bagArt, Bags(), *backend.Caches().QuestsCache, backend.Login().Clock(),
                                             states});
    // Logs the state as a number beside the wheel's calls, so one log shows the tap's result too.
    controller->SetupCallback(
        [this](QuestsState state) { log->push_back("Open(" + std::to_string(static_cast<int>(state)) + ")"); });
  }
  metagame::BagCache& Bags() { return *backend.Caches().BagCache; }
  // Dereferences the chest directly, so the fixture's bag cache must hold one.
  const metagame::QuestBag& QuestBag() { return *Bags().GetQuestChest(); }
  engine::Vector2 FillSize() { return ui::RectTransform::Of(*bench.Driver().Find("QuestsBagFill"))->SizeDelta(); }

  assets::BagAssetsFactory bagArt;
  QuestsButtonView* view = nullptr;
  std::shared_ptr<QuestsButtonViewController> controller;
};

TEST_F(QuestsButtonTest, AChangeOfStateShowsItsPanelAndStartsTheWheelOver) {
  // These two calls come from construction alone. Taking them here leaves the log empty for the
  // next check.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Wheel.SetDataFetcher", "Wheel.UpdateQuestWheelIfPossible"}));
  controller->PresentImplementation();
  EXPECT_TRUE(Active("QuestsNormal"));
  EXPECT_TRUE(Take().empty());  // Default as before: the wheel goes on

  // Each state differs from the one before it, starting from Default, so each step must reset the
  // wheel. Ending on Default also sets up the tap below, which expects state 0.
  const std::pair<QuestsState, const char*> cases[] = {
      {QuestsState::HasClaimableRewards, "QuestsClaimRewards"},
      {QuestsState::HasUnseenQuests, "QuestsNewQuests"},
      {QuestsState::HasNoQuestsLeft, "QuestsAllClear"},
      {QuestsState::Default, "QuestsNormal"},
  };
  for (const auto& [state, panel] : cases) {
    SCOPED_TRACE(panel);
    states.quests = state;
    // Adding zero points leaves the bag as it was but still notifies the observers, which makes
    // the controller read the new state.
    Bags().IncreaseQuestChestPoints(0);  // a bag change
    for (const char* other : {"QuestsNormal", "QuestsNewQuests", "QuestsClaimRewards", "QuestsAllClear"}) {
      EXPECT_EQ(Active(other), std::string(other) == panel) << other;
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"Wheel.ResetDataFetcher", "Wheel.UpdateQuestWheelIfPossible"}));
  }
  // Progress with an unchanged state redraws the button but must not restart the wheel.
  controller->OnQuestsProgressed({});
  EXPECT_TRUE(Take().empty());

  bench.Tap("QuestsBagIcon");
  EXPECT_EQ(Take(), std::vector<std::string>{"Open(0)"});
}

TEST_F(QuestsButtonTest, TheQuestBagFillIsCappedAtItsTargetAndAZeroTargetShowsItFull) {
  controller->PresentImplementation();
  const int32_t target = QuestBag().PointsToClaim();
  // With a target of at least 2, half of it is at least 1, so the partly filled bar is not an
  // empty one.
  ASSERT_GT(target, 1);
  // Adds the difference to reach half the target, whatever the fixture started with: at 2 of 10 it
  // adds 3 to arrive at 5.
  Bags().IncreaseQuestChestPoints(target / 2 - QuestBag().PointsFilled());
  const float frame = QuestsButtonView::kFillInset;
  // The expected sizes rest on the template's frame being 300 by 60, less the inset.
  const float width = 300.0f - frame;
  EXPECT_EQ(bench.TextOf("QuestsBagProgress"), std::to_string(target / 2) + "/" + std::to_string(target));
  EXPECT_FLOAT_EQ(FillSize().x, width * static_cast<float>(target / 2) / static_cast<float>(target));
  EXPECT_FLOAT_EQ(FillSize().y, 60.0f - frame);
  EXPECT_EQ(view->_questsBagIcons[0].Get()->GetSprite()->name, "quest_bag_art");

  // Overshoots on purpose: with a target of 10, 5 + 10 makes 15 points. The label must still read
  // "10/10", which the view does not ensure itself; the controller passes it the displayable
  // points.
  Bags().IncreaseQuestChestPoints(target);
  EXPECT_EQ(bench.TextOf("QuestsBagProgress"), std::to_string(target) + "/" + std::to_string(target));
  EXPECT_EQ(bench.TextOf("QuestsAllClearProgress"), std::to_string(target) + "/" + std::to_string(target));
  EXPECT_FLOAT_EQ(FillSize().x, width);

  // Calls the view directly to reach the zero target, where the ratio is taken as 1 rather than
  // divided.
  view->SetupQuestsBagProgressBar(0, 0);
  EXPECT_FLOAT_EQ(FillSize().x, width);
  EXPECT_EQ(bench.TextOf("QuestsBagProgress"), "0/0");
}

TEST_F(QuestsButtonTest, TheLastHourBeforeTheResetShowsTheCountdownInTheDefaultStateOnly) {
  struct Case {
    QuestsState state;
    int64_t secondsLeft;
    bool countdown;
  };
  // 3601 and 3600 sit on either side of the inclusive limit. The third case has the right time but
  // the wrong state, and the last leaves the countdown showing for the check after the loop.
  const Case cases[] = {
      {QuestsState::Default, 3601, false},
      {QuestsState::Default, 3600, true},
      {QuestsState::HasClaimableRewards, 3600, false},
      {QuestsState::Default, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    // The state has to be set first, because UpdateTime decides from the one the view has stored.
    view->UpdateState(c.state, std::nullopt, 0, 10);
    view->UpdateTime(c.secondsLeft);
    EXPECT_EQ(Active("QuestsResetsInPanel"), c.countdown);
    EXPECT_EQ(Active("QuestsCurrentQuest"), !c.countdown);
    EXPECT_EQ(bench.TextOf("QuestsResetsIn"), metagame::MetagameUtils::PrettyStringFromSeconds(texts, c.secondsLeft));
  }
  // No time left: the panels stay, the texts still follow.
  view->UpdateTime(0);
  EXPECT_TRUE(Active("QuestsResetsInPanel"));
  EXPECT_EQ(bench.TextOf("QuestsAllClearResetsIn"), metagame::MetagameUtils::PrettyStringFromSeconds(texts, 0));
}

TEST_F(QuestsButtonTest, EveryFrameFollowsTheQuestsTimeAndTheHubsPresentedScreen) {
  const size_t bagObservers = Bags().ObserverCount();
  controller->PresentImplementation();
  EXPECT_EQ(Bags().ObserverCount(), bagObservers + 1);
  const int64_t left = backend.Caches().QuestsCache->TimeToExpire();
  // More than an hour must remain, or the first frame would already show the countdown.
  ASSERT_GT(left, 3600);
  bench.RunFrames(1);
  EXPECT_TRUE(Active("QuestsCurrentQuest"));
  EXPECT_TRUE(Active("QuestsNewQuestAnimated"));
  EXPECT_EQ(bench.TextOf("QuestsResetsIn"), metagame::MetagameUtils::PrettyStringFromSeconds(texts, left));

  // Leaves exactly 3600 seconds: with 5000 left, the clock moves 1400. The next frame therefore
  // lands on the limit itself.
  backend.Login().Clock().Advance(left - 3600);
  const auto popup = PresentOverHub();
  bench.RunFrames(1);
  EXPECT_TRUE(Active("QuestsResetsInPanel"));
  // The popup over the hub stops the animation, so the plain buttons take over in the new-quest
  // and claim pairs alike.
  EXPECT_FALSE(Active("QuestsNewQuestAnimated"));
  EXPECT_TRUE(Active("QuestsNewQuestPlain"));
  EXPECT_FALSE(Active("QuestsClaimQuestAnimated"));

  controller->DismissImplementation();
  // Back to the count from before Present, so the controller's bag observer was removed.
  EXPECT_EQ(Bags().ObserverCount(), bagObservers);
}

}  // namespace
}  // namespace main_hub
