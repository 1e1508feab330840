/*
 * Runs one match from setup to its reported end: builds the two players, the ball and their
 * helpers, then advances clock, bot, HUD and shot triggers on each fixed step. Initialize has to
 * come first, since the other methods use the pointers it fills. Goals and outs enter through
 * ApplyGoal, which schedules or directly makes a restart, and ResetObjects puts everything back in
 * place. The end is reached from ResetObjects on score or from TryForceMatchEnd on time or
 * forfeit, and both go through SendEndMatch. The flag _matchEnded then stops the fixed step and
 * keeps the players frozen.
 */
#include "match/simulation/kestrum_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "match/front_end/presentation/gameplay_button.h"
#include "match/front_end/presentation/spring_bones.h"
#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/ball.h"
#include "match/simulation/barrier.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/netcode/prototype_link_client.h"
#include "match/simulation/player.h"
#include "match/simulation/power_up.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

using engine::Vector3;

// Fold errors of outgoing messages go to the world's console.
class ConsoleLog final : public netcode::ILog {
 public:
  explicit ConsoleLog(engine::Console& console) : console_(console) {}
  void Write(netcode::LogLevel level, std::string_view text) override {
    // Levels other than error and warning are written as plain log lines.
    const engine::LogType type = level == netcode::LogLevel::kError     ? engine::LogType::kError
                                 : level == netcode::LogLevel::kWarning ? engine::LogType::kWarning
                                                                        : engine::LogType::kLog;
    console_.Write(type, std::string(text));
  }

 private:
  engine::Console& console_;
};

// Stands in when the gameplay set has no input module, so the events exposer can take a reference
// in every case. Being at namespace scope, it outlives any manager that refers to it.
const NullSoccerInputModule kNoInput;

// Buttons are optional in the gameplay set; a null one is skipped here and in the two helpers
// below.
void PlaceButton(front_end::GameplayButton* button, Vector3 position) {
  if (button) button->GetTransform().SetPosition(position);
}

void ScaleButton(front_end::GameplayButton* button, float scale) {
  if (button) button->GetTransform().SetLocalScale({scale, scale, scale});
}

// Shown unless `hidden`, then placed at `fraction` of the canvas and scaled.
void ShowButton(engine::World& world, front_end::GameplayButton* button, bool hidden, Vector3 fraction, float scale) {
  if (!button) return;
  // A hidden button is still placed and scaled, so that switching it on later needs no second
  // layout.
  button->GetGameObject().SetActive(!hidden);
  PlaceButton(button, tuning::UIUtilsOf(world).TransformScreenCoordinates(fraction));
  ScaleButton(button, scale);
}

// The bot's watch reads milliseconds of the match's real time.
class StopwatchDeviceClock final : public core::IDeviceClock {
 public:
  explicit StopwatchDeviceClock(engine::Stopwatch::Clock clock) : clock_(std::move(clock)) {}
  // The wrapped clock counts microseconds, and the division drops the remainder: 1,500,999 becomes
  // 1500.
  int64_t UtcMilliseconds() const override { return clock_() / 1000; }

 private:
  engine::Stopwatch::Clock clock_;
};

}  // namespace

KestrumManager::KestrumManager() = default;
KestrumManager::~KestrumManager() = default;

tuning::CheatsMenu& KestrumManager::Cheats() const { return tuning::CheatsMenuOf(GetWorld()); }

