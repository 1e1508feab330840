#pragma once

// KestrumManager is the state of one running match: the two players, who is
// local, who simulates the ball, the scores and the clock, the match data and
// the look-ups every mechanic reaches the match through. The host creates it
// at match start and calls Initialize once; each player then advances itself
// on the engine's fixed step.
//
// Initialize builds the two players and the ball from their templates, gives
// the players their soccer stats (after the debug stat override), lays out
// the barriers when the remote configuration enables them, creates the
// events facade and schedules the first kick-off 3 s later (player 0 on the
// ball in an online match). Barriers need the finished tutorial as
// power-ups do; an unfinished tutorial driver is initialized before both.
// A goal switches the goal nets' bone animations on until the next kick-off
// reset. A goal resets after 1.2 s, an out after 0.3 s; the goal target ends
// the match at a reset, the time rule (at differing scores) and a forfeit on
// the next fixed step; the end report goes once to the match client, after
// which the fixed step does nothing. State-sync messages leave through
// SendSync (folded, reliable, to the packet sender the host sets; nothing in
// a single-player match) and a sender that needs a message's effect at once
// hands it to ApplyLocally (the host's sync target). The
// manager also owns the shot mechanics: the special-power shot (disabled
// until the host puts another in place, and again at each tutorial step),
// each player's quick-shot triggers (stepped every fixed step while the
// ball's QuickShotActive is set) and shot spreader, the local quick-shot
// ring and the imprecision cue. In a single-player match it steps
// the bot on every fixed step. Once the tutorial is finished and the remote
// configuration enables them, it runs the power-ups (their hooks removed at
// the end report); it places the stars a message asks for and removes them
// at every goal or out. With an unfinished tutorial driver it applies each
// step's settings and calls the current step at every fixed step, after the
// bot. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "gameplay_data/player_profiles.h"
#include "match/front_end/input/finger_input.h"
#include "match/front_end/input/joystick_controller.h"
#include "match/front_end/input/soccer_input_module.h"
#include "match/front_end/input/tap_to_move_feedback.h"
#include "match/front_end/input/tap_to_move_hint.h"
#include "match/simulation/bot_ai.h"
#include "match/simulation/bot_level.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/match_context.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/simulation/onboarding.h"
#include "match/simulation/power_up_manager.h"
#include "match/simulation/quick_shot.h"
#include "match/simulation/shot_imprecision.h"
#include "match/simulation/special_power_shot.h"
#include "match/tuning/cheats_menu.h"
#include "match/tuning/debug_hooks.h"
#include "platform/engine/component.h"
#include "platform/engine/screen.h"
#include "platform/engine/vector.h"

namespace netcode {
class ISyncTarget;
class KestrumSync;
class MatchClientSlot;
class SyncGoal;
}  // namespace netcode
namespace physics {
class Collider;
}
namespace ui {
class CanvasScaler;
class Text;
class Toggle;
}  // namespace ui
namespace front_end {
class GameplayButton;
class GameplayStaminaView;
class SpringBones;
}  // namespace front_end

