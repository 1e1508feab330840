/*
 * Connects a match to the scene, the input, the HUD and the network link around it. A Play call
 * stores the match data and asks the link client to start; OnMatchStart then creates a
 * KestrumManager and wires everything to it. After that Update drives the local player each frame,
 * gestures arrive through DoMove, DoDive, DisplayKickPrediction and DoKick, and messages from the
 * link go through OnMatchReceivePacket to the sync target. manager_ is null before a start and
 * after DisposeManager, so the frame, gesture and packet entry points test it first.
 */
#include "match/simulation/kestrum_adapter.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

#include "match/front_end/camera/cameraman.h"
#include "match/front_end/input/swipe_input_debugger.h"
#include "match/front_end/presentation/game_events.h"
#include "match/front_end/presentation/mesh_transparency_controller.h"
#include "match/front_end/presentation/spring_bones.h"
#include "match/front_end/presentation/transparency_circle_sync.h"
#include "match/simulation/ball.h"
#include "match/simulation/default_hud_adapter.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/kestrum_calibration.h"
#include "match/simulation/player.h"
#include "match/simulation/special_power_shot.h"
#include "match/simulation/volder_match_data_to_soccer_transformer.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_shortcuts.h"

namespace simulation {
namespace {

// The match client's log lines go to the world's console.
class ConsoleLog final : public netcode::ILog {
 public:
  explicit ConsoleLog(engine::Console& console) : console_(console) {}
  void Write(netcode::LogLevel level, std::string_view text) override {
    if (level == netcode::LogLevel::kError) {
      console_.LogError(std::string(text));
    } else if (level == netcode::LogLevel::kWarning) {
      console_.LogWarning(std::string(text));
    } else {
      console_.Log(std::string(text));
    }
  }

 private:
  // Held by reference, so the console must outlive this log.
  engine::Console& console_;
};

using engine::Vector2;
using engine::Vector3;

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;
// Inertia above this means a dash or jump is still under way.
constexpr float kMovingInertia = 0.01f;
// Dash inertia above this turns a move order into a quick kick.
constexpr float kQuickKickInertia = 0.001f;
// The lower clamp of a swipe's duration, and the clamps' output minimum.
constexpr float kMinSwipeClamp = 0.05f;
// The release push: a small forward kick that lets go of the ball.
constexpr float kReleasePushZ = 0.5f;
// A queued push must be longer than this to fire: the usual 0.5 passes, the zero vector left
// behind by a fired push does not.
constexpr float kMinReleasePush = 0.4f;
constexpr float kMaxReleasePushBallHeight = 4.0f;
// Keyboard moves aim this far ahead.
constexpr float kKeyboardMoveDistance = 5.0f;
// A touch dash within these x distances of the player follows the swipe.
constexpr float kTouchDashFollowsSwipe = 0.9f;
// Up to this x distance the jump test reads the swipe's direction, beyond it the touch position.
constexpr float kTouchRatioFollowsSwipe = 0.5f;
// A touch 3 units to the side counts as 2.
constexpr float kMaxTouchDashMultiplier = 2.0f;
// How many dash speeds ahead the dash's end point is judged.
constexpr float kDashLookAheadSpeeds = 3.0f;
// One name for scheduling and cancelling the hide, so that a new preview can replace the pending
// one.
constexpr const char* kTurnOffBestPath = "TurnOffBestPath";
// The camera's ball anchor reaches where the ball was this long after.
constexpr float kCameraBallRefSeconds = 1.0f;

netcode::MatchProfile ProfileOf(const gameplay_data::IPlayerGameplayProfile& profile) {
  return {profile.PlayerId(), profile.Team(), profile.IsBot()};
}

}  // namespace

// Members are initialised in the order of their declaration, so the class must declare defaultHud_
// before hud_, which takes its address.
KestrumAdapter::KestrumAdapter() : defaultHud_(std::make_unique<DefaultHudAdapter>(*this)), hud_(defaultHud_.get()) {}

// Defined here, where the types owned through unique_ptr are complete and can be deleted.
KestrumAdapter::~KestrumAdapter() = default;

namespace {

// Passes the match's camera states to the scene's Cameraman while it exists.
class CameramanStates final : public ICameraman {
 public:
  explicit CameramanStates(front_end::Cameraman& cameraman) : cameraman_(&cameraman) {}
  void SetState(const std::string& state) override {
    if (front_end::Cameraman* cameraman = cameraman_.Get()) cameraman->SetState(state);
  }

 private:
  engine::Weak<front_end::Cameraman> cameraman_;
};

// Asks the host for its current manager on each call, so one instance serves match after match and
// answers no between them.
class LocalPlayerCheck final : public front_end::ILocalPlayerCheck {
 public:
  explicit LocalPlayerCheck(const KestrumAdapter& host) : host_(host) {}
  bool IsLocalPlayer(const engine::GameObject& object) const override {
    const KestrumManager* manager = host_.Manager();
    const Player* player = object.GetComponent<Player>();
    // The test on player matters: an object without a Player must not equal a missing local
    // player.
    return manager && player && player == manager->LocalPlayer();
  }

