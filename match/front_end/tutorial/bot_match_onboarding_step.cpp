/*
 * Runs a scored match as a tutorial step. Initialize shows the view, builds the settings, starts
 * the match and subscribes to the gameplay events; from then on goals drive the finish, while
 * UpdateStep only times the marker. OnStepFinished drops the subscriptions and reports the counts
 * gathered in _stats.
 */
#include "match/front_end/tutorial/bot_match_onboarding_step.h"

#include <memory>

#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/bot_ai.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/kestrum_manager.h"
#include "platform/engine/world.h"

namespace front_end {

using simulation::KestrumManager;

void BotMatchOnboardingStepView::OnClickSkipTutorial() {
  if (!_onboarding) return;
  if (OnboardingStep* step = _onboarding->CurrentStep()) step->FinishStep();
}

void BotMatchOnboardingStepView::ShowMarker(engine::Vector3 position) {
  engine::GameObject* marker = GetWorld().Instantiate(_tapToMoveMarker);
  // The template name is data, so a wrong one is logged and the step goes on without a marker.
  if (!marker) {
    GetWorld().GetConsole().LogError("Tap-to-move marker template '" + _tapToMoveMarker + "' builds nothing");
    return;
  }
  marker->GetTransform().SetPosition(position);
  marker->GetTransform().SetRotation(engine::Quaternion::Identity());
  _markerInstance = marker;
}

// Does nothing when no marker was shown or it is already gone, so the first move can call it
// regardless.
void BotMatchOnboardingStepView::DestroyMarker() {
  if (engine::GameObject* marker = _markerInstance.Get()) GetWorld().Destroy(marker);
  _markerInstance.Reset();
}

void BotMatchOnboardingStep::Initialize(Onboarding& onboarding) {
  OnboardingStep::Initialize(onboarding);
  DisplayView<BotMatchOnboardingStepView>();
  KestrumManager* manager = Manager();
  simulation::OnboardingStepSettings::Builder builder;
  if (manager) {
    const simulation::BotLevel* level = manager->GetBotLevel(tuning::BotDifficulty::Onboarding);
    if (level) {
      // Dereferences player1 and ball, so both must be set on the manager before this step is
      // initialised.
      builder.BotBehaviour(
          std::make_shared<simulation::BotAIBehaviour1>(*manager, *manager->player1, *manager->ball, *level));
    } else {
      // A bot list without the onboarding level: the bot stands still rather than fail.
      manager->GetWorld().GetConsole().LogError("No onboarding bot level; the tutorial bot stays idle");
      builder.IdleBot();
    }
  }
  builder.EndlessMatch()
      .ShowScorePanel()
      .ShowStaminaBars()
      .CheckForGoalOrOut()
      .CheckForBallStuck()
      .EnablePlayerInput()
      .ShowCelebrationOnGoal()
      .ShowMovementController(onboarding.RuntimeConfiguration().RemoteConfig()->Gameplay().UseJoystick());
  SetSettings(builder.Build());
  // Without a manager the step has its settings but no events, and _view stays null.
  if (!manager) return;

  // Scores left by earlier play are cleared before the kick-off, since the cap on score1 below
  // works on the manager's own value.
  manager->score0 = 0;
  manager->score1 = 0;
  manager->KickStart1();
  if (simulation::GameplayEventsExposer* events = Events()) {
    playerShot_ = events->PlayerShot.Subscribe([this](const simulation::PlayerShotCompleteEvent& shot) {
      KestrumManager* m = Manager();
      // Shots from other players are not counted.
      if (m && shot.Source == m->LocalPlayer()) ++_stats.PlayerShots;
    });
    // The statistics first, then the score, which may finish the step.
    scoredStatistics_ = events->PlayerScored.Subscribe([this](const simulation::PlayerScoredGoalEvent& goal) {
      KestrumManager* m = Manager();
      if (!m) return;
      ++(goal.Source == m->LocalPlayer() ? _stats.BotGoals : _stats.PlayerGoals);
    });
    scoredScore_ = events->PlayerScored.Subscribe([this](const simulation::PlayerScoredGoalEvent& goal) {
      KestrumManager* m = Manager();
      if (!m) return;
      if (goal.Source == m->player1) {
        // The finish depends on this counter of the step, not on the manager's score.
        ++_currentPlayerScore;
        CheckConditionAndFinishStep();
      } else if (m->score1 >= _maxBotScore) {
        // A score1 of 3 is written back to 2; lower values are left alone.
        m->score1 = _maxBotScore;
      }
    });
    applicationQuit_ = events->ApplicationQuit.Subscribe([this] { SendStatistics(); });
    playerMoved_ = events->PlayerMoved.Subscribe([this](simulation::Player& moved) {
      KestrumManager* m = Manager();
      // Only the first move of player0 matters. If it comes before the marker is due, _playerMoved
      // keeps the marker from showing at all.
      if (_playerMoved || !m || &moved != m->player0) return;
      _playerMoved = true;
      if (_view) _view->DestroyMarker();
    });
  }
  // Start of the duration in the statistics. It is game time, whereas the marker's delay adds up
  // fixed steps.
  _stats.MatchStart = manager->GetWorld().GetTime().GameTime();
  _view = GetView<BotMatchOnboardingStepView>();
}

void BotMatchOnboardingStep::CheckConditionAndFinishStep() {
  if (DidFinishStep()) FinishStep();
}

bool BotMatchOnboardingStep::ShouldShowMarker() const {
  return !_markerShown && !_playerMoved && _timeElapsed >= _timeToShowMarker;
}

void BotMatchOnboardingStep::UpdateStep() {
  KestrumManager* manager = Manager();
  if (!manager) return;
  _timeElapsed += manager->GetWorld().GetTime().FixedDeltaTime();
  if (!ShouldShowMarker()) return;
  // Set before the attempt, so a template that builds nothing is logged once and not on each
  // following step.
  _markerShown = true;
  if (_view) _view->ShowMarker(kMarkerPosition);
}

void BotMatchOnboardingStep::OnStepFinished() {
  // Once these are dropped, later goals, moves or an application quit no longer reach this step,
  // so the counts sent below are final.
  playerShot_.Reset();
  scoredStatistics_.Reset();
  scoredScore_.Reset();
  applicationQuit_.Reset();
  playerMoved_.Reset();
  SendStatistics();
}

void BotMatchOnboardingStep::SendStatistics() {
  KestrumManager* manager = Manager();
  simulation::AnalyticsEventSender* sender = Analytics();
  if (!manager || !sender) return;
  // Whole seconds, with the fraction cut off: a start at 12.5 and an end at 75.25 give 62.
  const auto duration = static_cast<int32_t>(manager->GetWorld().GetTime().GameTime() - _stats.MatchStart);
  // The step can also end by the skip button or report on quitting, so the score decides the
  // event: 2 goals send the not-completed one, 3 the other.
  if (_currentPlayerScore < _targetPlayerScore) {
    sender->SendOnboardingBotMatchNotCompletedStatistics(_stats.PlayerShots, _stats.PlayerGoals, _stats.BotGoals,
                                                         duration);
  } else {
    sender->SendOnboardingBotMatchStatistics(_stats.PlayerShots, _stats.PlayerGoals, _stats.BotGoals, duration);
  }
}

}  // namespace front_end