void KestrumManager::Initialize(gameplay_data::Team localTeam, const Gameplay& gameplay, physics::Collider* goal0,
                                physics::Collider* goal1, const DynamicGameplay& dynamicGameplay, bool singlePlayer,
                                MatchContext& matchContext, std::shared_ptr<MatchDataWrapper> matchDataWrapper,
                                const core::IRuntimeConfiguration& runtimeConfiguration) {
  // Only the two playing sides are accepted, because the rest of the class treats anything other
  // than A as B.
  assert(localTeam == gameplay_data::Team::A || localTeam == gameplay_data::Team::B);
  assert(matchDataWrapper);
  tuning::CheatsMenu& cheats = Cheats();
  isBotMatch_ = singlePlayer;
  // Configuration and match context are kept by address, so both must outlive the manager's use of
  // them. The match data is shared.
  configuration_ = &runtimeConfiguration;
  matchData_ = std::move(matchDataWrapper);
  matchContext_ = &matchContext;
  GameplayUtils::Initialize(*this);
  _dynamicGameplay = dynamicGameplay;
  _matchEnded = false;
  // Counted in seconds and taken down by FixedUpdate, even when the clock is not shown.
  remainingTime = static_cast<float>(cheats.MatchDuration());
  if (gameplay.clock) gameplay.clock->GetGameObject().SetActive(cheats.UseMatchDuration());
  for (front_end::GameplayStaminaView* bar : {gameplay.playerIndividualTimeView, gameplay.opponentIndividualTimeView}) {
    if (bar) bar->GetGameObject().SetActive(cheats.UseIndividualDuration());
  }
  _localTeam = localTeam;
  isSinglePlayer_ = singlePlayer;
  // Gives the id that ResetObjects compares with a ball owner of 0 or 1.
  _localPlayerId = static_cast<uint8_t>(static_cast<uint8_t>(localTeam) - 1);
  _gameplay = gameplay;
  // Needs _gameplay, which was stored just above, to reach the buttons and the joystick.
  SetUpControls();

  // All three entities exist before any is initialized, so each Initialize can reach the others
  // through the manager. Create throws on a template that fails, so none of these is null
  // afterwards.
  player0 = Create<Player>(_gameplay.playerTemplate);
  player1 = Create<Player>(_gameplay.playerTemplate);
  ball = Create<Ball>(_gameplay.ballTemplate);

  // The override changes the match data, so it has to run before the players take their stats from
  // it below.
  if (cheats.OverrideGameplayStats()) {
    GameplayUtils::OverrideGameplayStatsForLocalPlayer(
        GetWorld(), *matchData_,
        SoccerGameplayStats(cheats.StaminaStatOverride(), cheats.CurveStatOverride(), cheats.AgilityStatOverride(),
                            cheats.AttackStatOverride(), cheats.DefenseStatOverride(), cheats.DiveStatOverride()));
  }
  player0->Initialize(*this, matchData_->MatchData().Player1().Stats());
  player1->Initialize(*this, matchData_->MatchData().Player2().Stats());
  ball->Initialize(*this, matchContext);
  _goal0 = goal0;
  _goal1 = goal1;

  DrawRandomStartingPlayer();
  if (cameraman_) cameraman_->SetState(_localTeam == gameplay_data::Team::A ? "Player0" : "Player1");

  // Comes after the entities because the bot is built on references to player1 and the ball.
  CreateBot();
  events_ = std::make_unique<GameplayEventsExposer>(
      *this, _gameplay.soccerInputModule ? *_gameplay.soccerInputModule : kNoInput);
  CreateShotMechanics();
  // After the bot, which a step's own bot replaces, and before the barriers, power-ups and hint are considered.
  if (_onboarding && !_onboarding->Completed()) {
    // Subscribed before the onboarding is initialized, so a step change raised during that call is
    // already handled. The current step is then applied by hand below, for the case where no
    // change was raised.
    onboardingStep_ = _onboarding->OnStepChange().Subscribe(
        [this](IOnboardingStep& step) { UpdateOnboardingSettings(step.Settings()); });
    onboardingCompleted_ = _onboarding->OnOnboardingCompleted().Subscribe([this] { ResetOnboardingSettings(); });
    _onboarding->Initialize(*this);
    if (IOnboardingStep* step = _onboarding->CurrentStep()) UpdateOnboardingSettings(step->Settings());
  }
  // Read once, so barriers, power-ups and the hint are decided on the same answer.
  const bool finished = PlayerFinishedTutorial();
  const auto& remote = configuration_->RemoteConfig()->Gameplay();
  // A sandbox gets barriers whatever the remote configuration says; other matches need both a
  // finished tutorial and the remote switch. Power-ups follow the same pattern.
  if (IsSandbox() || (finished && remote.Barriers().UseBarriers())) SpawnBarriers();
  if (IsSandbox() || (finished && remote.PowerUps().Enabled())) StartPowerUps();
  // The hint is for a player who has no onboarding left to run and yet has not finished the
  // tutorial. Without a tutorial callback the player counts as finished and gets no hint.
  if ((!_onboarding || _onboarding->Completed()) && !finished && !_gameplay.tapToMoveMarkerTemplate.empty()) {
    tapToMoveHint_ = std::make_unique<front_end::TapToMoveHint>();
    tapToMoveHint_->Initialize(_gameplay.tapToMoveMarkerTemplate, GetWorld(), *this);
  }
}

// ---- On-screen controls.

void KestrumManager::SetUpControls() {
  tuning::CheatsMenu& cheats = Cheats();
  // Must run before the buttons are placed, since TransformScreenCoordinates turns fractions into
  // positions using the canvas size set here.
  UpdateCanvasDimension();
  cheats.InjectHooks(*this);
  // Remembered so that OnDestroy removes the hooks only if they were injected.
  controlHooks_ = true;
  if (_gameplay.joystick) _gameplay.joystick->SetScale({cheats.JoystickScale(), cheats.JoystickScale()});
  if (_gameplay.joystickObject) _gameplay.joystickObject->SetActive(cheats.UseJoystick());
  const tuning::UIUtils& canvas = tuning::UIUtilsOf(GetWorld());
  SetJumpButtonHidden(true);
  // Replaces the place that SetJumpButtonHidden has just given the button from JumpButtonX and
  // JumpButtonY. The preference position wins because it is set last; the dash button below works
  // the same way.
  SetJumpButtonPosition(canvas.TransformScreenCoordinates(cheats.Preferences().JumpButtonPosition()));
  SetJumpButtonScale(cheats.JumpButtonScale());
  SetDashButtonHidden(cheats.DashSwipe());
  SetDashButtonPosition(canvas.TransformScreenCoordinates(cheats.Preferences().DashButtonPosition()));
  SetDashButtonScale(cheats.DashButtonScale());
  SetNewInputMode(cheats.CurrentInputMode());
  SetTrajectoryPreviewOn(cheats.TrajectoryPreview());
}

void KestrumManager::UpdateCanvasDimension() {
  const engine::DeviceOrientation orientation = GetWorld().GetScreen().Orientation();
  if (const ui::CanvasScaler* scaler = _gameplay.rootScaler) {
    engine::Vector2 size = scaler->ReferenceResolution();
    // The reference resolution is taken as portrait, so its sides are swapped in landscape: 1080
    // by 1920 becomes 1920 by 1080.
    if (orientation == engine::DeviceOrientation::kLandscapeLeft ||
        orientation == engine::DeviceOrientation::kLandscapeRight) {
      std::swap(size.x, size.y);
    }
    tuning::UIUtilsOf(GetWorld()).SetCanvasDimension(size.x, size.y, scaler->GetTransform().LocalScale().x);
  }
  // Stored even without a scaler; otherwise UpdateCanvasDimensionIfNeeded would see a change on
  // each step and repeat the work.
  _deviceOrientation = orientation;
}