 private:
  const KestrumAdapter& host_;
};

// OnMatchStart passes a temporary of this type, so the receiver may use it only during the call.
struct CurveLimit final : front_end::IShotCurveLimit {
  explicit CurveLimit(float radians) : maxCurve(radians) {}
  float MaxCurve() const override { return maxCurve; }
  float maxCurve;
};

}  // namespace

// The client is built on the log, so the log comes first. StartMatch asserts that the client
// exists, which means Awake has to run before any Play call.
void KestrumAdapter::Awake() {
  log_ = std::make_unique<ConsoleLog>(GetWorld().GetConsole());
  client_ = std::make_unique<netcode::PrototypeLinkClient>(slot_, *log_);
  client_->SetListener(this);
  matchContext_ = std::make_unique<MatchContext>(tuning::CheatsMenuOf(GetWorld()));
  localPlayerCheck_ = std::make_unique<LocalPlayerCheck>(*this);
}

// Null brings back the default HUD, so hud_ itself is not null. The HUD is not owned and must
// outlive its use. A running manager keeps the one it got in OnMatchStart, while this class's own
// calls switch at once.
void KestrumAdapter::SetHud(IHudAdapter* hud) { hud_ = hud ? hud : defaultHud_.get(); }

// Moves this object's input subscriptions from the old scene's objects to the new ones.
// DetachInput reads the pointers in scene_, so it has to run before they are overwritten.
void KestrumAdapter::SetScene(const Scene& scene) {
  DetachInput();
  scene_ = scene;
  // The fallbacks build on each other: the scene's finger input falls back on the world's
  // instance, and the gameplay references then fall back on the scene's, so this line has to come
  // first.
  if (!scene_.fingerInput) scene_.fingerInput = front_end::FingerInput::Instance(GetWorld());
  if (!scene_.gameplay.fingerInput) scene_.gameplay.fingerInput = scene_.fingerInput;
  if (!scene_.gameplay.recognizer) scene_.gameplay.recognizer = scene_.recognizer;
  if (scene_.fingerInput) scene_.fingerInput->Subscribe(&GetGameObject());
  if (front_end::SoccerInputModule* recognizer = scene_.recognizer) {
    recognizer->SetKickListener(&GetGameObject());
    recognizer->SetDiveListener(&GetGameObject());
    recognizer->SetMoveListener(&GetGameObject());
  }
  defaultHud_->Hide();
}

void KestrumAdapter::DetachInput() {
  // The stored pointer is followed only while the world's instance is still that same object.
  if (scene_.fingerInput && front_end::FingerInput::Instance(GetWorld()) == scene_.fingerInput) {
    scene_.fingerInput->Unsubscribe(&GetGameObject());
  }
  if (front_end::SoccerInputModule* recognizer = scene_.recognizer) {
    recognizer->SetKickListener(nullptr);
    recognizer->SetDiveListener(nullptr);
    recognizer->SetMoveListener(nullptr);
  }
}

// Cuts the ways by which others could still call into this object: input listeners, the player
// check that localPlayerCheck_ owns, the tutorial subscription and the timed hide.
void KestrumAdapter::OnDestroy() {
  DetachInput();
  front_end::TransparencyCircleSync::SetLocalPlayerCheck(GetWorld(), nullptr);
  onboardingCompleted_ = {};
  CancelInvoke(kTurnOffBestPath);
}

void KestrumAdapter::Play(const core::IRuntimeConfiguration& configuration,
                          std::shared_ptr<gameplay_data::MatchData> data,
                          std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId) {
  StartWithoutTutorial(false, configuration, std::move(data), std::move(gameplayClient), playerId);
}

// The viewpoint's id goes where Play puts the local player's. spectator_ is what then turns moves,
// dives and kicks into no-ops.
void KestrumAdapter::PlaySpectator(const core::IRuntimeConfiguration& configuration,
                                   std::shared_ptr<gameplay_data::MatchData> data,
                                   std::shared_ptr<netcode::IGameplayClient> gameplayClient,
                                   const std::string& viewpointPlayerId) {
  StartWithoutTutorial(true, configuration, std::move(data), std::move(gameplayClient), viewpointPlayerId);
}

void KestrumAdapter::StartWithoutTutorial(bool spectator, const core::IRuntimeConfiguration& configuration,
                                          std::shared_ptr<gameplay_data::MatchData> data,
                                          std::shared_ptr<netcode::IGameplayClient> gameplayClient,
                                          const std::string& playerId) {
  // The last tutorial driver lives until here: its views may still call it.
  onboardingCompleted_ = {};
  onboarding_ = std::make_unique<NullOnboarding>();
  spectator_ = spectator;
  StartMatch(configuration, std::move(data), std::move(gameplayClient), playerId);
}

void KestrumAdapter::PlayOnboarding(const core::IRuntimeConfiguration& configuration,
                                    std::shared_ptr<gameplay_data::MatchData> data,
                                    std::shared_ptr<netcode::IGameplayClient> gameplayClient,
                                    const std::string& playerId) {
  onboardingCompleted_ = {};
  // The factory may be unset or may return null. NullOnboarding stands in for both, because
  // OnMatchStart calls onboarding_ without a null check.
  std::unique_ptr<IOnboarding> made = onboardingFactory_ ? onboardingFactory_() : nullptr;
  onboarding_ = made ? std::move(made) : std::make_unique<NullOnboarding>();
  spectator_ = false;
  // For a player who has already finished the tutorial no match is started.
  if (hasFinishedTutorial_ && hasFinishedTutorial_()) return;
  // Subscribed before the manager's reset, so the match ends first.
  onboardingCompleted_ = onboarding_->OnOnboardingCompleted().Subscribe([this] {
    GetWorld().GetConsole().Log("Finished tutorial");
    if (manager_) manager_->SendEndMatch();
  });
  StartMatch(configuration, std::move(data), std::move(gameplayClient), playerId);
}

// Prepares the data and the tuning values and asks the client to begin. The manager is not made
// here but in OnMatchStart.
void KestrumAdapter::StartMatch(const core::IRuntimeConfiguration& configuration,
                                std::shared_ptr<gameplay_data::MatchData> data,
                                std::shared_ptr<netcode::IGameplayClient> gameplayClient, const std::string& playerId) {
  assert(data && client_);
  // The earlier manager would otherwise keep playing beside the new one.
  DisposeManager();
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  // Kept as a pointer and read again in OnMatchStart, so the caller's configuration must live at
  // least until then.
  configuration_ = &configuration;
  // data is passed without a move because the profiles are still read from it below.
  matchData_ = std::make_shared<MatchDataWrapper>(
      data, VolderMatchDataToSoccerTransformer::Transform(cheats, configuration, *data));
  const auto& gameplay = configuration.RemoteConfig()->Gameplay();
  const auto& input = gameplay.InputConfiguration();
  // The remote input values are written to the cheats menu because SetNewInputMode reads the swipe
  // lengths and the duration from there.
  cheats.SetModeD_Length_InMin(input.LengthInMin());
  cheats.SetModeD_Length_InMax(input.LengthInMax());
  cheats.SetModeD_Duration_InMax(input.DurationInMax());
  cheats.SetModeD_KT(input.KT());
  cheats.SetModeD_KL(input.KL());
  cheats.SetUseJoystick(gameplay.UseJoystick());
  client_->StartGame(std::move(gameplayClient), {ProfileOf(*data->P1()), ProfileOf(*data->P2())}, playerId);
}

// The order of the steps is the contract here. The manager gets its HUD, client, tutorial driver
// and sync before Initialize; whatever needs players or a ball, such as the field bounds, the
// curve limit and the special power, follows it. MatchStarted is raised last, when a listener
// finds everything wired.
void KestrumAdapter::OnMatchStart(bool singlePlayer) {
  if (scene_.menu.match) scene_.menu.match->SetActive(true);
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  matchContext_->TimeShrink = cheats.TimeShrink();
  hud_->HideDebug();
  // Every match's first frame shows its score, 0-0 too.
  ResetScoreCache();
  manager_ = GetWorld().CreateGameObject("KestrumManager", &GetGameObject())->AddComponent<KestrumManager>();
  manager_->SetHud(hud_);
  manager_->SetMatchClient(&slot_);
  manager_->SetHasFinishedTutorial(hasFinishedTutorial_);
  manager_->SetOnboarding(onboarding_.get());
  manager_->SetSpectator(spectator_);
  // The target is built on this one manager, so DisposeManager drops the two together.
  target_ = std::make_unique<KestrumSyncTarget>(*manager_);
  manager_->SetStateSync(
      [this](std::span<const uint8_t> data, bool reliable, bool echo) { slot_.SendPacket(data, reliable, echo); },
      target_.get());
  // The old wrapper can go: DisposeManager has already taken it away from the earlier manager.
  cameraman_.reset();
  if (front_end::Cameraman* cameraman = front_end::Cameraman::Instance(GetWorld())) {
    cameraman_ = std::make_unique<CameramanStates>(*cameraman);
    manager_->SetCameraman(cameraman_.get());
  }
  front_end::TransparencyCircleSync::SetLocalPlayerCheck(GetWorld(), localPlayerCheck_.get());
  // A copy, so that scene_ keeps the references as SetScene left them.
  KestrumManager::Gameplay gameplay = scene_.gameplay;
  gameplay.adapter = this;
  manager_->Initialize(client_->LocalPlayerTeam(), gameplay, scene_.goal0, scene_.goal1, scene_.dynamicGameplay,
                       singlePlayer && !spectator_, *matchContext_, matchData_, *configuration_);
  // Known only after Initialize. DisplayDebug passes both bounds to the debug trajectory.
  _boundingBlueMin = manager_->Player0FieldMinBounds();
  _boundingRedMax = manager_->Player1FieldMaxBounds();
  for (auto* mesh : GetWorld().FindObjectsOfType<front_end::MeshTransparencyController>()) mesh->Initialize();
  for (auto* debugger : GetWorld().FindObjectsOfType<front_end::SwipeInputDebugger>()) {
    debugger->Initialize(&LocalPlayer().GetTransform());
  }
  // The limit comes from the local player's own stats, so it is set anew for each match.
  if (scene_.recognizer) scene_.recognizer->Initialize(CurveLimit{LocalPlayer().Stats().MaxCurve()});
  if (KestrumCalibration* panel = scene_.gameplay.calibration) {
    // The rows show, apply and restore the constants this match plays with: the remote ones Play wrote.
    panel->Reload();
    target_->SetCalibrationHandler([panel](std::span<const uint8_t> data) { panel->ApplyReceived(data); });
    // Echoed, so both clients apply it from the relay; alone, at once.
    panel->SetSender([this](const netcode::SyncCalibration& message) {
      if (manager_->IsSinglePlayer()) {
        manager_->ApplyLocally(message, manager_->LocalPlayerId());
      } else {
        manager_->SendSync(message, true);
      }
    });
  }
  manager_->ball->SetBallVirtualRadius(cheats.BallVirtualRadius());
  // A running tutorial step decides it.
  if (onboarding_->Completed()) manager_->ball->CheckForGoals = true;
  // The nets react to the ball alone.
  for (front_end::SpringBones* net : {scene_.dynamicGameplay.GoalNetBones0, scene_.dynamicGameplay.GoalNetBones1}) {
    if (!net) continue;
    // Emptied first, so that the ball of an earlier match does not stay in the list.
    net->colliders.clear();
    if (front_end::BoneCollider* collider = manager_->ball->DynamicBoneCollider()) net->colliders.push_back(collider);
  }
  // Against the bot, player 1's clock icon faces the other way; set, not flipped, so a second start keeps it.
  if (ui::Image* icon = scene_.hud.player1ClockIcon; icon && singlePlayer) {
    engine::Transform& transform = icon->GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    scale.x = -std::abs(scale.x);
    transform.SetLocalScale(scale);
  }
  preview_.SetLines(scene_.previewLines);
  hud_->Setup(DescriptorProfile(true), DescriptorProfile(false));
  SetupSpecialPower();
  HideGoalTexts();
  manager_->MatchStarted.Raise();
}

// Comparing two booleans picks the side. With the local player on team A, local gives true == true
// and P1; on team B it gives true == false and P2. Asking for the opponent swaps both results.
const gameplay_data::IPlayerGameplayProfile& KestrumAdapter::DescriptorProfile(bool local) const {
  const gameplay_data::MatchData& data = matchData_->LegacyMatchData();
  // Player 1 of the descriptor is team A's.
  return local == (client_->LocalPlayerTeam() == gameplay_data::Team::A) ? *data.P1() : *data.P2();
}

// Runs every frame but calls the HUD only when a score differs from the cached pair. The HUD wants
// the own score first: with score0 at 2 and score1 at 1, a local team A is shown 2 and 1, a local
// team B 1 and 2.
void KestrumAdapter::RefreshUIScoreTexts() {
  if (!manager_ || (manager_->score0 == _score0 && manager_->score1 == _score1)) return;
  _score0 = manager_->score0;
  _score1 = manager_->score1;
  const bool localIsA = manager_->LocalTeam() == gameplay_data::Team::A;
  hud_->UpdateScore(localIsA ? _score0 : _score1, localIsA ? _score1 : _score0);
}

void KestrumAdapter::RefreshUIStaticTexts() {
  // The names come from the match data, so before the first start there is nothing to write.
  if (!matchData_) return;
  if (ui::Text* banner = scene_.hud.blueGoalText) banner->SetText("!! " + DescriptorProfile(true).Name() + " GOAL !!");
  if (ui::Text* banner = scene_.hud.redGoalText) banner->SetText("!! " + DescriptorProfile(false).Name() + " GOAL !!");
}

void KestrumAdapter::DebugLabels::ShowOutParams(bool value) const {
  for (ui::Text* label : {outParam1, outParam2, outParam3, outParam4, outParam5, outParam6, outParam7}) {
    if (label) label->GetGameObject().SetActive(value);
  }
}

void KestrumAdapter::HideGoalTexts() {
  for (ui::Text* banner : {scene_.hud.blueGoalText, scene_.hud.redGoalText}) {
    if (banner) banner->GetGameObject().SetActive(false);
  }
}

void KestrumAdapter::HideBanners() {
  HideGoalTexts();
  if (ui::Text* banner = scene_.hud.outText) banner->GetGameObject().SetActive(false);
}

// Turns the bytes into a message and lets the message act on the sync target. Packets that come
// before OnMatchStart or after DisposeManager are dropped.
void KestrumAdapter::OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) {
  if (!manager_ || !target_) return;
  // A spectated match has only the seats 0 and 1. The id is unsigned, so testing the upper end is
  // enough.
  if (spectator_ && id > 1) {
    GetWorld().GetConsole().LogWarning("Dropped a message of seat " + std::to_string(id) + ", which the match lacks");
    return;
  }
  const std::unique_ptr<netcode::KestrumSync> message = netcode::UnfoldSync(data, *log_);
  if (!message) return;  // UnfoldSync logged why
  message->Apply(*target_, id, latency);
}

