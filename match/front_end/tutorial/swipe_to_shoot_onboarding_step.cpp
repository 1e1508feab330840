/*
 * Counts the local player's shots and gives the ball back after a pause. The shot handler only
 * counts, marks and starts the stopwatch; UpdateStep does the rest once the pause is over. The
 * finish is thus decided at a kick-off and never inside the shot event. Without a manager there is
 * no stopwatch, and UpdateStep does nothing.
 */
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"

#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/models/metagame_localization.h"

namespace front_end {

std::string LocalizedObjective(const Onboarding* onboarding, const std::string& key, int32_t argument) {
  metagame::IMetagameLocalization* texts = onboarding ? onboarding->Localization() : nullptr;
  if (!texts) return key;
  return texts->GetLocalizedString(key, services::LocalizationArguments{services::LocalizationArgument(argument)});
}

void SwipeToShootOnboardingStepView::InitializeMarker(int32_t targetScore) {
  const std::string objective = LocalizedObjective(_onboarding, kObjectiveId, targetScore);
  if (_scoreMarker) _scoreMarker->Initialize(targetScore, objective);
}

void SwipeToShootOnboardingStepView::IncrementScore() {
  if (_scoreMarker) _scoreMarker->IncrementScore();
}

void SwipeToShootOnboardingStep::Initialize(Onboarding& onboarding) {
  OnboardingStep::Initialize(onboarding);
  DisplayView<SwipeToShootOnboardingStepView>();
  _view = GetView<SwipeToShootOnboardingStepView>();
  simulation::KestrumManager* manager = Manager();
  if (manager) _stopwatch.emplace(manager->GetWorld());
  if (simulation::GameplayEventsExposer* events = Events()) {
    playerShot_ = events->PlayerShot.Subscribe([this](const simulation::PlayerShotCompleteEvent& shot) {
      simulation::KestrumManager* m = Manager();
      // Shots with another source neither count nor start the pause.
      if (!m || shot.Source != m->player0) return;
      ++_shotsDone;
      if (_view) _view->IncrementScore();
      if (_stopwatch) _stopwatch->Start();
    });
  }
  SetSettings(simulation::OnboardingStepSettings::Builder()
                  .NoBots()
                  .EndlessMatch()
                  .ForceOutOnBallPossession()
                  .DisableJump()
                  .DisableMovement()
                  .DisableDefense()
                  .EnablePlayerInput()
                  .Build());
  if (_view) _view->InitializeMarker(_shotsRequired);
}

void SwipeToShootOnboardingStep::UpdateStep() {
  if (!_stopwatch) return;
  // The pause must be exceeded: 1500 ms give 1.5 and still wait, 1501 ms go on.
  if (static_cast<float>(_stopwatch->ElapsedMilliseconds()) / 1000.0f <= _delayBetweenShots) return;
  // Without the reset the pause would stay exceeded and every following step would make another
  // kick-off.
  _stopwatch->Reset();
  if (simulation::KestrumManager* manager = Manager()) manager->KickStart1();
  // At least, not exactly: a second shot within one pause also counts, so the total can go from 2
  // to 4 between two checks.
  if (_shotsDone >= _shotsRequired) FinishStep();
}

void SwipeToShootOnboardingStep::OnStepFinished() {
  playerShot_.Reset();
  SendEvent("OnboardingLearnToKick");
}

}  // namespace front_end
