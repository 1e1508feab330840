/*
 * Runs the dive lesson as a small state machine driven by two sources. Simulation events call the
 * handlers subscribed in Initialize, which mostly just record a new state, while UpdateStep counts
 * saves, runs the timer and starts the next turn or ends the step. One _timer serves in turn as
 * save window, pause after a save and delay before finishing, so its meaning depends on
 * _currentState. The view holds no rules of the lesson apart from its own opening delay, and its
 * GameplayUIShown event is what sets the bot going.
 */
#include "match/front_end/tutorial/dive_mechanic_onboarding_step.h"

#include "match/front_end/tutorial/onboarding_widgets.h"
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"
#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/ball.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace front_end {

using simulation::KestrumManager;
using View = DiveMechanicOnboardingStepView;

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// The setup below runs once at most: calls before Setup are ignored, and activated_ keeps a later
// re-enable from hiding UI that is already in use.
void View::OnEnable() {
  // Scene objects set after the component was added count for the first
  // activation, not the one inside AddComponent.
  if (activated_ || !configured_) return;
  activated_ = true;
  SetActive(objects_.gameplayUI, false);
  SetActive(objects_.phoneOverlay, false);
  SetActive(objects_.gameplayLeftToRightSwipeAnimation, false);
  SetActive(objects_.gameplayRightToLeftSwipeAnimation, false);
  SetActive(objects_.guideDefenseLeftToRightSwipeAnimation, false);
  SetActive(objects_.guideDefenseRightToLeftSwipeAnimation, false);
}

// The timer keeps falling below zero and is not clamped; ShowGameplayUI just tests its sign.
void View::Update() { _timerInSeconds -= GetWorld().GetTime().DeltaTime(); }

void View::InitializeMarker(int32_t targetScore) {
  const std::string objective = LocalizedObjective(_onboarding, kObjectiveStringId, targetScore);
  if (objects_.scoreMarkerGroupView) objects_.scoreMarkerGroupView->Initialize(targetScore, objective);
}

void View::ShowPhoneOverlayUI() {
  SetActive(objects_.gameplayUI, false);
  SetActive(objects_.phoneOverlay, true);
}

void View::ShowGameplayUI() {
  // An early tap is dropped, not queued, so the player has to tap again once the delay has passed.
  if (_timerInSeconds > 0.0f) return;
  SetActive(objects_.gameplayUI, true);
  SetActive(objects_.phoneOverlay, false);
  // Raised after the objects are switched, so listeners find the gameplay UI already showing. The
  // step's listener enables the bot here.
  GameplayUIShown.Raise();
}

void View::ShowGuideDefenseUI() { SetActive(objects_.guideDefenseUI, true); }

void View::HideGuideDefenseUI() {
  SetActive(objects_.guideDefenseUI, false);
  SetActive(objects_.gameplayUIHorizontalSwipeAnim, true);
}

void View::SetSwipeAnimationDirection(float direction) {
  // Exactly 0 counts as right-to-left. Each call sets both members of each pair, so two opposite
  // arrows are not left active together.
  const bool leftToRight = direction > 0.0f;
  SetActive(objects_.gameplayLeftToRightSwipeAnimation, leftToRight);
  SetActive(objects_.guideDefenseLeftToRightSwipeAnimation, leftToRight);
  SetActive(objects_.gameplayRightToLeftSwipeAnimation, !leftToRight);
  SetActive(objects_.guideDefenseRightToLeftSwipeAnimation, !leftToRight);
}

void View::IncrementScore() {
  if (objects_.scoreMarkerGroupView) objects_.scoreMarkerGroupView->IncrementScore();
}

void DiveMechanicOnboardingStep::Initialize(Onboarding& onboarding) {
  OnboardingStep::Initialize(onboarding);
  DisplayView<View>();
  _view = GetView<View>();
  KestrumManager* manager = Manager();
  // The bot is shared between the step and the settings built below: the step keeps its own
  // pointer so that it can enable the bot and listen to it later.
  if (manager) _botAI = std::make_shared<DiveMechanicOnboardingBotAI>(*manager);
  simulation::OnboardingStepSettings::Builder builder;
  if (_botAI) {
    builder.BotBehaviour(_botAI);
  } else {
    builder.IdleBot();
  }
  // Defence starts out disabled as well; UpdateStep lifts that block when the first shot reaches
  // the trigger depth.
  SetSettings(builder.ReturnBallToBotAfterGoalOrOut()
                  .ForceOutOnBallPossession()
                  .EndlessMatch()
                  .BotStartWithBall()
                  .EnablePlayerInput()
                  .DisableShooting()
                  .DisableMovement()
                  .DisableDefense()
                  .DisableJump()
                  .Build());
  if (_view) {
    _view->InitializeMarker(kCorrectDefensesRequired);
    _view->ShowPhoneOverlayUI();
    // Until this fires the step leaves the bot's Enabled flag alone, so the match can already be
    // running behind the phone card.
    gameplayUIShown_ = _view->GameplayUIShown.Subscribe([this] {
      if (_botAI) _botAI->Enabled = true;
    });
  }
  _currentState = State::WaitingForBotShot;
  if (simulation::GameplayEventsExposer* events = Events()) {
    playerFetched_ = events->PlayerFetched.Subscribe([this](simulation::Player& player) { OnSave(player); });
    playerPalmed_ = events->PlayerPalmed.Subscribe([this](simulation::Player& player) { OnSave(player); });
    playerShot_ = events->PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& shot) {
      // The manager is fetched again at each shot, and shots by anyone other than player1 are left
      // out.
      KestrumManager* m = Manager();
      if (m && shot.Source == m->player1) OnBotShot();
    });
    afterReset_ = events->AfterReset.Subscribe([this] { RelocateBot(); });
    playerDashed_ = events->PlayerDashed.Subscribe([this](simulation::Player&) { EndFirstDefense(); });
  }
  if (_botAI) {
    shotDirectionChanged_ = _botAI->ShotDirectionChanged.Subscribe([this](float direction) {
      if (_view) _view->SetSwipeAnimationDirection(direction);
    });
  }
}