void KestrumAdapter::OnMatchOpponentLeave() {
  if (manager_) manager_->SetOpponentForfeit();
}

// The manager goes first, while the scene objects it was given still exist. A scene that is not
// loaded is left alone.
void KestrumAdapter::Cleanup() {
  DisposeManager();
  if (GetWorld().GetSceneByName(kObjectsSceneName)) GetWorld().UnloadSceneAsync(kObjectsSceneName);
}

void KestrumAdapter::Forfeit() {
  if (manager_) manager_->Forfeit();
}

// Stops the play where it stands and keeps the manager; removing it remains the work of
// DisposeManager.
void KestrumAdapter::Disconnected() {
  if (!manager_) return;
  manager_->FreezePlayers();
  // A kick-off due after a goal would unfreeze the players, and a ball in flight would still score.
  manager_->CancelInvoke();
  if (manager_->ball) manager_->ball->CheckForGoals = false;
  manager_->SetEnabled(false);
}

// Loads the match objects scene in the background. The completion runs last, after the loaded
// scene has been made active and the loaded event has been raised. An unknown scene name throws at
// once, since there would be no operation to wait for.
void KestrumAdapter::Initialize(std::function<void(engine::Scene&)> completion) {
  engine::World& world = GetWorld();
  std::shared_ptr<engine::AsyncOperation> load = world.LoadSceneAsync(kObjectsSceneName);
  if (!load) throw std::logic_error(std::string("Unknown match objects scene: ") + kObjectsSceneName);
  load->AddCompletion(
      [self = engine::Weak<KestrumAdapter>(this), completion = std::move(completion)](engine::AsyncOperation&) {
        // The adapter may be destroyed while the scene loads; then neither the event nor the
        // completion runs.
        if (!self) return;
        engine::World& w = self->GetWorld();
        if (engine::Scene* loaded = w.GetSceneByName(kObjectsSceneName)) w.SetActiveScene(loaded);
        front_end::GameEvents::current(w).LegacyGameplayObjectsSceneLoaded();
        if (completion && w.ActiveScene()) completion(*w.ActiveScene());
      });
}