void KestrumManager::UpdateCanvasDimensionIfNeeded() {
  // Runs on every fixed step, so it leaves at once while the orientation is unchanged.
  if (GetWorld().GetScreen().Orientation() == _deviceOrientation) return;
  UpdateCanvasDimension();
  // The buttons' places are fractions of the canvas.
  const tuning::CheatsMenu& cheats = Cheats();
  const tuning::UIUtils& canvas = tuning::UIUtilsOf(GetWorld());
  SetJumpButtonPosition(canvas.TransformScreenCoordinates(cheats.Preferences().JumpButtonPosition()));
  SetDashButtonPosition(canvas.TransformScreenCoordinates(cheats.Preferences().DashButtonPosition()));
}

void KestrumManager::SetJumpButtonHidden(bool hidden) {
  const tuning::CheatsMenu& cheats = Cheats();
  // Also moves and rescales the button from the cheat values, so a position given earlier through
  // SetJumpButtonPosition is lost and has to be set again after this call.
  ShowButton(GetWorld(), _gameplay.jumpButton, hidden, {cheats.JumpButtonX(), cheats.JumpButtonY(), 0.0f},
             cheats.JumpButtonScale());
}

void KestrumManager::SetJumpButtonPosition(Vector3 position) { PlaceButton(_gameplay.jumpButton, position); }

void KestrumManager::SetJumpButtonScale(float scale) { ScaleButton(_gameplay.jumpButton, scale); }

void KestrumManager::SetDashButtonHidden(bool hidden) {
  const tuning::CheatsMenu& cheats = Cheats();
  ShowButton(GetWorld(), _gameplay.dashButton, hidden, {cheats.DashButtonX(), cheats.DashButtonY(), 0.0f},
             cheats.DashButtonScale());
}

void KestrumManager::SetDashButtonPosition(Vector3 position) { PlaceButton(_gameplay.dashButton, position); }

void KestrumManager::SetDashButtonScale(float scale) { ScaleButton(_gameplay.dashButton, scale); }

void KestrumManager::SetNewInputMode(tuning::NewInputPresets presets) {
  if (_gameplay.adapter) _gameplay.adapter->SetNewInputMode(presets);
}

void KestrumManager::SetTrajectoryPreviewOn(bool isOn) {
  if (_gameplay.togglePreviewTrajectory) _gameplay.togglePreviewTrajectory->SetIsOn(isOn);
}

engine::Stopwatch::Clock KestrumManager::RealTimeClock() {
  // An injected clock takes precedence and must count microseconds as well, because
  // StopwatchDeviceClock divides by 1000.
  if (realTimeClock_) return realTimeClock_;
  engine::World& world = GetWorld();
  // Uses unscaled time, so slowing or pausing the game's time scale does not slow the readers of
  // this clock. Seconds become whole microseconds: 2.5 gives 2,500,000. The world is captured by
  // reference and must outlive the returned function.
  return [&world] { return std::llround(world.GetTime().UnscaledTimeAsDouble() * 1e6); };
}

void KestrumManager::StartPowerUps() {
  powerUpManager_ = std::make_unique<PowerUpManager>(RealTimeClock());
  // Falls back to the default configuration when none was supplied.
  powerUpManager_->Initialize(powerUpConfig_ ? *powerUpConfig_ : PowerUpConfig::Default(), *this);
}

Star* KestrumManager::SpawnStar(Player& player, engine::Vector3 position) {
  Star* star = GetWorld().Instantiate<Star>(_gameplay.starTemplate, &GetGameObject());
  // Unlike Create, a template that fails here is logged and answered with null, so the match goes
  // on and callers must check the result.
  if (!star) {
    GetWorld().GetConsole().LogError("Star template '" + _gameplay.starTemplate + "' builds no star");
    return nullptr;
  }
  star->Initialize(*this, position, player);
  return star;
}

void KestrumManager::DestroyStars() {
  // Destroys the whole game object of each star, not just the Star itself.
  for (Star* star : GetWorld().FindObjectsOfType<Star>(true)) GetWorld().Destroy(&star->GetGameObject());
}

const BotLevel* KestrumManager::GetBotLevel(tuning::BotDifficulty difficulty) const {
  return (botManager_ ? *botManager_ : BotManager::Default()).GetBotByLevel(difficulty);
}

// With no callback set, the tutorial counts as finished.
bool KestrumManager::PlayerFinishedTutorial() const { return !hasFinishedTutorial_ || hasFinishedTutorial_(); }

// Picks in order of precedence: a difficulty forced in the cheats menu, then the match's tour for
// players past the tutorial, then the onboarding level. The result can be null, which CreateBot
// handles.
const BotLevel* KestrumManager::ChooseBotLevel() const {
  const BotManager& bots = botManager_ ? *botManager_ : BotManager::Default();
  const tuning::BotDifficulty debug = Cheats().BotDifficulty();
  if (debug != tuning::BotDifficulty::None) return bots.GetBotByLevel(debug);
  if (PlayerFinishedTutorial()) return bots.GetBotByTour(matchData_->LegacyMatchData().TourId);
  return bots.GetBotByLevel(tuning::BotDifficulty::Onboarding);
}

