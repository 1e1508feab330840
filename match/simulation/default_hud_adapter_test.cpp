/*
 * Runs the host's own overlay in a headless match and reads the labels back. The fixture builds a
 * full set of labels in team A's world and gives them to A's host; the tests then drive the
 * overlay through match steps, an applied goal message or direct calls. Everything is seen from
 * A's side, so A is the local player, its name comes first in the score line, and the blue banner
 * is its own.
 */
#include "match/simulation/default_hud_adapter.h"

#include <gtest/gtest.h>

#include "match/front_end/presentation/gameplay_button.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_sync_target.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

// Team A's client of a headless match with the host's own overlay over a
// full set of labels.
class DefaultHudTest : public ::testing::Test {
 protected:
  DefaultHudTest() {
    engine::World& world = match.A().world;
    // A copy of the host's present scene is changed and given back, so the parts other than the
    // labels keep their values.
    KestrumAdapter::Scene scene = host().GetScene();
    KestrumAdapter::HudLabels& l = scene.hud;
    l.ScorePanel = ui::CreateUiObject(world, "ScorePanel");
    l.LeaveButton = ui::CreateUiObject(world, "LeaveButton");
    l.playerStaminaView = ui::CreateUiObject(world, "PlayerStamina")->AddComponent<front_end::GameplayStaminaView>();
    l.opponentStaminaView =
        ui::CreateUiObject(world, "OpponentStamina")->AddComponent<front_end::GameplayStaminaView>();
    l.scoreText = Text("Score");
    l.scoreTexts = {Text("ScoreCopy")};
    l.debugText = Text("Debug");
    l.pingLossPanel = ui::CreateUiObject(world, "PingLoss");
    l.outText = Text("Out");
    l.blueGoalText = Text("BlueGoal");
    l.redGoalText = Text("RedGoal");
    // Without an overlay from a screen the host uses its own, the one tested here. This comes
    // before SetScene, which already hides the panels through it.
    host().SetHud(nullptr);
    host().SetScene(scene);
    match.A().scripted = false;
    match.B().scripted = false;
  }
  ui::Text* Text(const char* name) { return ui::CreateUiObject(match.A().world, name)->AddComponent<ui::Text>(); }
  KestrumAdapter& host() { return *match.A().host; }
  const KestrumAdapter::HudLabels& labels() { return host().GetScene().hud; }
  // True when all four parts are active, so false says just that at least one is hidden. The
  // tutorial test below therefore checks the parts one by one.
  bool PanelsActive() {
    const KestrumAdapter::HudLabels& l = labels();
    return l.ScorePanel->ActiveSelf() && l.LeaveButton->ActiveSelf() &&
           l.playerStaminaView->GetGameObject().ActiveSelf() && l.opponentStaminaView->GetGameObject().ActiveSelf();
  }

  HeadlessMatch match;
};

TEST_F(DefaultHudTest, TheScoreLinePingLineAndGoalBannersNameThePlayers) {
  EXPECT_FALSE(PanelsActive()) << "hidden as soon as the scene is given";
  match.Play();
  EXPECT_FALSE(labels().pingLossPanel->ActiveSelf());
  EXPECT_FALSE(labels().blueGoalText->GetGameObject().ActiveSelf());
  EXPECT_FALSE(labels().redGoalText->GetGameObject().ActiveSelf());
  match.Step();
  EXPECT_EQ(labels().scoreText->GetText(), "name-p-a   0 x 0   name-p-b");
  EXPECT_EQ(labels().scoreTexts[0]->GetText(), "name-p-a   0 x 0   name-p-b");
  EXPECT_EQ(labels().debugText->GetText(), "ping 0\nloss 0%");

  // Player 1, the defender of goal 1, counts player 0's goal there.
  KestrumSyncTarget target(match.ManagerA());
  // The message is applied straight to A's manager as if sent by player 1, so no network delay is
  // involved and the labels can be read at once.
  netcode::SyncGoal(1, true).Apply(target, 1, 0);
  EXPECT_EQ(labels().scoreText->GetText(), "name-p-a   1 x 0   name-p-b");
  EXPECT_EQ(labels().blueGoalText->GetText(), "!! name-p-a GOAL !!");
  // Both banners get their text on a goal, but just the scorer's is shown.
  EXPECT_EQ(labels().redGoalText->GetText(), "!! name-p-b GOAL !!");
  EXPECT_TRUE(labels().blueGoalText->GetGameObject().ActiveSelf()) << "the local player scored";
  EXPECT_FALSE(labels().redGoalText->GetGameObject().ActiveSelf());

  // Switched off by hand first, so that the check after AnimateOut proves that the call turned it
  // on.
  labels().outText->GetGameObject().SetActive(false);
  host().Hud().AnimateOut();
  EXPECT_TRUE(labels().outText->GetGameObject().ActiveSelf());

  match.ManagerA().KickStart0();
  EXPECT_FALSE(labels().blueGoalText->GetGameObject().ActiveSelf()) << "the kick-off reset clears every banner";
  EXPECT_FALSE(labels().outText->GetGameObject().ActiveSelf());
}

TEST_F(DefaultHudTest, ShowAndTutorialStepsSwitchThePanels) {
  match.Play();
  // All panels are shown first, so that the tutorial step has something to hide.
  host().Hud().Show();
  EXPECT_TRUE(PanelsActive());
  // Flags the builder is not told to set are off: asking for the score panel alone hides both
  // stamina bars and the leave button.
  host().Hud().ConfigureForOnboarding(OnboardingStepSettings::Builder().ShowScorePanel().Build());
  EXPECT_TRUE(labels().ScorePanel->ActiveSelf());
  EXPECT_FALSE(labels().playerStaminaView->GetGameObject().ActiveSelf());
  EXPECT_FALSE(labels().opponentStaminaView->GetGameObject().ActiveSelf());
  EXPECT_FALSE(labels().LeaveButton->ActiveSelf());
  host().Hud().Hide();
  EXPECT_FALSE(labels().ScorePanel->ActiveSelf());
}

}  // namespace
}  // namespace simulation