// May be called repeatedly: a second call finds manager_ null and returns. The preview is hidden
// first, because TurnOffBestPath still has to tell the manager about it.
void KestrumAdapter::DisposeManager() {
  if (!manager_) return;
  TurnOffBestPath();
  // The send callback captures this adapter, and target_ is freed below, so the manager must lose
  // both while it lives on to the end of the frame.
  manager_->SetStateSync({}, nullptr);
  // The manager runs until its destruction at the frame's end, while the next Play replaces the driver now.
  manager_->SetOnboarding(nullptr);
  manager_->SetCameraman(nullptr);
  manager_->Dispose();
  GetWorld().Destroy(&manager_->GetGameObject());
  manager_ = nullptr;
  target_.reset();
}

// ---- Special power.

void KestrumAdapter::SetupSpecialPower() {
  KestrumManager& m = *manager_;
  const tuning::CheatsMenu& cheats = m.Cheats();
  GameplayEventsExposer* events = m.GetGameplayEventsExposer();
  // Without a predicate the tutorial counts as finished.
  const bool finished = !hasFinishedTutorial_ || hasFinishedTutorial_();
  // A spectator's special powers show in the received kicks and messages.
  if (!finished || !events || spectator_) {
    // A disabled shot is installed instead of none, because GetSpecialPowerShot is used throughout
    // this class as a reference that has to exist.
    m.SetSpecialPowerShot(std::make_unique<DisabledSpecialPowerShot>(cheats));
    hud_->SetupSpecialPowerTrigger(false, {});
    hud_->HideSpecialPower();
    return;
  }
  SpecialPowerStatus& local = m.LocalPlayer()->GetSpecialPowerStatus();
  SpecialPowerStatus& opponent = m.OpponentPlayer()->GetSpecialPowerStatus();
  std::unique_ptr<SpecialPowerShotBase> shot;
  if (cheats.SpecialPowerManualTrigger()) {
    shot = std::make_unique<ManualSpecialPowerShot>(m, *events, local, opponent);
    // The button reaches whichever shot is in place when it is pressed.
    hud_->SetupSpecialPowerTrigger(true, [this] {
      if (!manager_) return;
      // The cast gives null for a shot without manual activation; the press then only refreshes
      // the button.
      if (auto* manual = dynamic_cast<IManualSpecialPowerShot*>(&manager_->GetSpecialPowerShot())) {
        manual->RequestActivateSpecialPower();
      }
      RefreshSpecialPowerTrigger();
    });
    // Only the manual mode has a button, so only here does the charge have to refresh one.
    shot->OnLocalSpecialPowerCharged([this] { RefreshSpecialPowerTrigger(); });
  } else {
    shot = std::make_unique<AutoSpecialPowerShot>(m, *events, local, opponent);
    hud_->SetupSpecialPowerTrigger(false, {});
  }
  shot->OnSpecialPowerActivated([this] { OnSpecialPowerActiveChanged(); });
  shot->OnSpecialPowerDeactivated([this] { OnSpecialPowerActiveChanged(); });
  shot->OnLocalCooldownProgressChanged([this](float progress) { hud_->UpdateLocalPlayerPowerBar(progress); });
  shot->OnLocalCooldownProgressInstantlyChanged(
      [this](float progress) { hud_->InstantlyUpdateLocalPlayerPowerBar(progress); });
  shot->OnOpponentCooldownProgressChanged([this](float progress) { hud_->UpdateOpponentPowerBar(progress); });
  // The manager takes ownership here. The callbacks above capture this adapter and not the shot,
  // so none of them holds a pointer to the moved object.
  m.SetSpecialPowerShot(std::move(shot));
}

void KestrumAdapter::RefreshSpecialPowerTrigger() {
  if (!manager_) return;
  const SpecialPowerStatus& status = manager_->GetSpecialPowerShot().GetLocalStatus();
  hud_->UpdateSpecialPowerTrigger(status.IsCharged, status.IsQueued, status.IsActive);
}

// Spreads a change of the special power to both sides. The message goes out without an echo, so
// the local side has to apply it itself; asking for the echo as well would apply it twice.
void KestrumAdapter::OnSpecialPowerActiveChanged() {
  if (!manager_) return;
  if (manager_->Cheats().SpecialPowerManualTrigger()) RefreshSpecialPowerTrigger();
  const netcode::SyncSpecialPower message(manager_->GetSpecialPowerShot().KickState());
  manager_->SendSync(message, false);
  manager_->ApplyLocally(message, manager_->LocalPlayerId());
}

void KestrumAdapter::UpdateSpecialPowerBars() {
  if (manager_) manager_->GetSpecialPowerShot().UpdateCooldown();
}

// ---- Per frame.

Player& KestrumAdapter::LocalPlayer() const { return *manager_->LocalPlayer(); }

// The order within a frame counts: movement first, then a release push, the kick countdown and the
// chase, so that each step sees what the earlier ones changed. A spectator gets only the readouts,
// the camera and the score, since the rest acts for the local player.
void KestrumAdapter::Update() {
  if (!manager_) return;
  UpdateDebugValues();
  hud_->UpdateDebug(client_->Ping(), client_->PackageLoss());
  if (spectator_) {
    TweenCameraBallRef();
    RefreshUIScoreTexts();
    return;
  }
  if (IsJoystickMovementEnabled()) {
    const Vector2 stick = scene_.gameplay.joystick->Direction();
    // Player 1's stick is mirrored: pushed to (0, 1) it aims along +z for player 0 and along -z
    // for player 1. The direction is normalised, so the target lies one unit ahead however far the
    // stick is pushed.
    const float sign = &LocalPlayer() == manager_->player1 ? -1.0f : 1.0f;
    MovePlayer(LocalPlayer().Position() + Vector3(stick.x, 0.0f, stick.y).Normalized() * sign);
  }
  if (IsKeyboardMovementEnabled()) HandleKeyboardInput();
  TweenCameraBallRef();
  QueueAndFireReleasePush();
  UpdateFlightDebug();
  TryToAutoKick();
  ChaseBall();
  RefreshUIScoreTexts();
  UpdateSpreadDebug();
  UpdateSpecialPowerBars();
}

void KestrumAdapter::TweenCameraBallRef() {
  engine::GameObject* anchor = scene_.CameraBallRef;
  // Each tween runs its second out: the newest one written last sets the pose.
  if (anchor && manager_->ball) {
    ui::TweenPosition(anchor->GetTransform(), manager_->ball->GetTransform().Position(), kCameraBallRefSeconds);
  }
}