void KestrumManager::CreateBot() {
  if (!isSinglePlayer_) {
    // Two-player matches get a bot that does nothing rather than a null pointer, because
    // FixedUpdate calls UpdateAI without a check.
    bot_ = std::make_shared<NullBotAI>();
    return;
  }
  const BotLevel* level = ChooseBotLevel();
  if (level == nullptr) {
    // Every look-up needs a level: a match whose tour has none gets a mid one.
    GetWorld().GetConsole().LogError("No bot level for tour \"" + matchData_->LegacyMatchData().TourId +
                                     "\"; using the default level");
    level = &FallbackBotLevel();
  }
  // The bot plays player1. Its device clock wraps the same source as the power-ups' clock, so an
  // injected clock drives both.
  bot_ = std::make_shared<BotAIBehaviour1>(*this, *player1, *ball, *level,
                                           std::make_shared<StopwatchDeviceClock>(RealTimeClock()));
}

const BotLevel& KestrumManager::FallbackBotLevel() {
  // Built once on first use and kept for the whole run, so the address CreateBot takes stays
  // valid. It copies the default manager's NormalLow level, or uses the written-out numbers if
  // that level is absent too.
  static const BotLevel fallback = [] {
    const BotLevel* shipped = BotManager::Default().GetBotByLevel(tuning::BotDifficulty::NormalLow);
    return shipped ? *shipped : BotLevel{{0.4f, 0.55f, 0.35f, 0.5f, 0.4f, 2.0f, 0.5f, 1.2f, 0.4f}, {}};
  }();
  return fallback;
}

// Builds an entity or throws, so callers can dereference the result without a check.
template <class T>
T* KestrumManager::Create(const std::string& templateName) {
  T* entity = GetWorld().Instantiate<T>(templateName, &GetGameObject());
  if (!entity) throw std::logic_error("template '" + templateName + "' builds no match entity");
  return entity;
}

void KestrumManager::SpawnBarriers() {
  const auto& config = configuration_->RemoteConfig()->Gameplay().Barriers();
  engine::Console& console = GetWorld().GetConsole();
  // The layout is computed from the remote barrier settings and the match seed, not drawn here,
  // and its warnings go to the world's console.
  const std::vector<BarrierSpawn> layout = CalculateBarrierLayout(
      config, matchData_->LegacyMatchData().Seed, [&console](const std::string& text) { console.LogWarning(text); });
  for (const BarrierSpawn& spawn : layout) {
    Barrier* barrier = Create<Barrier>(_gameplay.barrierTemplate);
    // Listed before it is initialized, so code reached from Initialize already finds the barrier
    // among the others.
    barriers.push_back(barrier);
    barrier->Initialize(*this, spawn.placement, spawn.quantity, spawn.rotation, spawn.reflection);
  }
}

void KestrumManager::CreateShotMechanics() {
  // Assigned directly because there is no earlier shot to dispose of; later changes go through
  // SetSpecialPowerShot.
  specialPowerShot_ = std::make_unique<DisabledSpecialPowerShot>(Cheats());
  // Each player gets a separate aggregator, so one player's triggers do not fire for the other.
  auto triggers = [this](Player& player) {
    auto aggregator = std::make_unique<QuickShotTriggerAggregator>();
    aggregator->Add(std::make_unique<CounterAttackQuickShotTrigger>(*ball));
    aggregator->Add(std::make_unique<MoveForwardQuickShotTrigger>(*this, player));
    return aggregator;
  };
  // The triggers come first because the cue and the spreaders below are built on references to
  // them. The imprecision cue in turn needs the local spreader, so it is made last.
  localTriggers_ = triggers(*LocalPlayer());
  opponentTriggers_ = triggers(*OpponentPlayer());
  // Only the local player's triggers and spreader get visual cues.
  quickShotCue_ = std::make_unique<QuickShotVisualCueDisplayer>(*localTriggers_, *LocalPlayer());
  quickShotCue_->QuickShotTint = _gameplay.quickShotCountdownTint;
  localSpreader_ = std::make_unique<ShootPositionSpreader>(*LocalPlayer(), *ball, *matchContext_, *localTriggers_);
  opponentSpreader_ =
      std::make_unique<ShootPositionSpreader>(*OpponentPlayer(), *ball, *matchContext_, *opponentTriggers_);
  imprecisionCue_ =
      std::make_unique<ShootImprecisionVisualCue>(*this, _gameplay.imprecisionCueTemplate, *localSpreader_);
}

void KestrumManager::SetSpecialPowerShot(std::unique_ptr<ISpecialPowerShot> shot) {
  // A null shot is not allowed: SendEndMatch reads the shot's statistics without a check. To
  // switch the feature off, pass a DisabledSpecialPowerShot.
  assert(shot);
  if (specialPowerShot_) specialPowerShot_->Dispose();
  specialPowerShot_ = std::move(shot);
}

void KestrumManager::OnTrajectoryPreviewReachedGround(const TrajectoryPreviewIntersectedGroundEvent& event) {
  // The trajectory, start and move handlers raise their event only if someone has subscribed.
  if (!TrajectoryPreviewIntersectedGround.Empty()) TrajectoryPreviewIntersectedGround.Raise(event);
}

