#pragma once

// KestrumAdapter hosts one match at a time: Play converts the descriptor's
// players into soccer profiles, copies the remote input constants into the
// tuning store and starts the match client, whose start (inside Play) builds
// and initializes the manager; when Play returns the manager exists and
// MatchStarted was raised. During the match it is the match client's
// listener: each relayed packet is unfolded and applied with the sender slot
// the relay assigned and the relay's latency (a packet that does not unfold
// is dropped with a log, inside the receive handler), the opponent leaving is
// a forfeit, and the end report goes through the match client. Play without
// Cleanup cleans the earlier match first. The arena's objects come from the
// scene given before Play.
//
// At match start the host chooses the special power (disabled until the
// tutorial is finished, else manual or automatic by the tuning store), binds
// it to the HUD and sends a SyncSpecialPower at every activation and
// deactivation. It is also the input layer: the swipe recognizer's listener
// calls turn into move orders, dashes and jumps, kicks (kick vector, quick
// shot, spread and special power in one SyncKick) and the shot preview; once
// per frame it moves the local player by joystick or keyboard, fires the
// release push, forces a kick held too long, chases the ball after a tap
// near it and advances the special-power charge; it also starts a
// one-second tween of the camera's ball anchor to the ball, so the camera's
// aim lags the ball. At match start the goal nets are told to react to the
// ball's bone collider alone, and a single-player match mirrors player 1's
// clock icon (its x scale made negative). The match start also activates the
// scene menu's match object and hands the ball the tuning store's virtual
// radius. Input without a manager, after the
// end or switched off by the tutorial is dropped.
//
// The overlay hears of the match from here too: its debug line is hidden and
// it gets both players' profiles (the local player's first) at the start, the
// score (own first) on the first frame and whenever it changed since, and the
// ping and packet loss every frame. Until the screen sets its own overlay the
// host's DefaultHudAdapter over the scene's labels is the HUD. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/front_end/input/finger_input.h"
#include "match/front_end/input/soccer_input_module.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/hud_adapter.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/kestrum_sync_target.h"
#include "match/simulation/match_context.h"
#include "match/simulation/netcode/prototype_link_client.h"
#include "match/simulation/shoot_utils.h"
#include "match/simulation/trajectory_preview.h"
#include "platform/engine/component.h"

