/*
 * Turns the match's goal, fetch, shot and reset events into a loop of shot, wait and kick-off.
 * StartShooting subscribes first and kicks off last, so that the first reset already finds its
 * handler. Kick-offs asked for here go through ResetPlayerPosition, while the move to the shooting
 * spot hangs on AfterReset and so follows the match's own kick-offs too. UpdateStep polls the
 * stopwatch that the shot handler restarts.
 */
#include "match/front_end/tutorial/shooting_onboarding_step.h"

#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"

namespace front_end {

using simulation::KestrumManager;

simulation::OnboardingStepSettings::Builder ShootingOnboardingStep::ShootingSettings() {
  simulation::OnboardingStepSettings::Builder builder;
  builder.CheckForGoalOrOut()
      .ReturnBallToPlayerAfterGoalOrOut()
      .ForceOutOnBallPossession()
      .EndlessMatch()
      .DisableJump()
      .DisableMovement()
      .DisableDefense()
      .EnablePlayerInput();
  return builder;
}

void ShootingOnboardingStep::StartShooting() {
  KestrumManager* manager = Manager();
  if (!manager) return;
  _shotWatch.emplace(manager->GetWorld());
  if (simulation::GameplayEventsExposer* events = Events()) {
    playerScored_ = events->PlayerScored.Subscribe([this](const PlayerScoredGoalEvent& goal) { OnGoal(goal); });
    playerFetched_ = events->PlayerFetched.Subscribe([this](simulation::Player& player) {
      KestrumManager* m = Manager();
      if (m && &player == m->player1) ResetPlayerPosition();
    });
    playerShot_ = events->PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& shot) {
      // The report goes out before this shot is added, so it covers only the shots already over:
      // at the second shot it says 1 shot and the goals made so far.
      if (_amountShots > 0) {
        if (simulation::AnalyticsEventSender* sender = Analytics()) {
          sender->SendShotsOnboardingStatistics(_amountShots, GoalsScored());
        }
      }
      ++_amountShots;
      if (_shotWatch) _shotWatch->Restart();
      OnShot(shot);
    });
    afterReset_ = events->AfterReset.Subscribe([this] { RelocatePlayer(); });
  }
  ResetPlayerPosition();
}

void ShootingOnboardingStep::UpdateStep() {
  KestrumManager* manager = Manager();
  if (!manager || !_shotWatch || _shotWatch->ElapsedMilliseconds() < kStuckBallMilliseconds) return;
  simulation::Player* local = manager->LocalPlayer();
  // Holding the ball past the limit is no reason for a kick-off; the player may take its time to
  // aim.
  if (local && local->hasBall()) return;
  // Reset, not only stopped: a stopped watch past 2.5 s would make a kick-off
  // at every later step the player is without the ball before shooting.
  _shotWatch->Reset();
  ResetPlayerPosition();
}

void ShootingOnboardingStep::ResetPlayerPosition() {
  KestrumManager* manager = Manager();
  if (!manager) return;
  manager->KickStart1();
  // Without an events facade no AfterReset reaches the relocation.
  if (!afterReset_.Active()) RelocatePlayer();
}

void ShootingOnboardingStep::RelocatePlayer() {
  KestrumManager* manager = Manager();
  simulation::Player* local = manager ? manager->LocalPlayer() : nullptr;
  if (!local) return;
  local->ForcePosition(simulation::GameplayUtils::GetPositionInFieldFromDepthRatio(*local, kPlayerDepthRatio));
}

void ShootingOnboardingStep::OnStepFinished() {
  // The handlers capture this step, so they are dropped here: after the finish no goal is counted
  // and no kick-off moves the player.
  playerScored_.Reset();
  playerFetched_.Reset();
  playerShot_.Reset();
  afterReset_.Reset();
  SendEvent("OnboardingLearnToMakeGoals");
}

}  // namespace front_end
