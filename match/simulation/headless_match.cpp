/*
 * Runs whole matches frame by frame on scripted input. BuildHeadlessHost fills a world with
 * templates and a pitch and hands the host a scene that points into them; a Client bundles one
 * such host with its world, HUD and analytics. Play has to come before Step, which lets the script
 * act on the manager, runs the world's frame and then pumps the relay. RunToEnd repeats Step until
 * the match has ended or the frame budget is spent.
 */
#include "match/simulation/headless_match.h"

#include <cmath>
#include <utility>

#include "match/simulation/gameplay_utils.h"
#include "match/simulation/match_menu.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/special_power_shot.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/random.h"

namespace simulation {

// One message object serves both the local application and the send, so the kicker's own
// simulation and the receiver work from the same position, kick and curve.
void SendScriptedKick(KestrumManager& manager, Player& kicker, engine::Vector3 kick, float curve, float vertical) {
  const netcode::SyncKick message(kicker.Position(), kick, curve, vertical, std::nullopt, engine::Vector3::Zero(),
                                  DisabledSpecialPowerShot::KickStateOf(manager.Cheats()));
  manager.ApplyLocally(message, GameplayUtils::GetPlayerIdWithPlayerObject(kicker));
  manager.SendSync(message, false);
}

void ScriptedPlayer::Act(KestrumManager& manager) {
  if (manager.Ended()) return;
  // The local player is dereferenced unchecked, so Act suits only a manager that has one.
  Player& player = *manager.LocalPlayer();
  if (player.IsFrozen()) return;
  if (player.hasBall()) {
    // Player 0 attacks goal 1 (+z), player 1 goal 0 (-z); aim beside the
    // goal's centre, away from the keeper's spawn line.
    const float goalZ = &player == manager.player0 ? 21.0f : -21.0f;
    // x = 2.4 lies inside the goal mouth (|x| < 3), and |z| = 21 matches goalZ of the arena-40
    // pitch only, not the 13.5 of arena 25.
    const engine::Vector3 target{2.4f, 0.0f, goalZ};
    engine::Vector3 direction = target - player.Position();
    // Dropping y keeps the kick flat and makes the length below a distance in the pitch plane.
    direction.y = 0.0f;
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (length <= 0.0f) return;
    // Scaling by speed over length gives the same speed from any spot: from (0, 0, -6) player 0
    // has direction (2.4, 0, 27), length about 27.1, and kicks about (1.4, 0, 15.9).
    SendScriptedKick(manager, player, direction * (kShotSpeed / length));
    return;
  }
  // Renewed on each frame without the ball, so the target follows a moving ball.
  player.placement = manager.ball->Position();
}

KestrumAdapter* BuildHeadlessHost(engine::World& world, headless::Arena& arena, IHudAdapter& hud) {
  // Two arguments select the overload with the default pitch, so this host stands on arena 40.
  KestrumAdapter* host = BuildHeadlessHost(world, arena);
  host->SetHud(&hud);
  return host;
}

KestrumAdapter* BuildHeadlessHost(engine::World& world, headless::Arena& arena, const headless::PitchLength& pitch) {
  headless::LoadProductionTuning(world);
  headless::RegisterPlayerTemplate(world);
  headless::RegisterBallTemplate(world);
  headless::RegisterBarrierTemplates(world, std::make_shared<headless::BarrierClips>());
  headless::RegisterCollectableTemplates(world, PowerUpConfig::Default(), std::make_shared<headless::PowerUpClips>());
  // The scene below copies collider pointers out of the arena, so the arena has to be built first.
  arena = headless::BuildArena(world, pitch);
  auto* host = world.CreateGameObject("KestrumAdapter")->AddComponent<KestrumAdapter>();
  KestrumAdapter::Scene scene;
  scene.gameplay.playerTemplate = headless::kPlayerTemplate;
  scene.gameplay.ballTemplate = headless::kBallTemplate;
  scene.gameplay.barrierTemplate = headless::kBarrierTemplate;
  scene.gameplay.starTemplate = headless::kStarTemplate;
  scene.gameplay.imprecisionCueTemplate = headless::kImprecisionCueTemplate;
  scene.goal0 = arena.goal0;
  scene.goal1 = arena.goal1;
  scene.dynamicGameplay = arena.dynamic;
  // The preview's polylines and the move line, under the host so that they go with it.
  engine::GameObject& root = host->GetGameObject();
  // Each pair holds the address of a scene field, so the loop fills the scene itself and must run
  // before SetScene.
  for (auto [line, name] :
       {std::pair{&scene.previewLines.bestPath, "BestPath"}, std::pair{&scene.previewLines.shadow, "BestPathShadow"},
        std::pair{&scene.previewLines.bestPathDebug, "BestPathDebug"}, std::pair{&scene.lineRenderer, "MoveLine"}}) {
    *line = world.CreateGameObject(name, &root)->AddComponent<engine::LineRenderer>();
  }
  BuildMatchMenu(root, scene);
  host->SetScene(scene);
  return host;
}

// Members are constructed before this body runs, so the host and the sender can be given
// references to them here.
HeadlessMatch::Client::Client(int32_t slotIndex) : slot(slotIndex) {
  host = BuildHeadlessHost(world, arena, hud);
  world.CreateGameObject("AnalyticsEventSender")->AddComponent<AnalyticsEventSender>()->SetModule(&analytics);
}

HeadlessMatch::HeadlessMatch(int32_t seed)
    : data_(headless::MakeMatchData(headless::MidPhysics(), headless::MidPhysics(), seed)) {
  clients_[0] = std::make_unique<Client>(0);
  clients_[1] = std::make_unique<Client>(1);
}

void HeadlessMatch::Play() {
  for (auto& client : clients_) {
    client->host->Play(client->configuration, data_, relay_.Client(static_cast<uint8_t>(client->slot)),
                       client->slot == 0 ? data_->P1()->PlayerId() : data_->P2()->PlayerId());
  }
}

HeadlessMatch::Client& HeadlessMatch::Spectate(uint8_t viewpointSlot) {
  // A second call would destroy the earlier spectator and leave the reference returned for it
  // dangling.
  spectator_ = std::make_unique<Client>(netcode::InProcessRelay::kSpectatorSlot);
  spectator_->scripted = false;
  spectator_->host->PlaySpectator(spectator_->configuration, data_, relay_.Spectator(),
                                  viewpointSlot == 0 ? data_->P1()->PlayerId() : data_->P2()->PlayerId());
  return *spectator_;
}

void HeadlessMatch::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Both clients finish their frame before the relay is pumped, so the order of the loop gives
    // neither side the other's messages a frame early.
    for (auto& client : clients_) {
      if (client->scripted && client->host->Manager()) ScriptedPlayer::Act(*client->host->Manager());
      client->world.RunFrame(kFrameSeconds);
    }
    if (spectator_) spectator_->world.RunFrame(kFrameSeconds);
    relay_.Pump();
  }
}