void KestrumManager::OnTrajectoryPreviewReachedGoal(const TrajectoryPreviewIntersectedGoalEvent& event) {
  if (!TrajectoryPreviewIntersectedGoal.Empty()) TrajectoryPreviewIntersectedGoal.Raise(event);
}

void KestrumManager::OnTrajectoryPreviewHidden() {
  if (!TrajectoryPreviewHidden.Empty()) TrajectoryPreviewHidden.Raise();
}

void KestrumManager::OnMatchStart() {
  if (!MatchStarted.Empty()) MatchStarted.Raise();
}

void KestrumManager::OnPlayerMoved(Player& player) {
  if (!PlayerMoved.Empty()) PlayerMoved.Raise(player);
}

void KestrumManager::OnApplicationQuit() { ApplicationQuit.Raise(); }

void KestrumManager::OnDestroy() {
  // The flag is cleared below, so a second call does not remove the hooks again.
  if (controlHooks_) Cheats().RemoveHooks(*this);
  controlHooks_ = false;
  if (imprecisionCue_) imprecisionCue_->CleanUp();
}

void KestrumManager::Dispose() {
  if (specialPowerShot_) specialPowerShot_->Dispose();
  if (powerUpManager_) powerUpManager_->Destroy();
  tapToMoveHint_.reset();
  // From here on SubscribePlayerMoved returns an empty subscription.
  events_.reset();
}

void KestrumManager::SetStateSync(PacketSender sender, netcode::ISyncTarget* target) {
  sender_ = std::move(sender);
  // Held as a plain pointer and not owned; null turns ApplyLocally into a no-op.
  sync_target_ = target;
}

void KestrumManager::SendSync(const netcode::KestrumSync& message, bool echo) {
  // Messages are dropped silently in single-player, while watching and before a sender is set, so
  // callers need not test for these cases.
  if (isSinglePlayer_ || spectator_ || !sender_) return;
  ConsoleLog log(GetWorld().GetConsole());
  const std::optional<std::vector<uint8_t>> folded = netcode::FoldSync(message, log);
  // A message that cannot be folded is not sent.
  if (folded) sender_(*folded, true, echo);
}

void KestrumManager::ApplyLocally(const netcode::KestrumSync& message, uint8_t playerId) {
  if (sync_target_) message.Apply(*sync_target_, playerId, 0);
}

core::Subscription KestrumManager::SubscribePlayerMoved(std::function<void(bool isPlayer0)> handler) {
  if (!events_) return {};
  return events_->PlayerMoved.Subscribe(
      [this, handler = std::move(handler)](Player& moved) { handler(&moved == player0); });
}

void KestrumManager::FixedUpdate() {
  if (_matchEnded) return;
  UpdateCanvasDimensionIfNeeded();
  const float step = GetWorld().GetTime().FixedDeltaTime();
  // Goes on below zero while the score is level, since a draw does not end on time.
  remainingTime -= step;
  if (_gameplay.clock && _gameplay.clock->GetGameObject().ActiveSelf()) {
    // Whole seconds, cut rather than rounded, and not below zero: 59.98 shows 59 and -3.2 shows 0.
    _gameplay.clock->SetText(std::to_string(std::max(0, static_cast<int32_t>(std::trunc(remainingTime)))));
  }
  // An end reported here still lets the rest of this step run.
  TryForceMatchEnd();
  // Needs no null check, because CreateBot and UpdateOnboardingSettings both put a NullBotAI where
  // there is no real bot.
  bot_->UpdateAI();
  if (powerUpManager_) powerUpManager_->UpdateProbability();
  if (tapToMoveHint_) tapToMoveHint_->Update();
  if (_onboarding && !_onboarding->Completed()) {
    if (IOnboardingStep* current = _onboarding->CurrentStep()) current->UpdateStep();
  }
  _hud->UpdateStamina(LocalPlayer()->GetStaminaManagement().Stamina(),
                      OpponentPlayer()->GetStaminaManagement().Stamina());
  if (const tuning::CheatsMenu& cheats = Cheats(); cheats.UseIndividualDuration()) {
    const auto share = [full = static_cast<float>(cheats.IndividualDuration())](const Player& player) {
      // Share of the full individual time left: 15 of 60 seconds gives 0.25. Overspent time is
      // held at 0, but there is no upper limit, so goal bonuses can lift it above 1, as 75 of 60
      // gives 1.25.
      return std::max(0.0f, player.remainingIndividualTime / full);
    };
    if (_gameplay.playerIndividualTimeView) _gameplay.playerIndividualTimeView->SetStamina(share(*LocalPlayer()));
    if (_gameplay.opponentIndividualTimeView) {
      _gameplay.opponentIndividualTimeView->SetStamina(share(*OpponentPlayer()));
    }
  }
  // Triggers advance only while a quick shot is active. Testing one pointer is enough, since
  // CreateShotMechanics makes both aggregators and the cue together.
  if (ball->QuickShotActive && localTriggers_) {
    localTriggers_->Update(step);
    opponentTriggers_->Update(step);
    quickShotCue_->Update(step);
  }
}