namespace {

void Label(ui::Text* label, const char* format, double value) {
  if (!label) return;
  char buffer[64];
  // snprintf cuts a text that is too long for the buffer and still terminates it.
  std::snprintf(buffer, sizeof buffer, format, value);
  label->SetText(buffer);
}

// A float in its shortest text that reads back.
std::string Shortest(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from its two ends.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

void ShortestLabel(ui::Text* label, const char* prefix, float value) {
  if (label) label->SetText(prefix + Shortest(value));
}

// A value rounded to 2 decimals (ties to even), in its shortest text.
void RoundedLabel(ui::Text* label, const char* prefix, float value) {
  if (!label) return;
  // In the default rounding mode 0.125 becomes 12.5, then 12, and shows as 0.12. Dividing as a
  // double keeps the text short; 0.12 widened from a float would print many more digits.
  const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  label->SetText(prefix + (ec == std::errc() ? std::string(buffer, end) : std::string()));
}

}  // namespace

// Shows or hides the whole panel by the cheat and fills the swipe labels only while it is shown.
// SetActive is called just on a change, not in each frame.
void KestrumAdapter::UpdateDebugValues() {
  const DebugLabels& d = scene_.debug;
  if (!manager_->Cheats().NewInputDebug()) {
    if (d.debugRoot && d.debugRoot->ActiveSelf()) d.debugRoot->SetActive(false);
    return;
  }
  if (d.debugRoot && !d.debugRoot->ActiveSelf()) d.debugRoot->SetActive(true);
  const front_end::SoccerInputModule::Readouts& r = front_end::SoccerInputModule::DebugReadouts(GetWorld());
  Label(d.length, "Length: %.2f", r._lastLength);
  Label(d.time, "Time: %.2f", r._lastDuration);
  Label(d.velocityDebug, "Velocity: %.2f", r._lastVelocity);
  ShortestLabel(d.inverseOfVelocity, "1/Vel: ", 1.0f / r._lastVelocity + 0.0001f);
  float angle = Vector3::Angle(Vector3(1.0f, 0.0f, 0.0f), r._lastDirection);
  if (&LocalPlayer() == manager_->player1) angle = -angle;
  Label(d.angle, "Jump/Dash Angle: %.2f", angle);
  Label(d.curve, "Curve: %.2f", manager_->ball->debugOriginalCurve);
}

void KestrumAdapter::UpdateFlightDebug() {
  const Ball& ball = *manager_->ball;
  ShortestLabel(scene_.debug.firstCollisionTime, "1stColTime: ", ball.endCollisionTime - ball.startCollisionTime);
  ShortestLabel(scene_.debug.maxH, "MaxHReached: ", ball.maxHReached);
}

void KestrumAdapter::UpdateSpreadDebug() {
  const DebugLabels& d = scene_.debug;
  const ShootPositionSpreader& s = manager_->LocalPlayerShootPositionSpreader();
  const ShootTrajectoryInterpolator* interpolator = manager_->ball->GetShootTrajectoryInterpolator();
  Label(d.spreadAngle, "Spread Angle: %.3f", s.LastAngle);
  Label(d.intersectionDistance, "IntersectionDistance: %.3f", s.LastIntersectionDistance);
  // The contributions are doubled like the radii below, which puts them on the scale of a
  // diameter: 0.4 reads as 0.800.
  Label(d.spreadRadiusDistanceContribution, "Distance Contribution: %.3f", 2.0f * s.LastDistanceContribution);
  Label(d.spreadRadiusVelocityContribution, "Velocity Contribution: %.3f", 2.0f * s.LastVelocityContribution);
  Label(d.spreadLogicalRadius, "Logical Diameter: %.3f", 2.0f * s.LastSpread.Radius);
  Label(d.spreadVisualRadius, "Visual Diameter: %.3f", 2.0f * manager_->ImprecisionVisualCue().LastRadius);
  Label(d.spreadVelocity, "Velocity: %.3f", s.LastHorizontalVelocity);
  Label(d.spreadEffectiveVelocity, "Effective Velocity: %.3f", s.LastEffectiveHorizontalVelocity);
  Label(d.spreadDistribution, "Spread Distribution: %.3f", s.LastSpreadDistribution);
  Label(d.spreadInterpolation, "Spread Interpolation: %.3f",
        interpolator ? interpolator->RemainingInterpolation() : 0.0f);
}

bool KestrumAdapter::IsJoystickMovementEnabled() const {
  const front_end::IJoystickController* joystick = scene_.gameplay.joystick;
  return manager_ && !manager_->DisableMovement && manager_->Cheats().UseJoystick() && joystick && joystick->Moving();
}

// The keyboard gives way only while the stick is being dragged. A joystick that is absent or at
// rest leaves it on, whatever UseJoystick says.
bool KestrumAdapter::IsKeyboardMovementEnabled() const {
  const front_end::IJoystickController* joystick = scene_.gameplay.joystick;
  return manager_ && !manager_->DisableMovement && !(joystick && joystick->Moving());
}

void KestrumAdapter::HandleKeyboardInput() {
  const engine::Input& input = GetWorld().GetInput();
  Vector3 sum;
  if (input.GetKey(engine::KeyCode::kA)) sum += Vector3(-1.0f, 0.0f, 0.0f);
  if (input.GetKey(engine::KeyCode::kW)) sum += Vector3(0.0f, 0.0f, 1.0f);
  if (input.GetKey(engine::KeyCode::kD)) sum += Vector3(1.0f, 0.0f, 0.0f);
  if (input.GetKey(engine::KeyCode::kS)) sum += Vector3(0.0f, 0.0f, -1.0f);
  // Opposite keys cancel out: A with D sums to zero and counts as no key.
  if (sum.Magnitude() > 0.0f) {
    _pressedInLastFrame = true;
    const float reach = &LocalPlayer() == manager_->player1 ? -kKeyboardMoveDistance : kKeyboardMoveDistance;
    // Normalised, so W with D reaches as far as W alone, 5 units in both cases.
    MovePlayer(LocalPlayer().Position() + sum.Normalized() * reach);
  } else if (_pressedInLastFrame) {
    // In the first frame without a key the player's own position becomes the target, once, which
    // replaces the point 5 units ahead that was ordered last.
    _pressedInLastFrame = false;
    MovePlayer(LocalPlayer().Position());
  }
}

void KestrumAdapter::ReadCheatInputs() {
  const engine::Input& input = GetWorld().GetInput();
  engine::Time& time = GetWorld().GetTime();
  if (input.GetKeyDown(engine::KeyCode::kMinus)) time.SetTimeScale(0.0f);
  if (input.GetKeyDown(engine::KeyCode::kAlpha0)) time.SetTimeScale(1.0f);
  // clang-format off
  const engine::KeyCode digits[] = {engine::KeyCode::kAlpha1, engine::KeyCode::kAlpha2, engine::KeyCode::kAlpha3,
                                    engine::KeyCode::kAlpha4, engine::KeyCode::kAlpha5, engine::KeyCode::kAlpha6,
                                    engine::KeyCode::kAlpha7, engine::KeyCode::kAlpha8, engine::KeyCode::kAlpha9};
  // clang-format on
  for (int i = 0; i < 9; ++i) {
    // Keys 1 to 9 give 0.1 to 0.9 of normal speed; 0 restores full speed and minus stops the time.
    if (input.GetKeyDown(digits[i])) time.SetTimeScale(static_cast<float>(i + 1) / 10.0f);
  }
}

// ---- Moves.

void KestrumAdapter::MovePlayer(Vector3 position) {
  // Sets a new target and sends it at once. Joystick, keyboard and taps all come through here, so
  // the spectator check at this point covers them together.
  if (!manager_ || spectator_) return;
  Player& local = LocalPlayer();
  _moveDirection = position;
  local.placement = position;
  SendLocalPlayerState();
  if (local.dashInertia.Magnitude() > kQuickKickInertia) local.quickKick = true;
  if (scene_.lineRenderer) scene_.lineRenderer->SetPositionCount(0);
  // A new target drops a release push that is still waiting. QueueAndFireReleasePush queues
  // another while the player holds the ball and kickCountdown is 0.
  _queued = false;
  manager_->OnPlayerMoved(local);
}

void KestrumAdapter::SendLocalPlayerState() { LocalPlayer().TrySyncPlayer(); }

void KestrumAdapter::DoMove(const MoveInfo& info) {
  if (!manager_ || spectator_ || manager_->Ended() || manager_->Cheats().UseJoystick() || manager_->DisableMovement)
    return;
  if (scene_.gameplay.tapToMoveFeedback) scene_.gameplay.tapToMoveFeedback->Animate(info.position);
  Player& local = LocalPlayer();
  // Each tap decides anew: one near the ball starts a chase, one elsewhere ends it.
  local.autoChase = false;
  if (manager_->Cheats().EnableAutoBallChase() && ShouldChaseBall(info.position)) {
    local.autoChase = true;
    ChaseBall();
  } else {
    MovePlayer(info.position);
  }
}

bool KestrumAdapter::ShouldChaseBall(Vector3 groundPosition) const {
  // A player who holds the ball has nothing to chase. The distance limit below is inclusive.
  if (!manager_ || LocalPlayer().hasBall()) return false;
  return Vector3::Distance(manager_->ball->viewPosition, groundPosition) <=
         manager_->Cheats().AutoBallChaseMaxBallDistanceStart();
}

// Called for the tap and then in every frame from Update, so the target follows the ball until the
// player has it, which ends the chase.
void KestrumAdapter::ChaseBall() {
  if (!manager_) return;
  Player& local = LocalPlayer();
  if (!local.autoChase) return;
  if (local.hasBall()) {
    local.autoChase = false;
    return;
  }
  const Ball& ball = *manager_->ball;
  // Aims at where the ball will be some steps later. With TimeShrink at 0.02 and 10 steps the
  // look-ahead is 0.2, so a ball at x 3 moving at 5 is met at x 4.
  const float lookAhead =
      manager_->Context().TimeShrink * static_cast<float>(manager_->Cheats().AutoBallChaseStepsForwardLookUp());
  const Vector3 target = ball.Position() + ball.Velocity() * lookAhead;
  // From here on these are the steps of MovePlayer without its OnPlayerMoved call, so a change
  // there may be needed here too.
  _moveDirection = target;
  local.placement = target;
  SendLocalPlayerState();
  if (local.dashInertia.Magnitude() > kQuickKickInertia) local.quickKick = true;
  if (scene_.lineRenderer) scene_.lineRenderer->SetPositionCount(0);
  _queued = false;
}

// ---- Kick countdown.

void KestrumAdapter::TryBeginAutoKick() {
  // DisplayKickPrediction calls this for each preview, but only the first one starts the clock.
  // Later previews replace the stored kick and leave the start tick alone.
  if (_isKicking || _didAutoKick) return;
  _isKicking = true;
  _kickStartTick = LocalPlayer().tick;
}

// Fires the last previewed kick when the countdown has run its ticks. Losing the ball ends the
// countdown without a kick.
void KestrumAdapter::TryToAutoKick() {
  if (!manager_) return;
  if (!LocalPlayer().hasBall() || !_isKicking) {
    EndUpdateKickCountdown();
    return;
  }
  UpdateKickCountdown();
  // The unsigned difference stays right when the tick wraps: a start of 4294967290 and a tick of 4
  // give 10.
  const uint32_t elapsed = LocalPlayer().tick - _kickStartTick;
  // Compared as signed 64-bit values, so a limit of -1 counts as already reached and not as a huge
  // unsigned number.
  if (static_cast<int64_t>(elapsed) < manager_->Cheats().MaxKickDuration()) return;
  _didAutoKick = true;
  DoKick(_lastKickInfo);
  EndUpdateKickCountdown();
}

void KestrumAdapter::UpdateKickCountdown() {
  const int32_t max = manager_->Cheats().MaxKickDuration();
  const uint32_t elapsed = LocalPlayer().tick - _kickStartTick;
  // 25 of 100 ticks fill a quarter. A limit of 0 or less shows a full countdown and avoids the
  // division.
  const float fill = max > 0 ? static_cast<float>(elapsed) / static_cast<float>(max) : 1.0f;
  LocalPlayer().UpdateKickCountdown(scene_.gameplay.kickCountdownTint, fill);
}

// Does nothing unless a countdown is running, which lets TryToAutoKick call it in every idle
// frame. The early return also leaves _didAutoKick as it was.
void KestrumAdapter::EndUpdateKickCountdown() {
  if (!_isKicking) return;
  if (manager_) LocalPlayer().HideKickCountdown();
  _didAutoKick = false;
  _isKicking = false;
}

// With no countdown running, the flag stays set through DoKick; DoDive then clears it by dropping
// one dash.
void KestrumAdapter::ForceKick(const KickInfo& info) {
  _didAutoKick = true;
  DoKick(info);
}

// ---- Kicks.

void KestrumAdapter::SetNewInputMode(tuning::NewInputPresets mode) {
  // Only ModeD has calibrations to set; another mode leaves the present ones in force.
  if (mode != tuning::NewInputPresets::ModeD) return;
  const tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  angleInputTestCalibration.Setup(cheats.ModeD_Length_InMin(), cheats.ModeD_Length_InMax(), kMinSwipeClamp,
                                  cheats.ModeD_Length_InMax(), 1.0f, InputTest_Calibration::Mode::Length);
  strengLenInputTestCalibration.Setup(kMinSwipeClamp, cheats.ModeD_Duration_InMax(), kMinSwipeClamp,
                                      cheats.ModeD_Duration_InMax(), 1.0f, InputTest_Calibration::Mode::Time);
}

// Without a match or without the ball the result is zero and h stays untouched, so callers set h
// before the call.
Vector3 KestrumAdapter::CalculateKickVectorForMode(const KickInfo& info, float& h) const {
  if (!manager_ || !LocalPlayer().hasBall()) return Vector3::Zero();
  return CalculateKickVectorD(info, h, false);
}

// Fills the debug labels as a side effect, so previews refresh them as well as kicks. Unlike
// CalculateKickVectorForMode it does not ask who has the ball.
Vector3 KestrumAdapter::CalculateKickVectorD(const KickInfo& info, float& h, bool /*debug*/) const {
  const float length = angleInputTestCalibration.Get(info);
  const float duration = strengLenInputTestCalibration.Get(info);
  ShootUtils::KickReadout out;
  const Vector3 kick = ShootUtils::CalculateKickVectorD(tuning::CheatsMenuOf(GetWorld()), length, duration,
                                                        info.direction, info.curve, h, &out);
  const DebugLabels& d = scene_.debug;
  ShortestLabel(d.param1, "In_Length: ", length);
  ShortestLabel(d.param2, "In_Duration: ", duration);
  RoundedLabel(d.outParam1, "Out_Original_V: ", out.originalSpeed);
  // With 6 horizontally and 8 vertically the final speed is 10 and the angle below about 53.13
  // degrees.
  RoundedLabel(d.outParam2, "Out_Final_V: ", std::sqrt(out.horizontal * out.horizontal + out.vertical * out.vertical));
  RoundedLabel(d.outParam3, "Out_V_X: ", out.horizontal);
  RoundedLabel(d.outParam4, "Out_V_Y: ", out.vertical);
  // atan2 is atan(vy / s) for every s > 0 and stays finite at s = 0.
  RoundedLabel(d.outParam5, "Out_Angle: ", std::atan2(out.vertical, out.horizontal) * kDegreesPerRadian);
  RoundedLabel(d.outParam6, "Out_Range: ", out.range);
  RoundedLabel(d.outParam7, "Out_TOF: ", out.flightTime);
  return kick;
}

bool KestrumAdapter::IsSwipingBackwards(const KickInfo& info) const {
  // Without a match the last argument is false, the same as for player 1, so this can be asked at
  // any time.
  return ShootUtils::IsSwipingBackwards(tuning::CheatsMenuOf(GetWorld()), info,
                                        manager_ && &LocalPlayer() == manager_->player0);
}

// Handles a swipe that is still being drawn: it starts the kick countdown, remembers the swipe and
// draws its path.
void KestrumAdapter::DisplayKickPrediction(const KickInfo& info) {
  if (!manager_ || spectator_) return;
  // Comes before the checks, so a backward swipe or disabled shooting notifies the shot too.
  manager_->GetSpecialPowerShot().NotifyPlayerShooting();
  if (IsSwipingBackwards(info) || manager_->DisableShooting) return;
  TryBeginAutoKick();
  // TryToAutoKick fires this very swipe if the countdown runs out before the release.
  _lastKickInfo = info;
  float h = 0.0f;
  const Vector3 kick = CalculateKickVectorForMode(info, h);
  const Vector3 start = manager_->ball->viewPosition;
  ShowTrajectoryPreview(kick, info.curve, start);
  // The second path is calculated without the ball check, so it has a kick to show even when the
  // first vector is zero.
  if (manager_->Cheats().ActivateBothTrajectories()) DisplayDebug(CalculateKickVectorD(info, h, false), start);
  if (ui::Text* samples = scene_.debug.samples) {
    const front_end::SoccerInputModule::Readouts& r = front_end::SoccerInputModule::DebugReadouts(GetWorld());
    samples->SetText("Samples: G(" + std::to_string(r._groundSamplesCount) + ") S(" +
                     std::to_string(r._screenSamplesCount) + ")");
  }
}

void KestrumAdapter::DoKick(const KickInfo& info) {
  // A refused kick returns before the countdown is ended. After a backward release it therefore
  // runs on, and the last forward preview can still be fired.
  if (!manager_ || spectator_ || !LocalPlayer().hasBall() || IsSwipingBackwards(info) || manager_->DisableShooting)
    return;
  EndUpdateKickCountdown();
  DoKickD(info);
}

void KestrumAdapter::DoKickD(const KickInfo& info) {
  float h = 0.0f;
  const Vector3 kick = CalculateKickVectorForMode(info, h);
  // The curve is in degrees in the swipe and in radians in the message: 90 becomes about 1.5708.
  SendLocalKick(kick, info.curve * kDegreesToRadians, kick.y);
  LocalPlayer().afterKickCountdown = StepsFromSeconds(manager_->Cheats().AfterKickCountdown());
  // The real kick takes the place of a waiting release push.
  _queued = false;
  if (ui::Text* label = scene_.debug.kick) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "Kick: %.2f %.2f %.2f", kick.x, kick.y, kick.z);
    label->SetText(buffer);
  }
}