namespace engine {
class Scene;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace front_end {
class GameplayStaminaView;
class ILocalPlayerCheck;
}  // namespace front_end

namespace simulation {

class DefaultHudAdapter;

class KestrumAdapter final : public engine::Component,
                             public netcode::IMatchClientListener,
                             public IKickListener,
                             public IDiveListener,
                             public IMoveListener {
 public:
  // The debug labels of the match view: the last gesture's (under the root
  // shown only while the tuning store's NewInputDebug is on), the shot's
  // flight and the local player's spread.
  struct DebugLabels {
    engine::GameObject* debugRoot = nullptr;
    ui::Text* length = nullptr;
    ui::Text* time = nullptr;
    ui::Text* velocityDebug = nullptr;
    ui::Text* inverseOfVelocity = nullptr;
    ui::Text* angle = nullptr;
    ui::Text* curve = nullptr;
    ui::Text* firstCollisionTime = nullptr;
    ui::Text* maxH = nullptr;
    ui::Text* spreadAngle = nullptr;
    ui::Text* intersectionDistance = nullptr;
    ui::Text* spreadRadiusDistanceContribution = nullptr;
    ui::Text* spreadRadiusVelocityContribution = nullptr;
    ui::Text* spreadLogicalRadius = nullptr;
    ui::Text* spreadVisualRadius = nullptr;
    ui::Text* spreadVelocity = nullptr;
    ui::Text* spreadEffectiveVelocity = nullptr;
    ui::Text* spreadDistribution = nullptr;
    ui::Text* spreadInterpolation = nullptr;
    // The last kick's clamped swipe ("In_Length", "In_Duration"), its
    // output values ("Out_...") and its vector; the last preview's sample counts.
    ui::Text* param1 = nullptr;
    ui::Text* param2 = nullptr;
    ui::Text* outParam1 = nullptr;
    ui::Text* outParam2 = nullptr;
    ui::Text* outParam3 = nullptr;
    ui::Text* outParam4 = nullptr;
    ui::Text* outParam5 = nullptr;
    ui::Text* outParam6 = nullptr;
    ui::Text* outParam7 = nullptr;
    ui::Text* kick = nullptr;
    ui::Text* samples = nullptr;

    // Activates or deactivates the seven outParam labels together; a
    // missing one is skipped.
    void ShowOutParams(bool value) const;
  };

  // The match scene's overlay labels that the host's own overlay writes;
  // each may be null.
  struct HudLabels {
    engine::GameObject* ScorePanel = nullptr;
    engine::GameObject* LeaveButton = nullptr;
    front_end::GameplayStaminaView* playerStaminaView = nullptr;
    front_end::GameplayStaminaView* opponentStaminaView = nullptr;
    ui::Text* scoreText = nullptr;
    std::vector<ui::Text*> scoreTexts;
    ui::Text* debugText = nullptr;
    engine::GameObject* pingLossPanel = nullptr;
    ui::Text* outText = nullptr;
    // The goal banners of the local player and of the opponent.
    ui::Text* blueGoalText = nullptr;
    ui::Text* redGoalText = nullptr;
    // Player 1's clock icon, mirrored at the start of a single-player match.
    ui::Image* player1ClockIcon = nullptr;
  };

  // The scene objects of the match's menu: `match` is activated at every
  // match start; may be null.
  struct Menu {
    engine::GameObject* match = nullptr;
  };

  // The match scene's wiring and arena volumes.
  struct Scene {
    Menu menu;
    KestrumManager::Gameplay gameplay;
    physics::Collider* goal0 = nullptr;
    physics::Collider* goal1 = nullptr;
    KestrumManager::DynamicGameplay dynamicGameplay;
    // The camera's ball anchor, tweened towards the ball every frame so that
    // the aim lags it; may be null.
    engine::GameObject* CameraBallRef = nullptr;
    // The preview's polylines and the move line; each may be null.
    TrajectoryPreview::Lines previewLines;
    engine::LineRenderer* lineRenderer = nullptr;
    // The swipe recognizer and the touch tracker the host listens to; each
    // may be null (the tracker then defaults to the world's).
    front_end::SoccerInputModule* recognizer = nullptr;
    front_end::FingerInput* fingerInput = nullptr;
    // The match view's debug labels; each may be null.
    DebugLabels debug;
    HudLabels hud;
  };

  KestrumAdapter();
  ~KestrumAdapter() override;

  // Also makes the host the recognizer's kick, dive and move listener and
  // subscribes it to the touch tracker (destruction undoes both), and hides
  // the host's own overlay.
  void SetScene(const Scene& scene);
  const Scene& GetScene() const { return scene_; }
  // Not owned; null returns to the host's own overlay. Set before Play.
  void SetHud(IHudAdapter* hud);
  IHudAdapter& Hud() const { return *hud_; }
  // Whether the local player finished the tutorial, which gates the special
  // power; none counts as finished. Set before Play.
  void SetHasFinishedTutorial(std::function<bool()> hasFinished) { hasFinishedTutorial_ = std::move(hasFinished); }

  // Makes the in-match tutorial's driver for PlayOnboarding; none gives the
  // null driver.
  using OnboardingFactory = std::function<std::unique_ptr<IOnboarding>()>;
  void SetOnboardingFactory(OnboardingFactory factory) { onboardingFactory_ = std::move(factory); }

  // REQUIRES: the scene is set; `configuration` outlives the match. Throws
  // std::out_of_range when `playerId` is neither player of `data`. The match
  // runs with the null tutorial driver.
  void Play(const core::IRuntimeConfiguration& configuration, std::shared_ptr<gameplay_data::MatchData> data,
            std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId);
  // A watched match (a replay): both players are remote and the match
  // follows the received messages alone (KestrumManager::SetSpectator);
  // `viewpointPlayerId` only chooses the camera's and the HUD's team. A
  // message of a seat other than 0 or 1 is logged and dropped. Throws as
  // Play.
  void PlaySpectator(const core::IRuntimeConfiguration& configuration, std::shared_ptr<gameplay_data::MatchData> data,
                     std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& viewpointPlayerId);
  bool IsSpectating() const { return spectator_; }
  // A tutorial match: a new driver from the factory, kept until the next
  // match. A player who finished the tutorial gets no match at all;
  // otherwise the driver's completion logs "Finished tutorial" and ends the
  // match, and the match starts as in Play.
  void PlayOnboarding(const core::IRuntimeConfiguration& configuration, std::shared_ptr<gameplay_data::MatchData> data,
                      std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId);
  // The driver of the current or last match (the null one before any).
  IOnboarding& Onboarding() const { return *onboarding_; }
  // Disposes and destroys the manager (nothing without one), then unloads
  // the match's objects scene when it is loaded, which destroys what was
  // moved into it (the host too, at the unload's end).
  void Cleanup();

  static constexpr const char* kObjectsSceneName = "LegacyGameplayObjectsHolder";
  // Loads the match's objects scene additively. When it has loaded (later,
  // on the frame loop), makes it the active scene (the active scene stays
  // when no loaded scene has the name), raises the world's
  // LegacyGameplayObjectsSceneLoaded, then calls `completion` (may be
  // empty) with the active scene; nothing runs once the host is destroyed.
  // Throws std::logic_error when the world has no such scene.
  void Initialize(std::function<void(engine::Scene&)> completion);

  // The local player forfeits: recorded and sent; the match ends at its
  // next step. Nothing without a match.
  void Forfeit();
  // The match connection dropped: both players frozen, the manager's
  // updates stopped, its pending kick-offs and resets dropped and the ball's
  // goal checks off, so that nothing plays on under the disconnection popup.
  // Nothing without a match.
  void Disconnected();

  // Null between matches.
  KestrumManager* Manager() const { return manager_; }
  netcode::MatchClientSlot& MatchClient() { return slot_; }

  // ---- The match client's listener.
  void OnMatchStart(bool singlePlayer) override;
  void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) override;
  void OnMatchOpponentLeave() override;
  // The next frame shows the score again.
  void OnDisconnected() override { ResetScoreCache(); }