void KestrumManager::UpdateOnboardingSettings(const OnboardingStepSettings& settings) {
  player1->GetGameObject().SetActive(settings.BotRequired());
  // Replaces the bot made by CreateBot or by the previous step.
  bot_ = settings.BotBehaviour() ? settings.BotBehaviour() : std::make_shared<NullBotAI>();
  player0->ignorePossessionForceOut = settings.IgnorePossessionForceOut();
  player1->ignorePossessionForceOut = settings.IgnorePossessionForceOut();
  _hud->ConfigureForOnboarding(settings);
  ball->CheckForGoals = settings.CheckForGoalOrOut();
  ball->CheckForBallStuck = settings.CheckForBallStuck();
  ReturnBallToPlayerAfterGoalOrOut = settings.ReturnBallToPlayerAfterGoalOrOut();
  ReturnBallToBotAfterGoalOrOut = settings.ReturnBallToBotAfterGoalOrOut();
  DisableMovement = settings.DisableMovement();
  DisableShooting = settings.DisableShooting();
  DisableJump = settings.DisableJump();
  DisableDefense = settings.DisableDefense();
  const bool showJoystick = settings.ShowMovementController();
  if (_gameplay.joystickObject) _gameplay.joystickObject->SetActive(showJoystick);
  // Clears whatever the joystick held from the previous step before the player uses it again.
  if (showJoystick && _gameplay.joystick) _gameplay.joystick->ForceResetJoystick();
  if (_gameplay.fingerInput) _gameplay.fingerInput->allowMultiTouch = showJoystick;
  // Set before ResetObjects, which compares the score with the goal limit and would otherwise
  // judge this step by the previous step's limit.
  Cheats().SetGoals(settings.ScoreToFinishMatch());
  ResetObjects(true, true, settings.BotStartWithBall() ? 1 : 0);
  // Has to follow ResetObjects, whose unfreezing switches the input on; called earlier, a step
  // that wants the input off would lose that choice.
  settings.IsPlayerInputActive() ? ActivateInput() : DeactivateInput();
  if (specialPowerShot_) SetSpecialPowerShot(std::make_unique<DisabledSpecialPowerShot>(Cheats()));
  _hud->HideSpecialPower();
  ShowGoalTextOnGoal = settings.ShowGoalTextOnGoal();
  ball->QuickShotActive = false;
  if (!IsSandbox()) {
    // Stays off from step to step until ResetOnboardingSettings turns it on again at the end of
    // the onboarding.
    player0->GetStaminaManagement().DisableStaminaConsumption();
    player1->GetStaminaManagement().DisableStaminaConsumption();
  }
  SetOnboardingBarriersVisible(settings.ShowBarriers());
}

void KestrumManager::SetOnboardingBarriersVisible(bool visible) {
  if (_gameplay.onboardingBarriers) _gameplay.onboardingBarriers->SetActive(visible);
}

void KestrumManager::ActivateInput() {
  // Spectators do not get active input, even when UnFreezePlayers asks for it.
  if (_gameplay.recognizer && !spectator_) _gameplay.recognizer->SetInputActive(true);
}

void KestrumManager::DeactivateInput() {
  if (_gameplay.recognizer) _gameplay.recognizer->SetInputActive(false);
}

// Without a recognizer the input counts as active.
bool KestrumManager::InputActive() const { return !_gameplay.recognizer || _gameplay.recognizer->InputActive(); }

void KestrumManager::ResetOnboardingSettings() {
  // Replaces the last step's goal limit with 5. The Disable flags, the bot and the ball checks are
  // not touched here and keep what that step set.
  Cheats().SetGoals(5);
  _hud->Show();
  player0->GetStaminaManagement().EnableStaminaConsumption();
  player1->GetStaminaManagement().EnableStaminaConsumption();
}

void KestrumManager::DrawRandomStartingPlayer() {
  // Only bot matches draw. Two-player matches take the fixed value 1, so both sides schedule the
  // same kick-off without exchanging a message.
  const int32_t scorer = isBotMatch_ ? engine::Random::Of(GetWorld()).Range(0, 2) : 1;
  Invoke(scorer == 0 ? "KickStart0" : "KickStart1", kFirstKickOffDelaySeconds,
         [this, scorer] { scorer == 0 ? KickStart0() : KickStart1(); });
}

// Common restart for kick-offs, outs and onboarding steps. The owner id must be 0 or 1. Stamina
// and positions are optional, while ball, possession and countdown are reset on each call.
void KestrumManager::ResetObjects(bool restoreStamina, bool repositionPlayer, uint8_t ballOwner) {
  assert(ballOwner <= 1);
  if (restoreStamina) {
    player0->Reset();
    player1->Reset();
  }
  if (repositionPlayer) {
    // Players move before the ball does, because the ball is set on its owner's position further
    // down.
    player0->ForcePosition(GameplayUtils::GetPlayer0SpawnPointPosition(GetWorld()));
    player1->ForcePosition(GameplayUtils::GetPlayer1SpawnPointPosition(GetWorld()));
  }
  _hud->UpdateOwner(ballOwner == _localPlayerId);
  player0->SetHasBall(ballOwner == 0);
  player1->SetHasBall(ballOwner == 1);
  // No possession has started.
  player0->ballPossessionStartTime = std::numeric_limits<float>::lowest();
  player1->ballPossessionStartTime = std::numeric_limits<float>::lowest();
  ball->Reset();
  // The new owner also becomes the side that syncs the ball, as IsSyncingBall reports.
  _ballSyncer = ballOwner;
  Player& owner = *GetPlayerById(ballOwner);
  Player& other = *GetOpponentOfPlayerByPlayerId(ballOwner);
  // Whole seconds only: a hold of 2.9 s is 120 steps.
  owner.kickCountdown = static_cast<int32_t>(std::trunc(Cheats().KickDuration())) * 60;
  other.kickCountdown = 0;
  ball->SetPosition(owner.Position());
  for (Player* player : {player0, player1}) {
    player->autoChase = false;
    // Taken from the current position, so a player who was moved above does not keep an old
    // placement.
    player->placement = player->Position();
  }
  ball->forceZSign = false;
  ball->SetLocked(false);
  ball->h = 0.0f;
  ball->verticalVelocity = 0.0f;
  ball->ResetVisualColliderAfterOut();
  if (_gameplay.adapter) _gameplay.adapter->HideBanners();
  // The nets were switched on by AfterGoal and stay on until this reset.
  DisableNetAnimations();
  // The goal limit is checked here and not when the goal falls, so the goal's effects can play out
  // before the match ends. SendEndMatch sets _matchEnded, and the next line then leaves the
  // players frozen.
  if (MatchEndedWithScore()) SendEndMatch();
  if (!_matchEnded) UnFreezePlayers();
  AfterReset.Raise();
}