// Builds one message, sends it without an echo and applies it here, so each side acts on the same
// numbers. The spread point is worked out once and travels in the message. Callers must have
// checked manager_, which is used here without a test.
void KestrumAdapter::SendLocalKick(Vector3 kick, float curve, float vertical) {
  KestrumManager& m = *manager_;
  Player& local = LocalPlayer();
  // With no active trigger the bonus goes out as an empty optional, which differs from a bonus of
  // 0.
  const IQuickShotTrigger* trigger = m.LocalPlayerQuickShotTriggerAggregator().GetActiveTrigger(local);
  const ShootPositionSpreader::ShootSpread spread = m.LocalPlayerShootPositionSpreader().SpreadShot(kick, curve);
  const netcode::SyncKick message(local.Position(), kick, curve, vertical,
                                  trigger ? std::optional<float>(trigger->GetTimeShrinkBonus()) : std::nullopt,
                                  spread.SpreadPoint, m.GetSpecialPowerShot().KickState());
  m.SendSync(message, false);
  m.ApplyLocally(message, m.LocalPlayerId());
  // Charged for release pushes too, since they also come through here.
  local.GetStaminaManagement().ConsumeStamina(m.Cheats().StaminaSpentPerKick());
}

// Queues a push and fires it in the same frame or a later one. The push points along +z for player
// 0 and -z for player 1. While it is queued no second one is added; a move order or a real kick
// removes it.
void KestrumAdapter::QueueAndFireReleasePush() {
  Player& local = LocalPlayer();
  if ((local.hasBall() || reposition) && local.kickCountdown == 0 && !_queued) {
    _queuedKick = {0.0f, 0.0f, &local == manager_->player0 ? kReleasePushZ : -kReleasePushZ};
    _queuedCurve = 0.0f;
    _queuedVertical = 0.0f;
    _queued = true;
  }
  const Ball& ball = *manager_->ball;
  // The ball must lie on the ground or be rising at a height of at most 4. A falling ball has to
  // land first.
  const bool low = ball.h == 0.0f || (ball.verticalVelocity > 0.0f && ball.h <= kMaxReleasePushBallHeight);
  if (!_queued || local.dashCooldown != 0 || !low || _queuedKick.Magnitude() <= kMinReleasePush) return;
  // Applied once, in a single-player match too: a second apply would kick
  // the ball again from the same place.
  SendLocalKick(_queuedKick, _queuedCurve, _queuedVertical);
  _queuedKick = Vector3::Zero();
  _queued = false;
  // Cleared only once the push has gone out, so a request outlasts the frames in which it cannot
  // fire.
  reposition = false;
}

