/*
 * Judges shots and goals separately: OnShot works out each shot's forward speed and remembers
 * whether a fast or a slow one has occurred, and OnGoal counts goals and decides between finishing
 * and a hint. The view listens to goals on its own and judges the raw swipe length and time
 * instead of the speed. Both write to the same hint line, so the later message replaces the
 * earlier one.
 */
#include "match/front_end/tutorial/fast_slow_swipe_onboarding_step.h"

#include <cmath>
#include <memory>

#include "match/front_end/tutorial/bot_ai_onboarding_behaviour.h"
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/kestrum_manager.h"
#include "match/tuning/cheats_menu.h"
#include "metagame/models/metagame_localization.h"

namespace front_end {

using View = FastSlowSwipesOnboardingStepView;

namespace {

std::string Localized(const Onboarding* onboarding, const std::string& key) {
  metagame::IMetagameLocalization* texts = onboarding ? onboarding->Localization() : nullptr;
  // Without an onboarding or a localization the key itself is shown.
  return texts ? texts->GetLocalizedString(key, {}) : key;
}

}  // namespace

void View::StartStep(int32_t targetScore) {
  // The subscription needs _onboarding to be set already; without a manager or its events the view
  // still shows its title and markers, but gives no swipe hints.
  simulation::KestrumManager* manager = _onboarding ? _onboarding->Manager() : nullptr;
  if (simulation::GameplayEventsExposer* events = manager ? manager->GetGameplayEventsExposer() : nullptr) {
    playerScored_ = events->PlayerScored.Subscribe([this](const PlayerScoredGoalEvent& goal) { OnGoal(goal); });
  }
  SendMessage(kDescriptionStringId);
  InitializeMarker(targetScore);
}

void View::InitializeMarker(int32_t targetScore) {
  const std::string objective = LocalizedObjective(_onboarding, kObjectiveStringId, targetScore);
  if (_scoreMarker) _scoreMarker->Initialize(targetScore, objective);
}

void View::IncrementScore() {
  if (_scoreMarker) _scoreMarker->IncrementScore();
}

void View::SendMessage(const std::string& message) {
  if (_onboardingMessage) _onboardingMessage->Initialize(Localized(_onboarding, message));
}

void View::OnGoal(const PlayerScoredGoalEvent& goal) {
  const float length = goal.ShootMetrics.length;
  const float time = goal.ShootMetrics.time;
  // The flags stay set for the view's lifetime and are updated before the hints are chosen, so a
  // goal can satisfy its own hint. A first goal of length 1.2 asks for a shorter swipe and one of
  // 0.3 for a longer one. At 0.7 it counts as short and gets neither, and can at most be told to
  // swipe faster.
  if (length >= 1.0f) {
    _longSwipeDone = true;
  } else {
    _shortSwipeDone = true;
  }
  if (time <= 0.5f) _fastSwipeDone = true;
  if (length >= 0.5f && !_shortSwipeDone) {
    SendMessage(kShortSwipeStringId);
  } else if (length < 0.5f && !_longSwipeDone) {
    SendMessage(kLongSwipeStringId);
  } else if (time >= 0.5f && !_fastSwipeDone) {
    SendMessage(kFastSwipeStringId);
  }
}

float FastSlowSwipeOnboardingStep::GetKickHorizontalVelocity(const tuning::CheatsMenu& cheats, float swipeLength,
                                                             float swipeDuration) {
  // Range over flight time is the horizontal speed. The cosine in speed cancels with the one in
  // the return value, so gravity changes the angle but not the result beyond rounding: a range of
  // 20 in 0.8 s gives 25.
  const float range = cheats.ModeD_KL() * swipeLength;
  const float flightTime = cheats.ModeD_KT() * swipeDuration;
  // A swipe without length or duration launches nothing forwards.
  if (range <= 0.0f || flightTime <= 0.0f) return 0.0f;
  const float theta = std::atan(std::fabs(cheats.BallGravity()) * flightTime * flightTime / (2.0f * range));
  const float speed = range / (flightTime * std::cos(theta));
  return std::cos(theta) * speed;
}

void FastSlowSwipeOnboardingStep::Initialize(Onboarding& onboarding) {
  OnboardingStep::Initialize(onboarding);
  DisplayView<View>();
  _view = GetView<View>();
  simulation::OnboardingStepSettings::Builder builder = ShootingSettings();
  if (simulation::KestrumManager* manager = Manager()) {
    builder.BotBehaviour(std::make_shared<BotAIOnboardingBehaviour>(*manager));
  } else {
    builder.IdleBot();
  }
  SetSettings(builder.Build());
  // The view is started once the settings are in place, and shooting begins last, when the markers
  // and the title are up.
  if (_view) _view->StartStep(kTargetScore);
  StartShooting();
}

void FastSlowSwipeOnboardingStep::OnShot(const PlayerShotCompleteEvent& shot) {
  simulation::KestrumManager* manager = Manager();
  if (!manager) return;
  const float v = GetKickHorizontalVelocity(manager->Cheats(), shot.ShootMetrics.length, shot.ShootMetrics.time);
  // Shots count whether or not they score, and both flags last for the whole step. A speed of
  // exactly 22 sets neither.
  if (v > kFastShotVelocity) _fastShotDone = true;
  if (v < kFastShotVelocity) _slowShotDone = true;
}

void FastSlowSwipeOnboardingStep::OnGoal(const PlayerScoredGoalEvent& /*goal*/) {
  // The count stops at the target and the markers with it, yet later goals still reach the checks
  // below, which lets the step finish after a late fast shot.
  if (_goalsScored < _goalsRequired) {
    ++_goalsScored;
    if (_view) _view->IncrementScore();
  }
  if (!HasReachedTargetScore()) return;
  if (_fastShotDone) {
    FinishStep();
  } else if (_view) {
    _view->SendMessage(_slowShotDone ? kSwipeFasterStringId : kSwipeSlowerStringId);
  }
}

}  // namespace front_end