void KestrumManager::ApplyGoal(const netcode::SyncGoal& message, uint8_t senderId) {
  // Messages that the ball does not count for this sender are ignored before anything changes.
  if (!Ball::CountsSyncGoal(message, senderId)) return;
  // The id names the goal, not the scorer: id 1 with a score leads to AfterGoal(true), which adds
  // one to score0.
  const bool atGoal1 = message.playerId != 0;
  if (message.score) {
    AfterGoal(atGoal1);
    return;
  }
  if (atGoal1) {
    // The immediate branch calls the opposite numbered reset from the delayed one. Both immediate
    // cases need single-player and the matching onboarding flag.
    if (isSinglePlayer_ && ReturnBallToPlayerAfterGoalOrOut) {
      ResetForBallOut1();
    } else {
      Invoke("ResetForBallOut0", kOutResetDelaySeconds, [this] { ResetForBallOut0(); });
    }
  } else if (isSinglePlayer_ && ReturnBallToBotAfterGoalOrOut) {
    ResetForBallOut0();
  } else {
    Invoke("ResetForBallOut1", kOutResetDelaySeconds, [this] { ResetForBallOut1(); });
  }
  ShowOutText();
}

// A goal in goal 1 is player 0's; in goal 0, player 1's.
void KestrumManager::AfterGoal(bool inGoal1) {
  EnableNetAnimations();
  // Players stay frozen until ResetObjects releases them.
  FreezePlayers();
  ball->PlayGoalVFX();
  Player& scorer = inGoal1 ? *player0 : *player1;
  (inGoal1 ? score0 : score1) += 1;
  // Must follow the increment above, because the text shows the new score. The argument is true
  // when the local player scored.
  if (ShowGoalTextOnGoal) ShowScoreText(_localTeam == (inGoal1 ? gameplay_data::Team::A : gameplay_data::Team::B));
  // Goes to the scorer alone, and is added whether or not individual time is in use.
  scorer.remainingIndividualTime += static_cast<float>(Cheats().BonusTimePerGoal());
  // Counted before an immediate reset, so that it sees the new score.
  const bool immediate =
      isSinglePlayer_ && (inGoal1 ? ReturnBallToPlayerAfterGoalOrOut : ReturnBallToBotAfterGoalOrOut);
  if (immediate) {
    inGoal1 ? KickStart1() : KickStart0();
  } else if (inGoal1) {
    Invoke("KickStart0", kGoalResetDelaySeconds, [this] { KickStart0(); });
  } else {
    Invoke("KickStart1", kGoalResetDelaySeconds, [this] { KickStart1(); });
  }
}

void KestrumManager::EnableNetAnimations() {
  for (front_end::SpringBones* net : {_dynamicGameplay.GoalNetBones0, _dynamicGameplay.GoalNetBones1}) {
    if (net) net->SetEnabled(true);
  }
}

void KestrumManager::DisableNetAnimations() {
  for (front_end::SpringBones* net : {_dynamicGameplay.GoalNetBones0, _dynamicGameplay.GoalNetBones1}) {
    if (net) net->SetEnabled(false);
  }
}

void KestrumManager::ShowScoreText(bool isHome) {
  const bool localIsA = _localTeam == gameplay_data::Team::A;
  // The local player's score is passed first, whichever side that is.
  _hud->AnimateGoal(localIsA ? score0 : score1, localIsA ? score1 : score0, isHome);
}

std::string KestrumManager::PlayerIdOf(bool local) const {
  const netcode::MatchProfile* profile = nullptr;
  if (matchClient_) profile = local ? matchClient_->LocalPlayer() : matchClient_->OpponentPlayer();
  // Without a match client or a profile the id is empty.
  return profile ? profile->playerId : std::string();
}

void KestrumManager::Forfeit() {
  if (spectator_) return;
  // Only records who gave up and tells the other side. The match ends when TryForceMatchEnd next
  // finds MatchEndedWithForfeit true.
  _forfeiterId = PlayerIdOf(true);
  SendSync(netcode::SyncForfeit(), false);
}

void KestrumManager::SetOpponentForfeit() { _forfeiterId = PlayerIdOf(false); }

void KestrumManager::TryForceMatchEnd() {
  if (_matchEnded) return;
  engine::Console& console = GetWorld().GetConsole();
  // A spectator's own clock does not end the match, though a forfeit does. Time is tested first,
  // so if both hold, time is the logged reason.
  if (!spectator_ && MatchEndedWithTime()) {
    console.Log("Forcing end match due to time");
    SendEndMatch();
  } else if (MatchEndedWithForfeit()) {
    console.Log("Forcing end match due to forfeit");
    SendEndMatch();
  }
}