// ---- Dash and jump.

void KestrumAdapter::DoDive(DiveInfo& info) {
  if (!manager_ || spectator_ || manager_->DisableDefense || LocalPlayer().hasBall()) return;
  if (_didAutoKick) {
    _didAutoKick = false;
    return;
  }
  DoProportionalDashJump(info.direction, info);
}

// Turns a swipe or a touch into a dash, with the jump strength beside it. The speed is a
// multiplier of the gesture times the dash speed that stamina allows, and is then reduced when the
// dash would carry the player past the interception point. Only the x part of the result reaches
// Dash.
void KestrumAdapter::DoProportionalDashJump(Vector2 d, DiveInfo& info) {
  Player& local = LocalPlayer();
  const tuning::CheatsMenu& cheats = manager_->Cheats();
  // A dash or jump under way, or a cooldown not yet over, drops the new gesture; it is not kept
  // for later.
  if (local.dashInertia.Magnitude() > kMovingInertia || local.jumpInertia.Magnitude() > kMovingInertia ||
      local.dashCooldown > 0) {
    return;
  }
  const Vector3 p = local.Position();
  const Vector3 i = local.interceptionPoint;
  // The cap is written into the caller's info, not into a copy, so the caller sees the shortened
  // length.
  info.horizontalLength = std::min(cheats.MaxDashSwipeLength(), info.horizontalLength);
  const bool swipe = cheats.DashInput() == tuning::DashInputType::Swipe;
  const float offsetX = std::fabs(info.position.x - p.x);
  float m;
  if (swipe) {
    const float x =
        cheats.DashSwipeMultiplier() == tuning::DashSwipeMultiplierType::Duration ? info.time : info.horizontalLength;
    // With limits of 0.5 and 2, a swipe of 0.6 gives 1.2 and one of 1.5 gives 2. std::clamp
    // requires the minimum not to exceed the maximum.
    m = std::clamp(2.0f * x, cheats.MinimumInputDashMultiplier(), cheats.MaxInputDashMultiplier());
  } else {
    m = std::min(offsetX, kMaxTouchDashMultiplier);
  }
  Vector3 u;
  // A touch this close to the player says little about a direction, so the swipe's own direction
  // is used.
  if (swipe || offsetX <= kTouchDashFollowsSwipe) {
    u = GetDashVector(d).Normalized();
  } else {
    const Vector3 delta = info.position - p;
    u = GetDashVector({delta.x, delta.y}).Normalized();
  }
  const float s = CalculateDashVelocity();
  const Vector3 end = p + u * (kDashLookAheadSpeeds * s);
  const float a = Vector3::Distance(p, i);
  const float b = Vector3::Distance(end, i);
  // How far ahead the interception point lies along the dash. A dash away from it gives 0, which
  // makes the factor below 1.
  const float k = std::max(Vector3::Dot(u, i - p), 0.0f);
  const float l = KestrumCalibration::SmartDashRatio;
  // Below 1 only when the dash would end farther from the interception point than it starts. The
  // test for 0 covers a dash that ends exactly on it.
  const float r = b == 0.0f ? 1.0f : std::min(a / b, 1.0f);
  // Say the point is 1 ahead, the dash ends 3 ahead and the ratio l is 0.5. Then k is 1, a is 1, b
  // is 2 and r is 0.5, and the factor is 1 - 0.5 + 0.25 = 0.75. With r at 1 the terms cancel and
  // the dash keeps its full speed.
  const float factor = 1.0f - k * l + r * k * l;
  const float q = swipe || offsetX <= kTouchRatioFollowsSwipe ? std::fabs(d.x) : std::fabs(info.position.x);
  // Tested before Dash, so with jumps disabled such a gesture does nothing at all and is not
  // turned into a flat dash.
  if (manager_->DisableJump && GameplayUtils::IsJump(cheats, q)) return;
  // The minimum applies before the factor: with a minimum of 2 and a factor of 0.75 the dash still
  // goes out at 1.5.
  const float speed = std::max(m * s, cheats.MinDashVelocity());
  const Vector3 dash = u * (factor * speed);
  local.Dash(q, dash.x, CalculateJumpInertia());
  SendLocalPlayerState();
}