  // ---- Overlay texts.
  // Hud().UpdateScore(own, opponent) when a score differs from the one last
  // shown; nothing without a manager.
  void RefreshUIScoreTexts();
  // "!! <name> GOAL !!" of the local player into blueGoalText, of the
  // opponent into redGoalText.
  void RefreshUIStaticTexts();
  void HideGoalTexts();
  // Both goal banners and the out banner; every kick-off reset clears them.
  void HideBanners();

  // ---- The swipe recognizer's listener calls.
  void DisplayKickPrediction(const KickInfo& info) override;
  void DoKick(const KickInfo& info) override;
  void DoDive(DiveInfo& info) override;
  void DoMove(const MoveInfo& info) override;

  // ---- Input operations.
  // Mode D sets the two swipe clamps; the other presets change nothing.
  void SetNewInputMode(tuning::NewInputPresets mode);
  void ForceKick(const KickInfo& info);
  // The local player's target, sent; drops a queued release push.
  void MovePlayer(engine::Vector3 position);
  bool IsJoystickMovementEnabled() const;
  bool IsKeyboardMovementEnabled() const;
  void HandleKeyboardInput();
  bool ShouldChaseBall(engine::Vector3 groundPosition) const;
  void ChaseBall();
  void TryBeginAutoKick();
  // Kicks with the last previewed swipe once the ball was held for
  // MaxKickDuration steps of a running countdown.
  void TryToAutoKick();
  void UpdateKickCountdown();
  void EndUpdateKickCountdown();
  void DoProportionalDashJump(engine::Vector2 direction, DiveInfo& info);
  engine::Vector3 GetDashVector(engine::Vector2 v) const;
  float CalculateDashVelocity() const;
  float CalculateJumpInertia() const;
  // The mode-D kick when the local player holds the ball, else zero.
  engine::Vector3 CalculateKickVectorForMode(const KickInfo& info, float& h) const;
  engine::Vector3 CalculateKickVectorD(const KickInfo& info, float& h, bool debug) const;
  bool IsSwipingBackwards(const KickInfo& info) const;
  void DoKickD(const KickInfo& info);
  void ShowTrajectoryPreview(engine::Vector3 kick, float curve, engine::Vector3 initialPosition);
  void DisplayDebug(engine::Vector3 kick, engine::Vector3 startPoint);
  void TurnOffBestPath();
  void UpdateSpecialPowerBars();
  // A new one-second tween of CameraBallRef to the ball's position.
  void TweenCameraBallRef();
  // The last gesture's labels while NewInputDebug is on (the root shown),
  // the root hidden while it is off.
  void UpdateDebugValues();
  void UpdateFlightDebug();
  void UpdateSpreadDebug();
  // Debug keys for the engine's time scale: minus 0, digits 1 to 9 a tenth
  // each, 0 back to 1. The frame loop does not call it.
  void ReadCheatInputs();