// Without a manager the default pitch's depth applies.
float DiveMechanicOnboardingStep::DefenseTrigger() const {
  KestrumManager* manager = Manager();
  const bool reduced = manager && manager->Configuration().RemoteConfig()->Gameplay().Onboarding().ReducedArenaSize();
  return reduced ? kBallDefenseTriggerInReducedArena : kBallDefenseTriggerInDefaultArena;
}

void DiveMechanicOnboardingStep::OnBotShot() {
  // Sent before the counters move on, so the figures describe the turns already over. At the third
  // shot after two saves it reports 2 shots and 2 defences; the first shot has nothing to report.
  if (_amountBotShots > 0) {
    if (simulation::AnalyticsEventSender* sender = Analytics()) {
      sender->SendDiveOnboardingStatistics(_amountBotShots, _timesDefendedCorrectly);
    }
  }
  ++_amountBotShots;
  _currentState = State::WaitingForPlayerDefense;
  // The save window is loaded now, but UpdateStep does not count it down while _isFirstDefense
  // holds.
  _timer = kTeleportBallToBotCooldown;
}

void DiveMechanicOnboardingStep::OnSave(simulation::Player& player) {
  KestrumManager* manager = Manager();
  if (!manager || &player != manager->player0 || _currentState != State::WaitingForPlayerDefense) return;
  // Only the state changes here; the score goes up in the next UpdateStep. A second catch of the
  // same shot then fails the state test above and is not counted.
  _currentState = State::PlayerSuccessfullyDefended;
  // A catch before any dive would leave the timer still for good, and the
  // step waiting for the next turn forever.
  EndFirstDefense();
}

void DiveMechanicOnboardingStep::EndFirstDefense() {
  // Later dives raise the same event, so this flag turns them into no-ops.
  if (!_isFirstDefense) return;
  if (_view) _view->HideGuideDefenseUI();
  if (KestrumManager* manager = Manager(); manager && manager->ball) manager->ball->RestartMovement();
  // Clearing the flag both starts the timer and closes the freezing branch of UpdateStep. Were it
  // left set, the next update would stop the ball again.
  _isFirstDefense = false;
}

void DiveMechanicOnboardingStep::UpdateStep() {
  KestrumManager* manager = Manager();
  if (!manager) return;
  if (!_isFirstDefense) {
    // One fixed step is taken off per call, so the method has to run once per simulation step for
    // the seconds to be right.
    _timer -= manager->GetWorld().GetTime().FixedDeltaTime();
  } else if (manager->ball && manager->ball->Position().z < DefenseTrigger()) {
    // Repeated on each update until the first defence ends, which keeps the ball held for as long
    // as the player hesitates.
    if (_view) _view->ShowGuideDefenseUI();
    manager->ball->FreezeMovement();
    manager->DisableDefense = false;
  }

  if (_currentState == State::PlayerSuccessfullyDefended) {
    if (_view) _view->IncrementScore();
    _currentState = State::WaitingForResetAfterSuccessfulDefense;
    ++_timesDefendedCorrectly;
    // Replaces what was left of the save window with the 1.5 s pause. The third save skips this,
    // as the completion branch below loads its own delay in the same update.
    if (_timesDefendedCorrectly < kCorrectDefensesRequired) _timer = kWaitBeforeResettingAfterSuccessfulDefense;
  }
  if (_currentState == State::WaitingForResetAfterSuccessfulDefense && _timer < 0.0f) NewTurn();
  if (_currentState != State::CompletedStep) {
    if (_timesDefendedCorrectly < kCorrectDefensesRequired) {
      // The window ran out without a save: the turn starts over and the score stays as it was.
      if (_currentState == State::WaitingForPlayerDefense && _timer < 0.0f) NewTurn();
      return;
    }
    _currentState = State::CompletedStep;
    // Freshly loaded, so the test below fails in this update and the step ends on a later one,
    // about 1.5 s on.
    _timer = kDelayBeforeSwitchingSteps;
  }
  if (_timer < 0.0f) FinishStep();
}

void DiveMechanicOnboardingStep::NewTurn() {
  _currentState = State::WaitingForBotShot;
  if (KestrumManager* manager = Manager()) manager->KickStart0();
  RelocateBot();
}

void DiveMechanicOnboardingStep::RelocateBot() {
  KestrumManager* manager = Manager();
  simulation::Player* bot = manager ? manager->player1 : nullptr;
  if (!bot) return;
  // The bot is put back after a reset as well as after a new turn, because shooting from a fixed
  // depth keeps the turns alike.
  bot->ForcePosition(simulation::GameplayUtils::GetPositionInFieldFromDepthRatio(*bot, kBotDepthRatio));
}

void DiveMechanicOnboardingStep::OnStepFinished() {
  // The handlers capture this step, so they are released before the closing event goes out and
  // cannot change the state of a finished step.
  playerFetched_.Reset();
  playerShot_.Reset();
  playerPalmed_.Reset();
  afterReset_.Reset();
  playerDashed_.Reset();
  gameplayUIShown_.Reset();
  shotDirectionChanged_.Reset();
  SendEvent("OnboardingLearnToDefend");
}

}  // namespace front_end