// The y of the gesture becomes z on the field, and team B's vector is reversed: (1, 0) gives +x
// for team A and -x for team B.
Vector3 KestrumAdapter::GetDashVector(Vector2 v) const {
  const Vector3 along{v.x, 0.0f, v.y};
  return client_->LocalPlayerTeam() == gameplay_data::Team::A ? along : along * -1.0f;
}

// Blends between the two dash speeds by stamina: no penalty gives the full speed, a penalty of 1
// the minimum. With speeds of 2 and 6 a penalty of 0.25 gives 5, which the player's dive stat then
// scales.
float KestrumAdapter::CalculateDashVelocity() const {
  const tuning::CheatsMenu& cheats = manager_->Cheats();
  const float dive = GameplayUtils::GetGameplayStatsForLocalPlayer(GetWorld(), manager_->MatchData()).Dive();
  const float penalty = LocalPlayer().GetStaminaManagement().GetPenalty();
  return dive * (cheats.MinDashVelocity() + (cheats.DashVelocity() - cheats.MinDashVelocity()) * (1.0f - penalty));
}

// The same blend for the jump: between 1 and 3 a penalty of 0.5 gives 2, before the dive stat.
float KestrumAdapter::CalculateJumpInertia() const {
  const tuning::CheatsMenu& cheats = manager_->Cheats();
  const float dive = GameplayUtils::GetGameplayStatsForLocalPlayer(GetWorld(), manager_->MatchData()).Dive();
  const float penalty = LocalPlayer().GetStaminaManagement().GetPenalty();
  return dive * (cheats.MinJumpInertia() + (cheats.JumpInertia() - cheats.MinJumpInertia()) * (1.0f - penalty));
}

// ---- Preview.

void KestrumAdapter::ShowTrajectoryPreview(Vector3 kick, float curve, Vector3 initialPosition) {
  // When nothing is drawn, a hide that was scheduled earlier keeps its time.
  if (!manager_ || !preview_.Show(*manager_, kick, curve, initialPosition)) return;
  // Each new preview restarts the timer, so the path stays during a swipe and goes the linger time
  // after the last one.
  CancelInvoke(kTurnOffBestPath);
  Invoke(kTurnOffBestPath, manager_->Cheats().TrajectoryPreviewLingerTime(), [this] { TurnOffBestPath(); });
}

void KestrumAdapter::DisplayDebug(Vector3 kick, Vector3 startPoint) {
  if (!manager_ || !preview_.ShowDebug(*manager_, kick, startPoint, _boundingBlueMin, _boundingRedMax)) return;
  // Shares the timer with the normal preview, so one hide removes both paths.
  CancelInvoke(kTurnOffBestPath);
  Invoke(kTurnOffBestPath, manager_->Cheats().TrajectoryPreviewLingerTime(), [this] { TurnOffBestPath(); });
}

// Runs from the timer and directly from DisposeManager. Cancelling first keeps a timer left over
// from before a direct call from hiding a later preview.
void KestrumAdapter::TurnOffBestPath() {
  CancelInvoke(kTurnOffBestPath);
  preview_.Hide();
  if (scene_.lineRenderer) scene_.lineRenderer->SetPositionCount(0);
  if (manager_) manager_->OnTrajectoryPreviewHidden();
}

}  // namespace simulation