namespace simulation {

class Ball;
class Barrier;
class ICameraman;
class KestrumAdapter;
class KestrumCalibration;
class Player;
class Star;

class KestrumManager final : public engine::Component,
                             public front_end::IPlayerMovedSource,
                             public tuning::IManagerHooks {
 public:
  // The scene wiring of the host that the match reads.
  struct Gameplay {
    // The world template of one player; its hierarchy holds a Player.
    std::string playerTemplate;
    // The world template of the ball; its hierarchy holds a Ball.
    std::string ballTemplate;
    // The world template of one barrier; its hierarchy holds a Barrier.
    std::string barrierTemplate;
    // The world template of the collectable star; its hierarchy holds a Star.
    std::string starTemplate;
    // The calibration panel of the scene; null where it has none.
    KestrumCalibration* calibration = nullptr;
    // The on-screen joystick and its object; each null where the scene has
    // none. Tutorial steps show, hide and reset it.
    front_end::IJoystickController* joystick = nullptr;
    engine::GameObject* joystickObject = nullptr;
    // The touch tracker and the swipe recognizer whose multi-touch and input
    // switches the tutorial steps set; each may be null.
    front_end::FingerInput* fingerInput = nullptr;
    front_end::SoccerInputModule* recognizer = nullptr;
    // The tutorial's overlay view and its barriers group; null where the
    // scene has none.
    engine::GameObject* onboardingView = nullptr;
    engine::GameObject* onboardingBarriers = nullptr;
    // The swipe recognizer; null reads an empty swipe.
    const ISoccerInputModule* soccerInputModule = nullptr;
    // The world template of the imprecision ring; empty: none drawn.
    std::string imprecisionCueTemplate;
    // Tints of the local player's kick and quick-shot rings.
    engine::Gradient kickCountdownTint;
    engine::Gradient quickShotCountdownTint;
    // The world template of the tap-to-move hint's marker; empty: no hint.
    std::string tapToMoveMarkerTemplate;
    // Plays the feedback of every tap-to-move carried out; may be null.
    front_end::TapToMoveFeedbackDeployer* tapToMoveFeedback = nullptr;
    // The host, which takes the input mode; null: none.
    KestrumAdapter* adapter = nullptr;
    // The interface canvas's scaler, whose reference resolution sizes the
    // canvas (null: the canvas keeps its size); the jump and dash buttons
    // and the trajectory-preview toggle of the overlay. Each may be null.
    ui::CanvasScaler* rootScaler = nullptr;
    front_end::GameplayButton* jumpButton = nullptr;
    front_end::GameplayButton* dashButton = nullptr;
    ui::Toggle* togglePreviewTrajectory = nullptr;
    // The remaining match time, shown only under the time rule, and the
    // bars reused for the individual clocks, shown only under the individual
    // rule (local player on the player bar). Each may be null.
    ui::Text* clock = nullptr;
    front_end::GameplayStaminaView* playerIndividualTimeView = nullptr;
    front_end::GameplayStaminaView* opponentIndividualTimeView = nullptr;
  };

  // The arena volumes the goal and out decisions compare against (by
  // identity); null where the arena has none.
  struct DynamicGameplay {
    physics::Collider* LeftOutDetector0Collider = nullptr;
    physics::Collider* RightOutDetector0Collider = nullptr;
    physics::Collider* TopOutDetector0Collider = nullptr;
    physics::Collider* LeftOutDetector1Collider = nullptr;
    physics::Collider* RightOutDetector1Collider = nullptr;
    physics::Collider* TopOutDetector1Collider = nullptr;
    physics::Collider* FenceLeft = nullptr;
    physics::Collider* FenceRight = nullptr;
    // The goal nets' bone animations, on from a goal to the next kick-off
    // reset; each may be null.
    front_end::SpringBones* GoalNetBones0 = nullptr;
    front_end::SpringBones* GoalNetBones1 = nullptr;
  };

  // Hands a folded message to the match client (data, reliable, echo).
  using PacketSender = std::function<void(std::span<const uint8_t> data, bool reliable, bool echo)>;

  KestrumManager();
  ~KestrumManager() override;

  // REQUIRES: `localTeam` is A or B; `matchContext` and `runtimeConfiguration`
  // outlive the manager; `matchDataWrapper` is set. Throws std::logic_error
  // when the player or ball template is unknown or holds no Player or Ball.
  void Initialize(gameplay_data::Team localTeam, const Gameplay& gameplay, physics::Collider* goal0,
                  physics::Collider* goal1, const DynamicGameplay& dynamicGameplay, bool singlePlayer,
                  MatchContext& matchContext, std::shared_ptr<MatchDataWrapper> matchDataWrapper,
                  const core::IRuntimeConfiguration& runtimeConfiguration);
  // Destroys the events facade.
  void Dispose();
  // The HUD (not owned; null shows nothing) and the world's match client,
  // which carries the end report and names the players (null: no report).
  // Set before Initialize.
  void SetHud(IHudAdapter* hud) { _hud = hud ? hud : &nullHud_; }
  void SetMatchClient(netcode::MatchClientSlot* matchClient) { matchClient_ = matchClient; }
  // The match camera (not owned; null: none), told "Player0" or "Player1" at
  // Initialize and then by the local player. Set before Initialize.
  void SetCameraman(ICameraman* camera) { cameraman_ = camera; }
  ICameraman* Cameraman() const { return cameraman_; }
  // Whether the local player finished the tutorial; none counts as finished.
  // A player who has not gets the tap-to-move hint, no power-ups and the
  // onboarding bot level. Set before Initialize.
  void SetHasFinishedTutorial(std::function<bool()> hasFinished) { hasFinishedTutorial_ = std::move(hasFinished); }
  // The hint, or null when this match has none.
  const front_end::TapToMoveHint* TapToMoveHint() const { return tapToMoveHint_.get(); }

  // ---- front_end::IPlayerMovedSource: the events facade's PlayerMoved.
  core::Subscription SubscribePlayerMoved(std::function<void(bool isPlayer0)> handler) override;
  IHudAdapter& Hud() const { return *_hud; }
  // The tutorial driver (not owned; null: none, as outside the tutorial).
  // Set before Initialize; an unfinished one has its first step applied there.
  void SetOnboarding(IOnboarding* onboarding) { _onboarding = onboarding; }
  // The bot levels (not owned; null: the shipped list). Set before Initialize.
  void SetBotManager(const BotManager* bots) { botManager_ = bots; }
  // Real time in microseconds for the match's stopwatches (the power-up
  // chance, the bot's time with the ball); none: the world's unscaled time,
  // so that the wall clock is never read here. Set before Initialize.
  void SetRealTimeClock(engine::Stopwatch::Clock clock) { realTimeClock_ = std::move(clock); }
  // The power-up configuration (not owned; null: the shipped one). Set
  // before Initialize.
  void SetPowerUpConfig(const PowerUpConfig* config) { powerUpConfig_ = config; }
  // Present only while power-ups are on: made at Initialize when the
  // tutorial is finished and the remote configuration enables them.
  PowerUpManager* GetPowerUpManager() const { return powerUpManager_.get(); }
  // Makes a star of the star template for `player` at `position`; null (and
  // a log) when the template builds none.
  Star* SpawnStar(Player& player, engine::Vector3 position);
  // Destroys every star on the pitch.
  void DestroyStars();
  // The bot chosen at Initialize (a NullBotAI outside single-player), or the
  // running tutorial step's.
  IBotAI& Bot() const { return *bot_; }
  // The level of the bot list for `difficulty`; null when the list has none.
  const BotLevel* GetBotLevel(tuning::BotDifficulty difficulty) const;
  // The debug difficulty, else the tour's level once the tutorial is done,
  // else the onboarding level; null when the list has none.
  const BotLevel* ChooseBotLevel() const;

  // ---- Tutorial steps.
  // Applies one step's switches and kicks off anew; the step's bot (none: a
  // do-nothing one) replaces the match's.
  void UpdateOnboardingSettings(const OnboardingStepSettings& settings);
  // The tutorial completed: the goal target back to 5, the HUD shown, stamina
  // spent again; the other switches keep the last step's values.
  void ResetOnboardingSettings();
  // Activates or deactivates the tutorial's barrier set, when the view has one.
  void SetOnboardingBarriersVisible(bool visible);

  // ---- On-screen controls. Initialize sizes the canvas, places and scales
  // the buttons and the joystick from the tuning store (the jump button
  // hidden, the dash button hidden while dashing by swipe) and hooks them to
  // the store's change events until the manager is destroyed.
  // The canvas from the scaler's reference resolution (width and height
  // swapped in landscape) times its placement's x scale.
  void UpdateCanvasDimension();
  // Every fixed step: after a turn of the device, the canvas again and both
  // buttons placed on it anew.
  void UpdateCanvasDimensionIfNeeded();
  // Shown or hidden, then placed and scaled from the tuning store.
  void SetJumpButtonHidden(bool hidden);
  // Positions in canvas units.
  void SetJumpButtonPosition(engine::Vector3 position) override;
  void SetJumpButtonScale(float scale) override;
  void SetDashButtonHidden(bool hidden) override;
  void SetDashButtonPosition(engine::Vector3 position) override;
  void SetDashButtonScale(float scale) override;
  // Handed to the host.
  void SetNewInputMode(tuning::NewInputPresets presets) override;
  void SetTrajectoryPreviewOn(bool isOn) override;
  tuning::IJoystickHooks* Joystick() override { return _gameplay.joystick; }

  // ---- Kick-offs. The digit names the scorer (or the player who sent the
  // ball out over the other's goal line); the ball goes to the other player.
  void DrawRandomStartingPlayer();
  void KickStart0() { ResetObjects(true, true, 1); }
  void KickStart1() { ResetObjects(true, true, 0); }
  void Reset0(bool restoreStamina, bool repositionPlayer) { ResetObjects(restoreStamina, repositionPlayer, 1); }
  void Reset1(bool restoreStamina, bool repositionPlayer) { ResetObjects(restoreStamina, repositionPlayer, 0); }
  void ResetForBallOut0() { ResetObjects(false, false, 1); }
  void ResetForBallOut1() { ResetObjects(false, false, 0); }
  // REQUIRES: `ballOwner` is 0 or 1.
  void ResetObjects(bool restoreStamina, bool repositionPlayer, uint8_t ballOwner);

  // ---- Scoring and the end.
  // A received goal or out (after the ball's notice and lock): counts it and
  // schedules its kick-off when `senderId` is the defender; else nothing.
  void ApplyGoal(const netcode::SyncGoal& message, uint8_t senderId);
  void ShowScoreText(bool isHome);
  void ShowOutText() { _hud->AnimateOut(); }
  // The local player forfeits: recorded and sent; the report follows on the
  // next fixed step.
  void Forfeit();
  void SetOpponentForfeit();
  void TryForceMatchEnd();
  // Once: the scores seen from the local team and the forfeiter id, and the
  // special power's statistics to the world's analytics sender.
  void SendEndMatch();
  bool MatchEndedWithScore() const;
  bool MatchEndedWithTime() const;
  bool MatchEndedWithForfeit() const { return !_forfeiterId.empty(); }
  bool OpponentDepletedIndividualTime(float individualRemainingTime) const;
  bool DidMatchEnd(int32_t score, float individualRemainingTime) const;
  bool IsGameDrawn() const { return score0 == score1; }
  const std::string& ForfeiterId() const { return _forfeiterId; }

  // ---- Tutorial switches.
  bool ReturnBallToPlayerAfterGoalOrOut = false;
  bool ReturnBallToBotAfterGoalOrOut = false;
  bool ShowGoalTextOnGoal = true;
  bool DisableShooting = false;
  bool DisableMovement = false;
  bool DisableJump = false;
  bool DisableDefense = false;

  // ---- State sync. `sender` may be empty (nothing leaves); `target` is not
  // owned and may be null (local application does nothing).
  void SetStateSync(PacketSender sender, netcode::ISyncTarget* target);
  // Folds `message` and sends it reliably; nothing in a single-player match
  // or without a sender. A message that cannot be folded is logged.
  void SendSync(const netcode::KestrumSync& message, bool echo);
  // Applies `message` at once as if `playerId` had sent it, latency 0.
  void ApplyLocally(const netcode::KestrumSync& message, uint8_t playerId);

  // ---- The halves of the pitch, read from the tuning store on every access.
  engine::Vector3 Player0FieldMinBounds() const;
  engine::Vector3 Player0FieldMaxBounds() const;
  engine::Vector3 Player1FieldMinBounds() const;
  engine::Vector3 Player1FieldMaxBounds() const;
  engine::Vector3 Player0FieldSafeMinBounds() const;
  engine::Vector3 Player1FieldSafeMaxBounds() const;

  // ---- Shot mechanics (made by Initialize).
  ISpecialPowerShot& GetSpecialPowerShot() const { return *specialPowerShot_; }
  // Replaces the special-power shot; the old one is disposed. REQUIRES: set.
  void SetSpecialPowerShot(std::unique_ptr<ISpecialPowerShot> shot);
  QuickShotTriggerAggregator& LocalPlayerQuickShotTriggerAggregator() const { return *localTriggers_; }
  QuickShotTriggerAggregator& OpponentQuickShotTriggerAggregator() const { return *opponentTriggers_; }
  ShootPositionSpreader& LocalPlayerShootPositionSpreader() const { return *localSpreader_; }
  ShootPositionSpreader& OpponentShootPositionSpreader() const { return *opponentSpreader_; }
  ShootImprecisionVisualCue& ImprecisionVisualCue() const { return *imprecisionCue_; }

  // ---- Relays of the host's preview and moves; each raises only when
  // something listens.
  void OnTrajectoryPreviewReachedGround(const TrajectoryPreviewIntersectedGroundEvent& event);
  void OnTrajectoryPreviewReachedGoal(const TrajectoryPreviewIntersectedGoalEvent& event);
  void OnTrajectoryPreviewHidden();
  void OnPlayerMoved(Player& player);
  // Raises MatchStarted; the host's match start raises it directly instead.
  void OnMatchStart();

  // ---- Look-ups.
  gameplay_data::Team LocalTeam() const { return _localTeam; }
  uint8_t LocalPlayerId() const { return _localPlayerId; }
  bool Ended() const { return _matchEnded; }
  // Player 0 when the local team is A, else player 1.
  Player* LocalPlayer() const;
  Player* OpponentPlayer() const;
  // Player 1 when the low byte of `playerId` is not 0, else player 0.
  Player* GetPlayerById(int32_t playerId) const;
  // 0 for player 0, 1 for any other player.
  uint8_t GetPlayerIdByPlayerObject(const Player& player) const;
  Player* GetOpponentOfPlayerByPlayerId(int32_t playerId) const;
  // True for both players in a single-player match when allowed; otherwise
  // only for the player named by the ball syncer.
  bool IsSyncingBall(const Player& player, bool allowSingleplayer) const;

  // The recognizer's input switch; the switch is on without a recognizer.
  void ActivateInput();
  void DeactivateInput();
  bool InputActive() const;

  // Freezes both players with the input off, or unfreezes them with it on.
  void FreezePlayers();
  void UnFreezePlayers();
  // Both goal nets' bone animations on or off.
  void EnableNetAnimations();
  void DisableNetAnimations();

  // ---- Spectating. A spectator match has no local player: the local team
  // is only the viewpoint (camera, HUD, own score first). Neither player
  // has local authority, nothing is sent, input stays off, goals and outs
  // count only from the defender's messages, the time rule never ends it and
  // the end sends no report. Set before Initialize.
  void SetSpectator(bool spectator) { spectator_ = spectator; }
  bool IsSpectator() const { return spectator_; }
  // The player of seat `seat` (0 or 1) forfeited.
  void SetForfeiter(uint8_t seat) { _forfeiterId = PlayerIdOf(seat == _localPlayerId); }

  // ---- State.
  uint8_t BallSyncer() const { return _ballSyncer; }
  void SetBallSyncer(uint8_t syncer) { _ballSyncer = syncer; }
  bool IsSinglePlayer() const { return isSinglePlayer_; }
  void SetIsSinglePlayer(bool singlePlayer) { isSinglePlayer_ = singlePlayer; }
  bool IsBotMatch() const { return isBotMatch_; }
  bool IsSandbox() const { return false; }
  bool IsSandboxEnvironment() const { return false; }
  float RemainingTime() const { return remainingTime; }
  const Gameplay& GetGameplay() const { return _gameplay; }
  MatchContext& Context() const { return *matchContext_; }
  MatchDataWrapper& MatchData() const { return *matchData_; }
  const core::IRuntimeConfiguration& Configuration() const { return *configuration_; }
  tuning::CheatsMenu& Cheats() const;

  physics::Collider* Goal0() const { return _goal0; }
  physics::Collider* Goal1() const { return _goal1; }
  const DynamicGameplay& GetDynamicGameplay() const { return _dynamicGameplay; }
  // Null before Initialize and after Dispose.
  GameplayEventsExposer* GetGameplayEventsExposer() const { return events_.get(); }

  // ---- Events (the facade relays them).
  core::Event<> MatchStarted;
  core::Event<> MatchEnded;
  core::Event<const TrajectoryPreviewIntersectedGoalEvent&> TrajectoryPreviewIntersectedGoal;
  core::Event<const TrajectoryPreviewIntersectedGroundEvent&> TrajectoryPreviewIntersectedGround;
  core::Event<> TrajectoryPreviewHidden;
  core::Event<> AfterReset;
  core::Event<Player&> PlayerMoved;
  core::Event<> ApplicationQuit;

  Player* player0 = nullptr;
  Player* player1 = nullptr;
  Ball* ball = nullptr;
  std::vector<Barrier*> barriers;
  int32_t score0 = 0;
  int32_t score1 = 0;

 protected:
  void FixedUpdate() override;
  void OnDestroy() override;
  // Raises ApplicationQuit: the onboarding's bot match sends its statistics on it.
  void OnApplicationQuit() override;

 private:
  template <class T>
  T* Create(const std::string& templateName);
  void SetUpControls();
  void SpawnBarriers();
  void CreateShotMechanics();
  void CreateBot();
  // What SetHasFinishedTutorial answers; true without it.
  bool PlayerFinishedTutorial() const;
  void StartPowerUps();
  engine::Stopwatch::Clock RealTimeClock();
  static const BotLevel& FallbackBotLevel();
  void AfterGoal(bool inGoal1);
  std::string PlayerIdOf(bool local) const;

  // Delays of the kick-offs, seconds of game time on both clients.
  static constexpr float kFirstKickOffDelaySeconds = 3.0f;
  static constexpr float kGoalResetDelaySeconds = 1.2f;
  static constexpr float kOutResetDelaySeconds = 0.3f;

  // Fixed after Initialize.
  gameplay_data::Team _localTeam = gameplay_data::Team::None;
  uint8_t _localPlayerId = 0;
  Gameplay _gameplay;
  DynamicGameplay _dynamicGameplay;
  physics::Collider* _goal0 = nullptr;
  physics::Collider* _goal1 = nullptr;
  PacketSender sender_;
  netcode::ISyncTarget* sync_target_ = nullptr;
  std::unique_ptr<GameplayEventsExposer> events_;
  std::function<bool()> hasFinishedTutorial_;
  std::unique_ptr<front_end::TapToMoveHint> tapToMoveHint_;
  MatchContext* matchContext_ = nullptr;
  std::shared_ptr<MatchDataWrapper> matchData_;
  const core::IRuntimeConfiguration* configuration_ = nullptr;
  bool isBotMatch_ = false;
  NullHudAdapter nullHud_;
  IHudAdapter* _hud = &nullHud_;
  netcode::MatchClientSlot* matchClient_ = nullptr;
  ICameraman* cameraman_ = nullptr;
  IOnboarding* _onboarding = nullptr;
  const BotManager* botManager_ = nullptr;
  std::shared_ptr<IBotAI> bot_ = std::make_shared<NullBotAI>();
  engine::Stopwatch::Clock realTimeClock_;
  const PowerUpConfig* powerUpConfig_ = nullptr;
  std::unique_ptr<PowerUpManager> powerUpManager_;
  core::Subscription onboardingStep_;
  core::Subscription onboardingCompleted_;
  std::unique_ptr<ISpecialPowerShot> specialPowerShot_;
  std::unique_ptr<QuickShotTriggerAggregator> localTriggers_;
  std::unique_ptr<QuickShotTriggerAggregator> opponentTriggers_;
  std::unique_ptr<QuickShotVisualCueDisplayer> quickShotCue_;
  std::unique_ptr<ShootPositionSpreader> localSpreader_;
  std::unique_ptr<ShootPositionSpreader> opponentSpreader_;
  std::unique_ptr<ShootImprecisionVisualCue> imprecisionCue_;

  // Frame-loop state.
  engine::DeviceOrientation _deviceOrientation = engine::DeviceOrientation::kPortrait;
  bool controlHooks_ = false;
  bool _matchEnded = false;
  bool isSinglePlayer_ = false;
  bool spectator_ = false;
  uint8_t _ballSyncer = 0;
  float remainingTime = 0.0f;  // seconds; may go below 0
  std::string _forfeiterId;    // empty while nobody forfeited
};

}  // namespace simulation