void KestrumManager::SendEndMatch() {
  if (_matchEnded) return;
  // A watched match was reported when it was played.
  AnalyticsEventSender* analytics = spectator_ ? nullptr : AnalyticsEventSender::Instance(GetWorld());
  if (analytics) {
    // Collected before the match is marked as ended, and read from the shot in place at that
    // moment.
    const UltimatePowerShotStatistics& s = specialPowerShot_->Statistics();
    analytics->SendUltimatePowerShotStatistics(s.PlayerActivations, s.OpponentActivations, s.GoalsScoredWithPowerShot);
  }
  if (_gameplay.joystickObject) _gameplay.joystickObject->SetActive(false);
  FreezePlayers();
  const bool localIsA = _localTeam == gameplay_data::Team::A;
  // score0 belongs to team A. With a local team of B, score0 at 3 and score1 at 5, own is 5 and
  // opponent is 3.
  const int32_t own = localIsA ? score0 : score1;
  const int32_t opponent = localIsA ? score1 : score0;
  // Set before the hooks are removed and the client is told, so a call that leads back here
  // returns at the guard and the result is reported once.
  _matchEnded = true;
  if (powerUpManager_) powerUpManager_->UnregisterHooks();
  if (!spectator_ && matchClient_) matchClient_->EndMatch(own, opponent, _forfeiterId);
}

bool KestrumManager::MatchEndedWithScore() const {
  const tuning::CheatsMenu& cheats = Cheats();
  // Either player reaching the limit is enough.
  return cheats.UseGoals() && (score0 >= cheats.Goals() || score1 >= cheats.Goals());
}

bool KestrumManager::MatchEndedWithTime() const {
  // A level score keeps the match going past zero: at 2-2 play continues, and the next goal ends
  // it on the following fixed step.
  return Cheats().UseMatchDuration() && remainingTime <= 0.0f && score0 != score1;
}

bool KestrumManager::OpponentDepletedIndividualTime(float individualRemainingTime) const {
  const tuning::CheatsMenu& cheats = Cheats();
  // Running out of individual time ends the match only if the cheats menu also asks for that.
  return cheats.UseIndividualDuration() && individualRemainingTime <= 0.0f &&
         cheats.ForceMatchEndIfIndividualDurationIsZero();
}

bool KestrumManager::DidMatchEnd(int32_t score, float individualRemainingTime) const {
  // Tests the goal limit against the one score passed in, where MatchEndedWithScore looks at both.
  // Forfeits are not considered.
  return (Cheats().UseGoals() && score >= Cheats().Goals()) || MatchEndedWithTime() ||
         OpponentDepletedIndividualTime(individualRemainingTime);
}

// The field bounds are looked up in the preferences on each call and not stored here.
Vector3 KestrumManager::Player0FieldMinBounds() const { return Cheats().Preferences().Player0FieldMinBounds(); }
Vector3 KestrumManager::Player0FieldMaxBounds() const { return Cheats().Preferences().Player0FieldMaxBounds(); }
Vector3 KestrumManager::Player1FieldMinBounds() const { return Cheats().Preferences().Player1FieldMinBounds(); }
Vector3 KestrumManager::Player1FieldMaxBounds() const { return Cheats().Preferences().Player1FieldMaxBounds(); }
Vector3 KestrumManager::Player0FieldSafeMinBounds() const { return Cheats().Preferences().Player0FieldSafeMinBounds(); }
Vector3 KestrumManager::Player1FieldSafeMaxBounds() const { return Cheats().Preferences().Player1FieldSafeMaxBounds(); }

Player* KestrumManager::LocalPlayer() const { return _localTeam == gameplay_data::Team::A ? player0 : player1; }

Player* KestrumManager::OpponentPlayer() const { return _localTeam == gameplay_data::Team::A ? player1 : player0; }

// Only the low byte counts, and any nonzero value of it means player1: 1 and 257 give player1, 256
// gives player0.
Player* KestrumManager::GetPlayerById(int32_t playerId) const { return (playerId & 0xFF) != 0 ? player1 : player0; }

// Anything other than player0 is reported as 1, so the argument must be one of this match's two
// players.
uint8_t KestrumManager::GetPlayerIdByPlayerObject(const Player& player) const { return &player == player0 ? 0 : 1; }

Player* KestrumManager::GetOpponentOfPlayerByPlayerId(int32_t playerId) const {
  return playerId == 0 ? player1 : player0;
}

bool KestrumManager::IsSyncingBall(const Player& player, bool allowSingleplayer) const {
  // In single-player there is no remote side to sync with, so callers that allow it get true for
  // either player.
  if (allowSingleplayer && isSinglePlayer_) return true;
  return (_ballSyncer == 0 && &player == player0) || (_ballSyncer == 1 && &player == player1);
}

void KestrumManager::FreezePlayers() {
  player0->FreezePlayer();
  player1->FreezePlayer();
  // Input is switched off along with the players, so gestures made while frozen are not taken up.
  DeactivateInput();
}

void KestrumManager::UnFreezePlayers() {
  player0->UnFreezePlayer();
  player1->UnFreezePlayer();
  ActivateInput();
}

}  // namespace simulation
