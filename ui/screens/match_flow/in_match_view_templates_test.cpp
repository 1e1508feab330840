// The in-match parts as their builders make them: the practice panels' buttons run their actions, the guided
// goals' bar shows the row of its goal, the debug text, the bare screens' canvas view with its own camera, and the
// end-of-match rig's cameras ranked for the victory shot, the stadium taking over once it completes.

#include "ui/screens/match_flow/in_match_view_templates.h"

#include <gtest/gtest.h>

#include "platform/ui/selectable.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/image_effects/dof.h"
#include "ui/screens/match_flow/end_match_camera_rig.h"
#include "ui/screens/match_flow/gameplay_basic_view_controller.h"
#include "ui/screens/match_flow/gameplay_hud_pieces.h"
#include "ui/screens/match_flow/practice_panels.h"

namespace match_flow {
namespace {

// The test framework makes a new fixture for each test, so every test gets its own world with the
// builders registered afresh and none sees another's objects.
class InMatchTemplatesTest : public ::testing::Test {
 protected:
  InMatchTemplatesTest() { RegisterInMatchViewBuilders(bench.World()); }

  // Gives null both when the builder name yields no root and when the tree has no such view. The
  // tests assert on it first, which ends them before a null view is used.
  template <typename View>
  View* Copy(const char* builder) {
    engine::GameObject* root = bench.World().Instantiate(builder);
    return root ? root->GetComponentInChildren<View>(true) : nullptr;
  }

  testing_screens::ScreenBench bench;
};

TEST_F(InMatchTemplatesTest, ThePracticePanelsButtonsRunTheirActions) {
  PracticeTimeTrialView* trial = Copy<PracticeTimeTrialView>(kPracticeTimeTrialViewBuilder);
  ASSERT_NE(trial, nullptr);
  int exits = 0;
  trial->OnExitCallback = [&exits] { ++exits; };
  // A fractional time shows that the seconds are not cut off: 4.5 has to read "5s", where
  // truncation would give 4.
  trial->SetupTime(4.5f);
  EXPECT_EQ(trial->_textTime->GetText(), "5s");
  trial->_exitButton->Press();
  EXPECT_EQ(exits, 1);

  PracticeEndView* end = Copy<PracticeEndView>(kPracticeEndViewBuilder);
  ASSERT_NE(end, nullptr);
  int homes = 0;
  end->Setup([&homes] { ++homes; }, 12);
  end->SetupScore(7);
  EXPECT_EQ(end->_textScore->GetText(), "7");
  // Checks just that some text was set, so the wording around the high score of 12 can change
  // without breaking the test.
  EXPECT_FALSE(end->_textHighscore->GetText().empty());
  // Takes the first button found, and the name check below confirms it is the home button. A
  // second button in this panel could make the search return the wrong one.
  ui::Button* home = end->GetGameObject().GetComponentInChildren<ui::Button>(true);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetGameObject().Name(), "homeButton");
  home->Press();
  EXPECT_EQ(homes, 1);
}

TEST_F(InMatchTemplatesTest, TheGoalBarShowsTheRowOfItsGoal) {
  GameplayTutorialProgressView* bar = Copy<GameplayTutorialProgressView>(kGameplayTutorialProgressViewBuilder);
  ASSERT_NE(bar, nullptr);
  // A goal of 4 has its own row. After the update to 2, markers 0 and 1 are lit and marker 2 is
  // still dark, while the plain bar and the row of two stay hidden.
  bar->GoalSetup(4, "{0}/{1}", "{0}");
  bar->GoalUpdate(1);
  bar->GoalUpdate(2);
  EXPECT_TRUE(bar->_progressBar4->ActiveSelf());
  EXPECT_FALSE(bar->_progressBar2->ActiveSelf());
  EXPECT_FALSE(bar->_progressBar.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(bar->_progressBar40->ActiveSelf());
  EXPECT_TRUE(bar->_progressBar41->ActiveSelf());
  EXPECT_FALSE(bar->_progressBar42->ActiveSelf());
  EXPECT_EQ(bar->_scoreLabel->GetText(), "2");
  // A goal of 3 has no row of its own and falls back to the plain bar. Reusing the same view also
  // proves that a new setup undoes the row chosen before.
  bar->GoalSetup(3, "{0}/{1}", "{0}");
  EXPECT_TRUE(bar->_progressBar.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(bar->_progressBar4->ActiveSelf());
}

TEST_F(InMatchTemplatesTest, TheDebugTextAndTheBareScreensCanvasView) {
  DebugHUDView* debug = Copy<DebugHUDView>(kDebugHUDViewBuilder);
  ASSERT_NE(debug, nullptr);
  debug->Show("ping 40");
  EXPECT_EQ(debug->_textDebug->GetText(), "ping 40");

  // The controller instantiates its view by builder name, so this covers the registration as well
  // as the view.
  GameplayBasicViewController screen(nullptr, nullptr, bench.World(), kGameplayBasicViewBuilder, nullptr, nullptr);
  ASSERT_NE(screen.TView(), nullptr);
  EXPECT_NE(screen.TView()->UICamera(), nullptr);
  screen.Destroy();
}

TEST_F(InMatchTemplatesTest, TheRigRanksTheVictoryShotFirstAndTheStadiumOnceItCompletes) {
  EndMatchCamera* rig = Copy<EndMatchCamera>(kEndMatchCameraBuilder);
  ASSERT_NE(rig, nullptr);
  // The ranks as built are 12 for victory, 10 for previous and 0 for stadium.
  EXPECT_GT(rig->_victoryCamera->Priority(), rig->_previousCamera->Priority());
  EXPECT_LT(rig->_stadiumCamera->Priority(), rig->_previousCamera->Priority());
  // The victory shot's depth of field sits on the rig's camera.
  EXPECT_NE(rig->_mainCamera->GetGameObject().GetComponent<framework::image_effects::DOF>(), nullptr);
  EXPECT_FALSE(rig->VictoryCamera()->Enabled());
  rig->SetCameraActive(true);
  EXPECT_TRUE(rig->VictoryCamera()->Enabled());
  // Fired by hand, since the builder assigns no sequence that could reach the marker. The stadium
  // must then climb from 0 to above the victory camera's rank.
  rig->_director->FireMarker({0.0, "OnVictoryAnimationComplete", {}});
  EXPECT_GT(rig->_stadiumCamera->Priority(), rig->_victoryCamera->Priority());
  rig->Destroy();
}

}  // namespace
}  // namespace match_flow