bool HeadlessMatch::RunToEnd(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (ManagerA().Ended() && ManagerB().Ended()) return true;
    Step();
  }
  // Asked again because the last permitted step may be the one that ends the match.
  return ManagerA().Ended() && ManagerB().Ended();
}

HeadlessBotMatch::HeadlessBotMatch(int32_t seed, const std::string& tourId)
    : data_(std::make_shared<gameplay_data::MatchData>(
          "bot-match", "local", tourId, seed, 0, 1.0f,
          headless::MakeProfile(0, "p-a", gameplay_data::Team::A, headless::MidPhysics()),
          headless::MakeProfile(1, gameplay_data::kBotPlayerId, gameplay_data::Team::B, headless::MidPhysics()), 5,
          true, "")),
      client_(0),
      seed_(seed) {
  // Set at construction, so a caller can still switch power-ups off before Play.
  headless::EnablePowerUps(client_.configuration, true);
}

void HeadlessBotMatch::Play() {
  // Seeded before the host starts, so random draws made during the start also follow the seed.
  engine::Random::Of(client_.world).InitState(seed_);
  client_.host->Play(client_.configuration, data_, relay_.Client(0), data_->P1()->PlayerId());
}

void HeadlessBotMatch::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (client_.scripted) ScriptedPlayer::Act(Manager());
    client_.world.RunFrame(kFrameSeconds);
    relay_.Pump();
  }
}

bool HeadlessBotMatch::RunToEnd(int maxFrames) {
  // The end is tested before each step, so a finished match is not stepped further and a budget of
  // 0 only reports the state.
  for (int i = 0; i < maxFrames && !Manager().Ended(); ++i) Step();
  return Manager().Ended();
}

}  // namespace simulation