  // ---- Test hooks.
  bool IsKicking() const { return _isKicking; }
  bool ReleasePushQueued() const { return _queued; }
  const TrajectoryPreview& Preview() const { return preview_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void DisposeManager();
  void ResetScoreCache() { _score0 = _score1 = -1; }
  // The descriptor's profile of the local player or of the opponent.
  const gameplay_data::IPlayerGameplayProfile& DescriptorProfile(bool local) const;
  void StartWithoutTutorial(bool spectator, const core::IRuntimeConfiguration& configuration,
                            std::shared_ptr<gameplay_data::MatchData> data,
                            std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId);
  void StartMatch(const core::IRuntimeConfiguration& configuration, std::shared_ptr<gameplay_data::MatchData> data,
                  std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId);
  void SetupSpecialPower();
  void OnSpecialPowerActiveChanged();
  void RefreshSpecialPowerTrigger();
  void QueueAndFireReleasePush();
  // Builds, sends and applies the local kick (position, kick, curve in
  // radians, vertical) with the quick shot, spread and special power.
  void SendLocalKick(engine::Vector3 kick, float curve, float vertical);
  void SendLocalPlayerState();
  void DetachInput();
  Player& LocalPlayer() const;

  // Fixed after construction.
  netcode::MatchClientSlot slot_;
  std::unique_ptr<netcode::ILog> log_;
  std::unique_ptr<netcode::PrototypeLinkClient> client_;
  std::unique_ptr<MatchContext> matchContext_;
  std::unique_ptr<DefaultHudAdapter> defaultHud_;
  // Answers the see-through circle which object is the local player's.
  std::unique_ptr<front_end::ILocalPlayerCheck> localPlayerCheck_;

  // Frame-loop state.
  Scene scene_;
  IHudAdapter* hud_;
  const core::IRuntimeConfiguration* configuration_ = nullptr;
  std::shared_ptr<MatchDataWrapper> matchData_;
  KestrumManager* manager_ = nullptr;
  std::unique_ptr<KestrumSyncTarget> target_;
  // The manager's camera: the world's Cameraman of this match start, if any.
  std::unique_ptr<ICameraman> cameraman_;
  std::function<bool()> hasFinishedTutorial_;
  bool spectator_ = false;
  OnboardingFactory onboardingFactory_;
  std::unique_ptr<IOnboarding> onboarding_ = std::make_unique<NullOnboarding>();
  core::Subscription onboardingCompleted_;
  TrajectoryPreview preview_;
  // The tuning store's player 0 minimum and player 1 maximum field bounds at
  // the match start, which the debug preview stops at.
  engine::Vector3 _boundingBlueMin;
  engine::Vector3 _boundingRedMax;
  // The manager's score0 and score1 last shown; -1: none yet.
  int32_t _score0 = -1;
  int32_t _score1 = -1;

  // Input-layer state.
  uint32_t _kickStartTick = 0;
  bool _isKicking = false;
  KickInfo _lastKickInfo;
  bool _didAutoKick = false;
  bool _queued = false;
  float _queuedCurve = 0.0f;
  engine::Vector3 _queuedKick;
  float _queuedVertical = 0.0f;
  bool reposition = false;
  InputTest_Calibration angleInputTestCalibration;
  InputTest_Calibration strengLenInputTestCalibration;
  bool _pressedInLastFrame = false;
  engine::Vector3 _moveDirection;
};

}  // namespace simulation
