// A tour match of the client built from the built-in content alone: the real match factory over the shipped
// bundles, with the match screen's view, the match's entities and its objects scene registered by their own
// libraries as the game's wiring registers them. The player's side is simulation::ScriptedPlayer against the client's
// bot, over a loop-back to an in-process room whose end report is answered as the backend would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_test_support.h"
#include "app/matches/match_factory_test_support.h"
#include "app/matches/match_handler_test_support.h"
#include "app/matches/soccer_match_factory.h"
#include "assets/effects/vfx_particle_system_mesh_animator.h"
#include "assets/effects/vfx_unparent.h"
#include "match/front_end/arena_scenes.h"
#include "match/front_end/art/audience_animator.h"
#include "match/front_end/art/audience_manager.h"
#include "match/front_end/art/runtime_batching.h"
#include "match/front_end/art/score_visual.h"
#include "match/front_end/camera/cameraman.h"
#include "match/front_end/camera/cameraman_guide.h"
#include "match/front_end/dirori_roderu_gameplay_view.h"
#include "match/front_end/input/soccer_input_module.h"
#include "match/front_end/input/soccer_input_module_impl.h"
#include "match/front_end/input/tap_to_move_feedback.h"
#include "match/front_end/input/tap_to_move_hint.h"
#include "match/front_end/input_bench_scene.h"
#include "match/front_end/match_presentation.h"
#include "match/front_end/presentation/audio_manager.h"
#include "match/front_end/presentation/ball_visual.h"
#include "match/front_end/presentation/character_state_machine.h"
#include "match/front_end/presentation/character_visual_controller.h"
#include "match/front_end/presentation/look_at_component.h"
#include "match/front_end/presentation/spring_bones.h"
#include "match/front_end/presentation/transparency_circle_sync.h"
#include "match/front_end/presentation/wall_tremble.h"
#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/front_end/view_templates.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/simulation/gameplay_templates.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/match_menu.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/player.h"
#include "match/tuning/world_tuning.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/tutorial_utils.h"
#include "platform/engine/camera.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/renderer.h"
#include "platform/engine/static_batching.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/transform.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_driver.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "server/rooms/online_match_server_end_handler.h"
#include "server/rooms/simulation_factory.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "ui/framework/image_effects/color_correct_effect.h"
#include "ui/framework/image_effects/color_grade_effect.h"
#include "ui/framework/image_effects/hit_distortion.h"
#include "ui/screens/main_hub/main_hub_present_requester.h"
#include "ui/screens/match_flow/end_match_test_support.h"
#include "ui/screens/match_flow/gameplay_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace matches {
namespace {

using match_flow::testing_support::EndMatchRig;
using simulation::headless::MakeProfile;
using simulation::headless::MidPhysics;

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Ten minutes of frames: the scripted player and the bot end a match well within it.
constexpr int kMatchFrames = 60 * 60 * 10;
// What the backend answers for the player.
constexpr int32_t kTrophiesDelta = 9;
constexpr int32_t kCoinsDelta = 40;

// The real end screen for a tour match over the rig; the other kinds are not played here.
class TourScreens final : public IMatchFactoryScreens {
 public:
  TourScreens(EndMatchRig& rig, front_end::IMatchViewControllerFactory& matchScreens)
      : rig_(rig), match_screens_(matchScreens) {}

  front_end::IMatchViewControllerFactory& MatchScreens() override { return match_screens_; }
  std::shared_ptr<EndScreen> CreateMatchEndViewController(std::shared_ptr<networking::IGameplayClient>) override {
    auto built = std::make_shared<match_flow::EndMatchViewController>(
        rig_.bench.World(), match_flow::kEndMatchViewBuilder, rig_.Dependencies());
    endScreen = built;
    return built;
  }
  std::shared_ptr<EndScreen> CreateTournamentMatchEndViewController(
      std::shared_ptr<const metagame::PlayerTournament>, std::shared_ptr<networking::IGameplayClient>) override {
    return nullptr;
  }
  std::shared_ptr<EndScreen> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient>, const gameplay_data::FriendMatchConfiguration&) override {
    return nullptr;
  }
  std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      ProfilePtr, ProfilePtr, std::shared_ptr<networking::IGameplayClient>) override {
    return nullptr;
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController(bool) override { return nullptr; }
  void SetMusicState(assets::MetagameAudioCollection::MusicState) override {}
  void SetMusicVolume(float) override {}

  // Weak: the match owns its end screen.
  std::weak_ptr<EndScreen> endScreen;

 private:
  EndMatchRig& rig_;
  front_end::IMatchViewControllerFactory& match_screens_;
};

// Answers the room's end report as the backend would: the winner's and loser's points kept, the player credited.
class AnsweringBackend final : public server::rooms::ILocalRouterMatchEndHandler {
 public:
  explicit AnsweringBackend(std::string playerId) : player_id_(std::move(playerId)) {}

  void MatchEnded(const std::string&, const std::string&, const server::rooms::TeamProfiles&,
                  const server::rooms::TeamProfiles&, const std::map<int32_t, gameplay_data::IndividualMatchStats>&,
                  int32_t winnerPoints, int32_t loserPoints, const std::string&, const std::vector<std::string>&,
                  int32_t, std::function<void(const protocol::MatchEndedReply&)> callback) override {
    reports.push_back({winnerPoints, loserPoints});
    protos::MatchEndedResponse answer;
    answer.set_code("200");
    protos::MatchEndedPlayer& player = (*answer.mutable_payload()->mutable_players())[player_id_];
    player.set_tourid("Tour1");
    player.set_trophiesdelta(kTrophiesDelta);
    player.set_softcurrencydelta(kCoinsDelta);
    player.set_trophies(trophies);
    player.set_softcurrency(coins);
    callback(protocol::MatchEndedReply{answer, {}});
  }

  struct Report {
    int32_t winnerPoints;
    int32_t loserPoints;
  };
  std::vector<Report> reports;
  // The player's figures after the match, set by the test.
  int32_t trophies = 0;
  int64_t coins = 0;

 private:
  std::string player_id_;
};

class NoReplays final : public server::rooms::IReplayUploader {
 public:
  std::string Upload(const std::string& fileName, std::span<const uint8_t>) override { return fileName; }
  std::string BuildReplayUrl(const std::string& fileName) override { return fileName; }
};

struct TrajectoryLines {
  engine::LineRenderer* path = nullptr;
  engine::LineRenderer* shadow = nullptr;
};

// The preview's lines of the host's scene; fails the test when one is missing.
TrajectoryLines LinesOf(const simulation::KestrumAdapter& host) {
  const simulation::TrajectoryPreview::Lines& lines = host.GetScene().previewLines;
  EXPECT_NE(lines.bestPath, nullptr);
  EXPECT_NE(lines.shadow, nullptr);
  return {lines.bestPath, lines.shadow};
}

engine::Transform* TheRootOf(const engine::Component& component) {
  engine::Transform* root = &component.GetTransform();
  while (root->Parent()) root = root->Parent();
  return root;
}

class TourMatchContentTest : public testing::MatchFactoryTestBase {
 protected:
  TourMatchContentTest() {
    // The real overlay over the shipped "GameplayView", as the screen factory builds it.
    matchScreens.overlayBuilder = [this](const std::string& viewTemplate, telemetry::IAnalytics* analytics) {
      engine::World& world = rig.bench.World();
      overlay = std::make_shared<match_flow::GameplayViewController>(
          world, match_flow::GameplayViewController::ToastsOf(world, shared::kShortLivedMessageViewBuilder),
          viewTemplate, analytics, nullptr, nullptr, localization.get());
      return overlay;
    };
  }

  std::shared_ptr<SoccerMatchFactory> Factory() {
    return SoccerMatchFactory::Create(SoccerMatchFactoryDependencies{
        rig.bench.World(), nullptr, rig.bench.Library(), std::make_shared<framework::NullSceneWireframe>(),
        configuration(), rig.backend.Configs(), rig.backend.Caches(), clients,
        std::make_shared<testing_startup::RecordingConnectionUIHandler>(), analytics(),
        std::make_shared<testing::FakeRating>(), std::make_shared<main_hub::NullMainHubPresentRequester>(), routines,
        screens, std::make_shared<BotFactory>(), localization, [] { return int64_t{7}; }, nullptr});
  }
  // The player on team A against the client's bot, the room's game ids.
  std::shared_ptr<const gameplay_data::MatchData> BotMatch() {
    return std::make_shared<gameplay_data::MatchData>(
        "m-1", "eu", "Tour1", 7, 0, 1.0f, MakeProfile(1, me(), gameplay_data::Team::A, MidPhysics()),
        MakeProfile(2, gameplay_data::kBotPlayerId, gameplay_data::Team::B, MidPhysics()), 5, true,
        SoccerMatchFactory::kBotMatchType);
  }
  // The room of the match over a loop-back and the client joined to it, as matchmaking leaves them: prepared,
  // ready, the room's simulation started.
  std::shared_ptr<networking::IGameplayClient> JoinRoom() {
    const auto loopback = local.CreateLoopback();
    router = local.CreateLocalGameplayMatchRouter(loopback);
    room = local.CreateLocalMatchServer(room_match.match_data, *room_match.matchmaking, router, remote);
    room->SetMatchResultParser(std::make_shared<server::rooms::OnlineMatchServerEndHandler>(BotMatch(), replays));
    router->SetMatchEndHandler(backend);
    auto client = local.CreateLocalGameplayClient(loopback);
    bool prepared = false;
    client->Connect(
        me(), [] {},
        [&, client](const networking::PrepareMatchMessage&) {
          prepared = true;
          client->SendReadyForMatch();
          simulation =
              server::rooms::SoccerSimulationFactory(rig.bench.World()).CreateSimulation(remote, *BotMatch(), *room);
          room->SetSimulation(simulation);
          simulation->Start();
        },
        [](const networking::GameplayErrorMessage&) { ADD_FAILURE() << "a local connection never fails"; }, false);
    for (int i = 0; i < 30 && !prepared; ++i) Frame();
    EXPECT_TRUE(prepared);
    return client;
  }
  void Frame() {
    rig.bench.RunFrames(1);
    rig.backend.RunFor(kFrameSeconds);
  }
  simulation::KestrumAdapter* Host() { return rig.bench.World().FindObjectOfType<simulation::KestrumAdapter>(); }
  // The shipped content's tour match, shown and started, as the game's wiring registers it; null when it did not
  // start. With `arena`, the built-in arena scene is open beside it, as matchmaking leaves it.
  simulation::KestrumManager* StartShippedMatch(bool arena) {
    engine::World& world = rig.bench.World();
    front_end::RegisterViewBuilders(world);
    if (arena) world.LoadScene(front_end::kBuiltinArenaScene, engine::LoadSceneMode::kAdditive);
    shippedMatch = Factory()->CreateTourClientMatch(nullptr, me(), BotMatch(), JoinRoom(), nullptr);
    if (!shippedMatch.ViewController) return nullptr;
    shippedMatch.ViewController->PresentImplementation();
    simulation::KestrumAdapter* host = Host();
    for (int i = 0; i < 10 && host && !host->Manager(); ++i) Frame();
    // The match's first frame.
    if (host && host->Manager()) Frame();
    return host ? host->Manager() : nullptr;
  }
  // The shipped match started (with `arena`, in the built-in arena) and the presentation the tests read.
  struct Shipped {
    simulation::KestrumManager* manager = nullptr;
    front_end::CharacterVisualController* character = nullptr;
    // In the arena only.
    front_end::ScoreVisual* board = nullptr;
    front_end::AudioManager* sounds = nullptr;
  };
  // Fails the test when a part is missing; use under ASSERT_NO_FATAL_FAILURE.
  void StartShipped(Shipped& match, bool arena) {
    match.manager = StartShippedMatch(arena);
    ASSERT_NE(match.manager, nullptr);
    match.character =
        match.manager->LocalPlayer()->GetGameObject().GetComponentInChildren<front_end::CharacterVisualController>();
    ASSERT_NE(match.character, nullptr) << "the shipped player carries the character presentation";
    if (!arena) return;
    engine::World& world = rig.bench.World();
    match.board = world.FindObjectOfType<front_end::ScoreVisual>();
    match.sounds = world.FindObjectOfType<front_end::AudioManager>();
    ASSERT_NE(match.board, nullptr) << "the shipped arena carries the score displays";
    ASSERT_NE(match.sounds, nullptr);
  }
  // The number a score display's digit shows, the ones first.
  static int32_t Digit(const front_end::NumberDisplay* display, size_t place) {
    return display->_numbers.at(place)->GetMaterial()->GetInt(front_end::NumberDisplay::DisplayNumber);
  }
  // One frame of the scripted player's input and the match.
  void Play(simulation::KestrumManager& manager) {
    simulation::ScriptedPlayer::Act(manager);
    Frame();
  }

  testing_support::RecordingMatchViewControllerFactory matchScreens{rig.bench.World()};
  std::shared_ptr<match_flow::GameplayViewController> overlay;
  std::shared_ptr<TourScreens> screens = std::make_shared<TourScreens>(rig, matchScreens);

  testing::TutorialBotMatch room_match{me(), "Tour1"};
  LocalClientServerFactory local{*routines, room_match.configs};
  networking::GameplayRemoteConfig remote{rig.bench.World().GetPreferences()};
  std::shared_ptr<AnsweringBackend> backend = std::make_shared<AnsweringBackend>(me());
  std::shared_ptr<NoReplays> replays = std::make_shared<NoReplays>();
  std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router;
  std::shared_ptr<server::rooms::GameplayMatchServer> room;
  std::shared_ptr<server::rooms::Simulation> simulation;
  front_end::Match shippedMatch;
};

TEST_F(TourMatchContentTest, ATourMatchFromTheShippedContentPlaysToItsEndScreenAndCreditsTheAnswer) {
  // As the game's wiring registers them.
  front_end::RegisterViewBuilders(rig.bench.World());
  const int32_t trophies = rig.backend.Caches().PlayerCache->Trophies();
  const int64_t coins = rig.backend.Caches().PlayerCache->SoftCurrency();
  backend->trophies = trophies + kTrophiesDelta;
  backend->coins = coins + kCoinsDelta;
  const auto client = JoinRoom();

  front_end::Match match = Factory()->CreateTourClientMatch(nullptr, me(), BotMatch(), client, nullptr);
  ASSERT_NE(match.ViewController, nullptr);
  match.ViewController->PresentImplementation();
  auto* view = match.ViewController->View();
  ASSERT_NE(dynamic_cast<front_end::DiroriRoderuGameplayView*>(view), nullptr) << "the shipped match screen's view";
  ASSERT_NE(overlay, nullptr) << "the overlay over the shipped GameplayView";

  simulation::KestrumAdapter* host = Host();
  ASSERT_NE(host, nullptr) << "the shipped entities hold the match host";
  for (int i = 0; i < 10 && !host->Manager(); ++i) Frame();
  ASSERT_NE(host->Manager(), nullptr) << "the match started once its objects scene loaded";
  const ui::Image* clockIcon = host->GetScene().hud.player1ClockIcon;
  ASSERT_NE(clockIcon, nullptr) << "the shipped entities carry player 1's clock icon";
  EXPECT_LT(clockIcon->GetTransform().LocalScale().x, 0.0f) << "mirrored against the bot";
  const engine::Scene* objects = rig.bench.World().GetSceneByName(simulation::KestrumAdapter::kObjectsSceneName);
  ASSERT_NE(objects, nullptr);
  engine::GameObject* entities = &host->GetGameObject();
  while (entities->GetTransform().Parent()) entities = &entities->GetTransform().Parent()->GetGameObject();
  EXPECT_EQ(entities->GetScene(), objects) << "the entities moved into the objects scene";
  for (const char* part : {"Goal0Collider", "Goal1Collider", "WallLeft", "Ground"}) {
    EXPECT_NE(entities->GetTransform().Find(part), nullptr) << part;
  }

  simulation::KestrumManager& manager = *host->Manager();
  for (int i = 0; i < kMatchFrames && !manager.Ended(); ++i) {
    simulation::ScriptedPlayer::Act(manager);
    Frame();
  }
  ASSERT_TRUE(manager.Ended());
  const int32_t mine = manager.score0;
  const int32_t bots = manager.score1;
  EXPECT_NE(mine, bots);
  for (int i = 0; i < 120 && !match.ViewController->PresentedViewController(); ++i) Frame();

  ASSERT_EQ(backend->reports.size(), 1u) << "one end report reached the room's backend";
  EXPECT_EQ(backend->reports[0].winnerPoints, std::max(mine, bots));
  EXPECT_EQ(backend->reports[0].loserPoints, std::min(mine, bots));
  EXPECT_EQ(match.ViewController->PresentedViewController(), screens->endScreen.lock());
  EXPECT_EQ(rig.bench.TextOf("textScorePlayer"), std::to_string(mine)) << "the shipped scores panel counted";
  EXPECT_EQ(rig.bench.TextOf("textScoreOpponent"), std::to_string(bots));
  EXPECT_EQ(rig.backend.Caches().PlayerCache->Trophies(), trophies + kTrophiesDelta);
  EXPECT_EQ(rig.backend.Caches().PlayerCache->SoftCurrency(), coins + kCoinsDelta);
}

// The shipped camera: the local player's guides frame the match, the state follows possession, and the framing
// leans to the ball's side.
TEST_F(TourMatchContentTest, TheShippedCameraSwitchesBetweenAttackAndDefenceWithPossession) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  simulation::KestrumManager& manager = *started;
  engine::World& world = rig.bench.World();
  front_end::Cameraman* cameraman = front_end::Cameraman::Instance(world);
  ASSERT_NE(cameraman, nullptr) << "the shipped gameplay scene carries the Cameraman";
  simulation::Player& mine = *manager.LocalPlayer();
  for (const auto* anchor : front_end::CameramanAnchor::All(world)) {
    EXPECT_TRUE(anchor->GetTransform().IsChildOf(mine.GetTransform())) << "only the local player's guides frame";
  }
  int changes = 0;
  int attackFrames = 0;
  int defenceFrames = 0;
  int ballSideChecks = 0;
  bool hadBall = mine.hasBall();
  for (int i = 0; i < kMatchFrames && !manager.Ended() && (changes < 4 || ballSideChecks < 20); ++i) {
    Play(manager);
    if (mine.hasBall() != hadBall) ++changes;
    hadBall = mine.hasBall();
    ASSERT_EQ(cameraman->state, hadBall ? "Player0" : "Player0Defense") << "frame " << i;
    (hadBall ? attackFrames : defenceFrames)++;
    if (i % 15 != 0) continue;
    // Framed at once from the guides of this frame: behind the local player, looking up the pitch.
    cameraman->Cut();
    const engine::Transform& camera = cameraman->camera->GetTransform();
    EXPECT_NEAR(camera.Position().x, mine.GetTransform().Position().x, 1e-3f) << "frame " << i;
    EXPECT_LT(camera.Position().z, mine.GetTransform().Position().z) << "frame " << i;
    EXPECT_GT(camera.Forward().z, 0.0f);
    const float side = manager.ball->GetTransform().Position().x - camera.Position().x;
    if (!hadBall && std::abs(side) > 1.0f) {
      EXPECT_GT(camera.Forward().x * side, 0.0f) << "defending, the camera turns to the ball's side, frame " << i;
      ++ballSideChecks;
    }
  }
  EXPECT_GE(changes, 4) << "possession changed hands";
  EXPECT_GT(attackFrames, 0);
  EXPECT_GT(defenceFrames, 0);
  EXPECT_GT(ballSideChecks, 0);
}

// The shipped match camera carries the colour effects and a hit distortion that runs only once triggered.
TEST_F(TourMatchContentTest, TheShippedMatchCameraCarriesItsColourEffectsAndAHitDistortionThatEndsItself) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  front_end::Cameraman* cameraman = front_end::Cameraman::Instance(rig.bench.World());
  ASSERT_NE(cameraman, nullptr);
  engine::GameObject& camera = cameraman->camera->GetGameObject();
  EXPECT_NE(camera.GetComponent<framework::image_effects::ColorCorrectEffect>(), nullptr);
  EXPECT_NE(camera.GetComponent<framework::image_effects::ColorGradeEffect>(), nullptr);
  auto* distortion = camera.GetComponent<framework::image_effects::HitDistortion>();
  ASSERT_NE(distortion, nullptr);
  EXPECT_FALSE(distortion->Enabled()) << "nothing to bend before a hit";
  distortion->TriggerDistortion(started->ball->GetTransform().Position());
  rig.bench.RunFrames(2);
  EXPECT_TRUE(distortion->Enabled());
  rig.bench.RunSeconds(distortion->duration + 0.5f);
  EXPECT_FALSE(distortion->Enabled()) << "switched off once its time is over";
}

// The shipped camera aims at the ball through its anchor, which follows the ball part of the way each frame.
TEST_F(TourMatchContentTest, TheCameraAimsAtAnAnchorThatLagsTheBall) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  simulation::KestrumManager& manager = *started;
  engine::GameObject* anchor = Host()->GetScene().CameraBallRef;
  ASSERT_NE(anchor, nullptr);
  EXPECT_NE(anchor->GetComponent<front_end::CameramanTarget>(), nullptr) << "the camera's ball target";
  EXPECT_EQ(manager.ball->GetComponent<front_end::CameramanTarget>(), nullptr) << "not the ball itself";
  const auto gap = [&] {
    return (manager.ball->GetTransform().Position() - anchor->GetTransform().Position()).Magnitude();
  };
  // The kick-off puts the ball on its player, away from where the anchor waited. It comes after the frame's update,
  // so the first tween towards the new place is the next frame's, and it moves from the frame after.
  for (int i = 0; i < 60 * 5 && gap() < 1.0f; ++i) Frame();
  Frame();
  const float before = gap();
  ASSERT_GE(before, 1.0f);
  Frame();
  const float after = gap();
  EXPECT_LT(after, before - 0.01f) << "it moves towards the ball";
  EXPECT_GT(after, 0.5f * before) << "a small part of the way in one frame";
}

// The shipped goal nets react to the ball's bone collider alone, and only from a goal to the next kick-off reset.
TEST_F(TourMatchContentTest, TheGoalNetsReactToTheBallFromAGoalToTheNextKickOff) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  simulation::KestrumManager& manager = *started;
  const simulation::KestrumManager::DynamicGameplay& dynamic = Host()->GetScene().dynamicGameplay;
  const std::vector<front_end::SpringBones*> nets = {dynamic.GoalNetBones0, dynamic.GoalNetBones1};
  front_end::BoneCollider* ballCollider = manager.ball->DynamicBoneCollider();
  ASSERT_NE(ballCollider, nullptr);
  for (front_end::SpringBones* net : nets) {
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(net->colliders.size(), 1u);
    EXPECT_EQ(net->colliders[0].Get(), ballCollider) << "the ball's collider alone";
    EXPECT_FALSE(net->Enabled()) << "still before a goal";
  }
  int resets = 0;
  core::Subscription reset = manager.AfterReset.Subscribe([&] { ++resets; });
  const int32_t goals = manager.score0 + manager.score1;
  for (int i = 0; i < kMatchFrames && manager.score0 + manager.score1 == goals && !manager.Ended(); ++i) {
    Play(manager);
  }
  ASSERT_GT(manager.score0 + manager.score1, goals) << "a goal";
  const int resetsAtGoal = resets;
  for (front_end::SpringBones* net : nets) EXPECT_TRUE(net->Enabled()) << "a goal switches both nets on";
  for (int i = 0; i < 120 && resets == resetsAtGoal; ++i) Frame();
  ASSERT_GT(resets, resetsAtGoal) << "the kick-off reset";
  for (front_end::SpringBones* net : nets) EXPECT_FALSE(net->Enabled()) << "the reset switches both off";
}

// A goal in the shipped arena: the crowd cheers, the goal sound plays through the match's sound helper, and the
// score boards read the score, the local player's as home.
TEST_F(TourMatchContentTest, AGoalCheersTheCrowdPlaysTheGoalSoundAndShowsTheScore) {
  Shipped shipped;
  ASSERT_NO_FATAL_FAILURE(StartShipped(shipped, true));
  simulation::KestrumManager& manager = *shipped.manager;
  auto* crowd = rig.bench.World().FindObjectOfType<front_end::AudienceManager>();
  ASSERT_NE(crowd, nullptr) << "the shipped arena carries the crowd";
  front_end::ScoreVisual* board = shipped.board;
  ASSERT_EQ(crowd->peopleArray.size(), static_cast<size_t>(front_end::kArenaSectors * front_end::kArenaRowsPerSector *
                                                           front_end::kArenaSeatsPerRow));
  audio::AudioSource* goalSound = shipped.sounds->GetAudioFile(front_end::kGoalSound)->source;
  ASSERT_NE(goalSound, nullptr);
  EXPECT_EQ(Digit(board->homeScore, 0), 0) << "0 - 0 at the start";
  EXPECT_EQ(Digit(board->opponentScore, 0), 0);

  const int32_t before = manager.score0 + manager.score1;
  for (int i = 0; i < kMatchFrames && manager.score0 + manager.score1 == before && !manager.Ended(); ++i) {
    Play(manager);
  }
  ASSERT_GT(manager.score0 + manager.score1, before) << "a goal was scored";
  Frame();  // the bindings see the score on the next frame
  EXPECT_TRUE(goalSound->IsPlaying()) << "the goal sound plays";
  const auto cheering = std::count_if(crowd->peopleArray.begin(), crowd->peopleArray.end(),
                                      [](const front_end::AudiencePerson* p) { return p->_runningCustomAnimation; });
  EXPECT_GT(cheering, 0) << "the crowd reacts";
  const int32_t home = manager.score0;  // the local player is team A
  const int32_t away = manager.score1;
  EXPECT_EQ(Digit(board->homeScore, 0), home % 10);
  EXPECT_EQ(Digit(board->opponentScore, 0), away % 10);
  EXPECT_EQ(Digit(board->homeScore, 1), home / 10);
  // The goal's sparks play where the ball stopped and flip through their meshes as they age.
  engine::Transform* burst = TheRootOf(*Host())->Find("GoalBurst");
  ASSERT_EQ(burst, nullptr) << "the burst left the match's entities at start";
  auto* sparks = rig.bench.World().FindObjectOfType<effects::VFXUnparent>();
  ASSERT_NE(sparks, nullptr);
  auto* system = sparks->GetComponent<ui::ParticleSystem>();
  EXPECT_EQ(system->PlayCount(), 1);
  EXPECT_EQ(sparks->GetTransform().Position(), manager.ball->GetTransform().Position());
  auto* renderer = sparks->GetComponent<ui::ParticleSystemRenderer>();
  for (int i = 0; i < 40; ++i) Frame();
  ASSERT_NE(renderer->Mesh(), nullptr);
  EXPECT_NE(renderer->Mesh(), sparks->GetComponent<effects::VFXParticleSystemMeshAnimator>()->_MeshFrames.front());
}

// The shipped arena's own scene components run: its props merge into one batch per end at start, and its decoration
// turns.
TEST_F(TourMatchContentTest, TheArenaBatchesItsPropsPerEndAndTurnsItsDecoration) {
  Shipped shipped;
  ASSERT_NO_FATAL_FAILURE(StartShipped(shipped, true));
  engine::World& world = rig.bench.World();
  auto* batching = world.FindObjectOfType<front_end::RuntimeBatching>();
  ASSERT_NE(batching, nullptr);
  ASSERT_EQ(batching->groupParents.size(), 2u);
  for (const auto& weak : batching->groupParents) {
    engine::GameObject* group = weak.Get();
    ASSERT_NE(group, nullptr);
    const auto& batches = engine::StaticBatching::Batches(world);
    const auto batch = std::find_if(batches.begin(), batches.end(), [&](const auto& b) { return b.root == group; });
    ASSERT_NE(batch, batches.end()) << group->Name();
    EXPECT_EQ(batch->objects.size(), static_cast<size_t>(group->GetTransform().ChildCount())) << "every prop once";
    EXPECT_EQ(std::count_if(batches.begin(), batches.end(), [&](const auto& b) { return b.root == group; }), 1);
  }
  auto* decoration = world.FindObjectOfType<front_end::SimpleRotator>();
  ASSERT_NE(decoration, nullptr);
  const engine::Quaternion before = decoration->GetTransform().LocalRotation();
  Frame();
  EXPECT_TRUE(decoration->Running());
  EXPECT_LT(std::abs(engine::Quaternion::Dot(before, decoration->GetTransform().LocalRotation())), 1.0f - 1e-7f);
}

// The character presentation follows the simulation: holding the ball, then the shot throws it.
TEST_F(TourMatchContentTest, TheCharacterVisualFollowsAShot) {
  Shipped shipped;
  ASSERT_NO_FATAL_FAILURE(StartShipped(shipped, false));
  simulation::KestrumManager& manager = *shipped.manager;
  simulation::Player& mine = *manager.LocalPlayer();
  front_end::CharacterVisualController* visual = shipped.character;
  auto* machine = mine.GetComponent<front_end::CharacterStateMachine>();
  ASSERT_NE(machine, nullptr);
  int catches = 0;
  int throws = 0;
  std::vector<int> actionCodes;
  core::Subscription onCatch = visual->_OnCatch.Subscribe([&] { ++catches; });
  core::Subscription onThrow = visual->_OnThrow.Subscribe([&] { ++throws; });
  int shots = 0;
  core::Subscription shot = manager.GetGameplayEventsExposer()->PlayerShot.Subscribe(
      [&](const front_end::PlayerShotCompleteEvent& e) { shots += e.Source == &mine ? 1 : 0; });
  bool heldBefore = false;
  for (int i = 0; i < kMatchFrames && (shots == 0 || throws == 0) && !manager.Ended(); ++i) {
    Play(manager);
    // The presentation reads the player in the frame's update; a ball taken later in the frame shows next frame.
    if (mine.hasBall() && heldBefore) {
      EXPECT_TRUE(machine->IsHoldingDisc()) << "frame " << i;
    }
    heldBefore = mine.hasBall();
    actionCodes.push_back(visual->_Animator->GetInteger("Action"));
  }
  Play(manager);  // the action code reaches the animator on the frame after the change
  actionCodes.push_back(visual->_Animator->GetInteger("Action"));
  ASSERT_GT(shots, 0) << "the local player shot";
  EXPECT_GT(catches, 0) << "taking the ball is a catch";
  EXPECT_GT(throws, 0) << "the shot is a throw";
  EXPECT_NE(std::find(actionCodes.begin(), actionCodes.end(), 2), actionCodes.end()) << "the throw's action code";
  EXPECT_FALSE(machine->IsHoldingDisc());
}

// The shipped goal nets stand in the see-through circle's sweep: with goal 0's net between the camera and the local
// player the circle opens on the nets' see-through materials, and with the view free it closes again.
TEST_F(TourMatchContentTest, TheSeeThroughCircleOpensWhileAGoalNetStandsBetweenTheCameraAndThePlayer) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  simulation::Player& mine = *started->LocalPlayer();
  auto* circle = mine.GetComponent<front_end::TransparencyCircleSync>();
  ASSERT_NE(circle, nullptr);
  ASSERT_TRUE(circle->Enabled()) << "the local player's circle runs";
  engine::Transform* root = &Host()->GetTransform();
  while (root->Parent()) root = root->Parent();
  engine::Transform* net = root->Find("GoalNet0");
  ASSERT_NE(net, nullptr);
  const engine::MaterialPtr seeThrough = net->GetGameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial();
  ASSERT_EQ(seeThrough, circle->transparentMaterials.at(0)) << "the net turned see-through at the start";
  // The test holds the camera where it wants it.
  front_end::Cameraman* cameraman = front_end::Cameraman::Instance(rig.bench.World());
  cameraman->SetEnabled(false);
  engine::Transform& camera = cameraman->camera->GetTransform();
  const auto radiusAfterHalfASecond = [&](const std::function<engine::Vector3(engine::Vector3)>& cameraFor) {
    for (int i = 0; i < 30; ++i) {
      camera.SetPosition(cameraFor(mine.GetTransform().Position()));
      Frame();
    }
    return seeThrough->GetFloat(front_end::TransparencyCircleSync::SizeID, -1.0f);
  };
  const auto behindTheNet = [&](engine::Vector3 player) {
    return net->Position() + (net->Position() - player).Normalized() * 3.0f;
  };
  const auto overThePlayer = [](engine::Vector3 player) { return player + engine::Vector3{0.0f, 6.0f, 0.0f}; };

  EXPECT_GT(radiusAfterHalfASecond(behindTheNet), 0.9f * circle->circleRadiusSize) << "the net blocks the view";
  EXPECT_LT(radiusAfterHalfASecond(overThePlayer), 0.1f * circle->circleRadiusSize) << "the view is free";
  EXPECT_GT(radiusAfterHalfASecond(behindTheNet), 0.9f * circle->circleRadiusSize) << "blocked again";
}

// The character a player sees turns to the ball: its model faces the ball in nearly every frame once the app has
// run a few seconds, and it is the model that turns, not only the body it stands on.
TEST_F(TourMatchContentTest, TheCharacterModelFacesTheBall) {
  Shipped shipped;
  ASSERT_NO_FATAL_FAILURE(StartShipped(shipped, false));
  simulation::KestrumManager& manager = *shipped.manager;
  const engine::Transform& model = shipped.character->GetTransform();
  const engine::Transform& body = *manager.LocalPlayer()->GetTransform().Find("Display");
  const auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, 0.0f, v.z}; };
  int checked = 0;
  int offBall = 0;
  float turnedOnItsOwn = 0.0f;  // the most the model's facing parted from the body's, in degrees
  for (int i = 0; i < 60 * 40 && !manager.Ended(); ++i) {
    Play(manager);
    // The allowance grows with app time: after two seconds it exceeds any turn.
    if (rig.bench.World().GetTime().RealtimeSinceStartup() < 2.0f) continue;
    const engine::Vector3 toBall = flat(manager.ball->GetTransform().Position() - model.Position());
    if (toBall.Magnitude() < 1.0f) continue;
    ++checked;
    // The model turned to the ball in the frame's update; the body turns later in the frame, and a ball put back
    // after a goal moves after it, so a frame may lag.
    offBall += engine::Vector3::Angle(flat(model.Forward()), toBall) > 3.0f ? 1 : 0;
    turnedOnItsOwn = std::max(turnedOnItsOwn, engine::Vector3::Angle(flat(model.Forward()), flat(body.Forward())));
  }
  ASSERT_GT(checked, 600);
  EXPECT_LT(offBall, checked / 50) << "of " << checked << " frames";
  EXPECT_GT(turnedOnItsOwn, 5.0f);
}

// What shots and goals show beside the score and the crowd, from the shipped bindings: each row holds at some
// frame of its window (or at every frame, with `always`) after the local match's first shot or first goal.
TEST_F(TourMatchContentTest, ShotsAndGoalsReachTheirSoundTrailBoardAndWalls) {
  Shipped shipped;
  ASSERT_NO_FATAL_FAILURE(StartShipped(shipped, true));
  simulation::KestrumManager& manager = *shipped.manager;
  engine::World& world = rig.bench.World();
  auto* visual = manager.ball->GetComponent<front_end::BallVisual>();
  ASSERT_NE(visual, nullptr);
  audio::AudioSource* kick = shipped.sounds->GetAudioFile(front_end::kKickSound)->source;
  auto* trail = visual->_trailObject->GetComponent<engine::TrailRenderer>();
  ASSERT_NE(kick, nullptr);
  ASSERT_NE(trail, nullptr);
  std::vector<front_end::WallTremble*> walls = world.FindObjectsOfType<front_end::WallTremble>();
  std::sort(walls.begin(), walls.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
  ASSERT_EQ(walls.size(), 2u);  // BackWallView0, BackWallView1

  float speed = -1.0f;  // the first shot's
  core::Subscription shot =
      manager.GetGameplayEventsExposer()->PlayerShot.Subscribe([&](const front_end::PlayerShotCompleteEvent& e) {
        if (speed < 0.0f) speed = e.ShootVelocity.Magnitude();
      });
  int conceding = -1;  // the goal whose side conceded the first goal
  const auto moved = [](const front_end::WallTremble* wall) {
    return (wall->GetTransform().LocalEulerAngles() - wall->originalRotation).Magnitude() > 1e-3f;
  };
  const auto speedShown = [&] {
    const auto kmh = static_cast<int32_t>(speed * front_end::MatchPresentationBindings::kKilometresPerHour);
    const front_end::NumberDisplay* board = shipped.board->ballSpeed;
    return Digit(board, 0) == kmh % 10 && Digit(board, 1) == kmh / 10 % 10;
  };
  constexpr float kSpeedDelay = front_end::MatchPresentationBindings::kBallSpeedDelaySeconds;
  constexpr float kSpeedShown = front_end::MatchPresentationBindings::kBallSpeedShownSeconds;
  enum class At { kShot, kGoal };
  struct Row {
    const char* what;
    At at;
    float fromSeconds;
    float toSeconds;
    bool always;
    std::function<bool()> holds;
  };
  const std::vector<Row> rows = {
      {"the kick sound plays", At::kShot, 0.0f, 0.0f, false, [&] { return kick->IsPlaying(); }},
      {"the trail takes the shot's colour", At::kShot, 0.0f, 0.0f, false,
       [&] {
         return trail->StartColor() ==
                visual->velocityColorRamp.Evaluate(std::clamp((speed - 8.0f) / 22.0f, 0.0f, 1.0f));
       }},
      {"the ball-speed board waits for its delay", At::kShot, 0.0f, kSpeedDelay - 0.05f, true,
       [&] { return !speedShown(); }},
      {"the ball-speed board shows the shot's km/h", At::kShot, kSpeedDelay + 0.05f, kSpeedDelay + 0.05f, false,
       speedShown},
      {"the ball-speed board clears after its time", At::kShot, kSpeedShown + 0.1f, kSpeedShown + 0.1f, false,
       [&] { return !speedShown(); }},
      {"the conceding side's wall shakes", At::kGoal, 0.0f, 1.0f, false, [&] { return moved(walls[conceding]); }},
      {"the other wall stands still", At::kGoal, 0.0f, 1.0f, true, [&] { return !moved(walls[1 - conceding]); }},
  };
  // Frames after the event, each row's outcome over its window.
  const auto watch = [&](At at) {
    std::vector<int> seen(rows.size(), 0);
    std::vector<int> frames(rows.size(), 0);
    for (int frame = 0; frame <= 60 * 4; ++frame) {
      const float seconds = static_cast<float>(frame) * kFrameSeconds;
      for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].at != at || seconds < rows[r].fromSeconds - 1e-4f || seconds > rows[r].toSeconds + 1e-4f) continue;
        ++frames[r];
        seen[r] += rows[r].holds() ? 1 : 0;
      }
      Frame();
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].at != at) continue;
      ASSERT_GT(frames[r], 0) << rows[r].what;
      if (rows[r].always) {
        EXPECT_EQ(seen[r], frames[r]) << rows[r].what;
      } else {
        EXPECT_GT(seen[r], 0) << rows[r].what;
      }
    }
  };

  for (int i = 0; i < kMatchFrames && speed < 0.0f && !manager.Ended(); ++i) Play(manager);
  ASSERT_GT(speed, 0.0f) << "a shot";
  watch(At::kShot);
  const int32_t score0 = manager.score0;
  const int32_t score1 = manager.score1;
  for (int i = 0; i < kMatchFrames && manager.score0 == score0 && manager.score1 == score1 && !manager.Ended(); ++i) {
    Play(manager);
  }
  ASSERT_NE(manager.score0 + manager.score1, score0 + score1) << "a goal";
  conceding = manager.score1 > score1 ? 0 : 1;
  Frame();  // the bindings see the score on the next frame
  watch(At::kGoal);
}

// With the joystick setting on, the match view's joystick shows, and pushing it walks the local player that way.
TEST_F(TourMatchContentTest, WithTheJoystickSettingOnTheViewsJoystickWalksTheLocalPlayer) {
  core::ReleaseRuntimeConfiguration& runtime = rig.backend.Login().Runtime();
  core::RemoteConfig record = *runtime.RemoteConfig();
  core::GameplayRemoteConfiguration gameplay = record.Gameplay();
  gameplay.SetUseJoystick(true);
  record.SetGameplay(gameplay);
  runtime.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  auto* view = dynamic_cast<front_end::DiroriRoderuGameplayView*>(shippedMatch.ViewController->View());
  ASSERT_NE(view, nullptr);
  front_end::JoystickControllerComponent* joystick = view->Joystick();
  ASSERT_NE(joystick, nullptr) << "the shipped match view carries the joystick";
  EXPECT_TRUE(joystick->GetGameObject().ActiveInHierarchy()) << "shown while the setting is on";

  simulation::Player& mine = *started->LocalPlayer();
  ui::PointerEventData pointer;
  pointer.position = static_cast<engine::Vector2>(joystick->GetTransform().Position());
  joystick->OnPointerDown(pointer);
  pointer.position = pointer.position + engine::Vector2{100.0f, 0.0f};
  joystick->OnDrag(pointer);
  ASSERT_TRUE(joystick->Moving());
  Frame();
  EXPECT_NEAR(mine.placement.x - mine.Position().x, 1.0f, 0.2f) << "team A's player walks right";
  joystick->OnPointerUp(pointer);
  EXPECT_FALSE(joystick->Moving());
}

// A tap on the pitch goes through the shipped touch tracker and swipe recognizer to the host, which sends the local
// player to the ground point under the finger and plays the feedback there.
TEST_F(TourMatchContentTest, ATapOnThePitchSendsTheLocalPlayerToThePointUnderTheFinger) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  for (int i = 0; i < 120; ++i) Frame();  // the camera glides into its framing
  engine::World& world = rig.bench.World();
  const engine::Vector2 pixel{static_cast<float>(world.GetScreen().Width()) * 0.5f,
                              static_cast<float>(world.GetScreen().Height()) * 0.2f};
  const engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  const engine::Ray ray = camera->ScreenPointToRay(pixel);
  ASSERT_LT(ray.direction.y, 0.0f);
  const float along = -ray.origin.y / ray.direction.y;
  const engine::Vector3 underFinger = ray.origin + ray.direction * along;
  simulation::Player& mine = *started->LocalPlayer();
  const engine::Vector3 before = mine.placement;

  world.GetInput().BeginTouch(7, pixel);
  Frame();
  world.GetInput().EndTouch(7);
  Frame();

  EXPECT_GT(engine::Vector3::Distance(mine.placement, before), 0.5f) << "the tap sent the player somewhere";
  EXPECT_NEAR(mine.placement.x, underFinger.x, 1.0f);
  EXPECT_NEAR(mine.placement.z, underFinger.z, 1.0f);
  front_end::GameplayTapToMoveFeedback* feedback = Host()->GetScene().gameplay.tapToMoveFeedback->Instance();
  ASSERT_NE(feedback, nullptr) << "the tap played the feedback";
  EXPECT_FLOAT_EQ(feedback->GetTransform().Position().x, mine.placement.x);
  EXPECT_FLOAT_EQ(feedback->GetTransform().Position().z, mine.placement.z);
}

// A tap that moves the player plays the shipped feedback where it sends the player: the arrows at once, the
// lingering tap a moment later, one effect replayed at the next tap.
TEST_F(TourMatchContentTest, ATapThatMovesThePlayerPlaysTheFeedbackWhereItSendsThem) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  simulation::KestrumAdapter* host = Host();
  front_end::TapToMoveFeedbackDeployer* deployer = host->GetScene().gameplay.tapToMoveFeedback;
  ASSERT_NE(deployer, nullptr) << "the shipped entities carry the tap feedback";
  host->DoMove(front_end::MoveInfo{{2.0f, 0.0f, -6.0f}});
  front_end::GameplayTapToMoveFeedback* feedback = deployer->Instance();
  ASSERT_NE(feedback, nullptr) << "made at the first tap";
  const engine::Vector3 at = feedback->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 2.0f);
  EXPECT_FLOAT_EQ(at.y, deployer->kMinYToAppearAboveGround);
  EXPECT_FLOAT_EQ(at.z, -6.0f);
  Frame();
  ASSERT_NE(feedback->_arrowsEffect, nullptr);
  EXPECT_TRUE(feedback->_arrowsEffect->GetGameObject().ActiveSelf());
  EXPECT_FALSE(feedback->_lingeringTapEffect->GetGameObject().ActiveSelf());
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(feedback->_lingeringTapEffect->GetGameObject().ActiveSelf());
  host->DoMove(front_end::MoveInfo{{-1.0f, 0.0f, -4.0f}});
  EXPECT_EQ(deployer->Instance(), feedback) << "one effect, replayed";
  EXPECT_FLOAT_EQ(feedback->GetTransform().Position().x, -1.0f);
}

// A player who has not finished the tutorial is shown where to tap after 5 s without a move; the first move
// takes the marker away.
TEST_F(TourMatchContentTest, ANewPlayerStandingStillIsShownWhereToTapUntilTheFirstMove) {
  metagame::TutorialCache& tutorials = *rig.backend.Caches().TutorialCache;
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kFinishedTutorialId), 0);
  tutorials.SetTutorialStep(std::string(metagame::TutorialUtils::kMetagameWrapUpTutorialId), 0);
  ASSERT_FALSE(tutorials.HasFinishedTutorial());
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  const front_end::TapToMoveHint* hint = started->TapToMoveHint();
  ASSERT_NE(hint, nullptr) << "the match makes the hint for a player still in the tutorial";
  for (int i = 0; i < 4 * 60; ++i) Frame();
  EXPECT_EQ(hint->Marker(), nullptr) << "not before 5 s";
  for (int i = 0; i < 90 && !hint->Marker(); ++i) Frame();
  ASSERT_NE(hint->Marker(), nullptr);
  EXPECT_FLOAT_EQ(hint->Marker()->GetTransform().Position().z, -3.35f);
  Host()->DoMove(front_end::MoveInfo{{0.0f, 0.0f, -5.0f}});
  Frame();
  EXPECT_EQ(hint->Marker(), nullptr) << "gone at the first move";
}

// The shipped match shows its menu from the start, the clock and individual bars hidden under the production
// rules, and a tester opens the calibration panel, steps a constant and applies it with taps; a panel received from
// the other client reaches the same rows.
TEST_F(TourMatchContentTest, TheCalibrationPanelIsTappedOpenSteppedAndAppliedAndTakesAReceivedPanel) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  engine::World& world = rig.bench.World();
  ui::UiDriver driver{world, kFrameSeconds};
  const simulation::KestrumAdapter::Scene& scene = Host()->GetScene();
  ASSERT_NE(scene.menu.match, nullptr);
  EXPECT_TRUE(scene.menu.match->ActiveInHierarchy());
  ASSERT_NE(scene.gameplay.clock, nullptr);
  EXPECT_FALSE(scene.gameplay.clock->GetGameObject().ActiveSelf());
  ASSERT_NE(scene.gameplay.calibration, nullptr);
  EXPECT_FALSE(driver.IsVisible(simulation::kCalibrationRows));

  ASSERT_TRUE(driver.Tap(simulation::kCalibrationOpenOrCloseButton));
  EXPECT_TRUE(driver.IsVisible(simulation::kCalibrationRows));
  ASSERT_TRUE(driver.Tap("ModeD_KT/Plus"));
  EXPECT_EQ(driver.TextOf("ModeD_KT/Value"), "3.01");
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  EXPECT_FLOAT_EQ(cheats.ModeD_KT(), 3.0f) << "not before it is applied";
  ASSERT_TRUE(driver.Tap(simulation::kCalibrationApplyButton));
  EXPECT_FLOAT_EQ(cheats.ModeD_KT(), 3.01f);

  // One little-endian float per row: 0.5, 1.5, 0.8, 2 and 40.
  const std::vector<uint8_t> panel{0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0xC0, 0x3F, 0xCD, 0xCC,
                                   0x4C, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x20, 0x42};
  netcode::NullLog log;
  const std::optional<std::vector<uint8_t>> folded = netcode::FoldSync(netcode::SyncCalibration(panel), log);
  ASSERT_TRUE(folded);
  Host()->OnMatchReceivePacket(1, *folded, 0);
  EXPECT_FLOAT_EQ(cheats.ModeD_Length_InMin(), 0.5f);
  EXPECT_FLOAT_EQ(cheats.ModeD_KT(), 2.0f);
  ASSERT_TRUE(driver.Tap(simulation::kCalibrationOpenOrCloseButton));
  EXPECT_FALSE(driver.IsVisible(simulation::kCalibrationRows));
}

// A kick swipe on the shipped pitch draws the predicted path and its shadow on the match's lines.
TEST_F(TourMatchContentTest, AKickSwipeDrawsThePredictedPathAndItsShadow) {
  simulation::KestrumManager* started = StartShippedMatch(false);
  ASSERT_NE(started, nullptr);
  for (int i = 0; i < 4 * 60; ++i) Frame();  // past the first kick-off, the camera in its framing
  started->ResetObjects(false, false, started->LocalPlayerId());
  ASSERT_TRUE(started->LocalPlayer()->hasBall());
  engine::World& world = rig.bench.World();
  const engine::Vector2 from{static_cast<float>(world.GetScreen().Width()) * 0.5f,
                             static_cast<float>(world.GetScreen().Height()) * 0.25f};
  const TrajectoryLines lines = LinesOf(*Host());
  ASSERT_TRUE(lines.path && lines.shadow);
  world.GetInput().BeginTouch(3, from);
  Frame();
  for (int i = 1; i <= 6; ++i) {
    world.GetInput().MoveTouch(3, from + engine::Vector2{0.0f, 60.0f * static_cast<float>(i)});
    Frame();
  }
  ASSERT_GT(lines.path->PositionCount(), 1) << "previewed while the finger is down";
  ASSERT_EQ(lines.shadow->PositionCount(), lines.path->PositionCount());
  EXPECT_GT(lines.path->GetPosition(lines.path->PositionCount() - 1).z, lines.path->GetPosition(0).z);
  EXPECT_EQ(lines.shadow->GetPosition(1).y, 0.0f);
  EXPECT_EQ(lines.shadow->GetPosition(1).x, lines.path->GetPosition(1).x);
  world.GetInput().EndTouch(3);
  Frame();
}

// The tutorial match's entities from the shipped gameplay bundle: the full pitch, or with the remote switch the
// reduced one, whose goals stand at its end lines and whose bounds the tuning store takes.
TEST_F(TourMatchContentTest, TheShippedBundleBuildsTheTutorialMatchOnTheFullOrTheReducedPitch) {
  struct Case {
    bool reduced;
    float goalZ;
    float endLineZ;
  };
  for (const Case c : {Case{false, 21.0f, 20.3f}, Case{true, 13.5f, 12.8f}}) {
    engine::World& world = rig.bench.World();
    front_end::RegisterViewBuilders(world);
    core::ReleaseRuntimeConfiguration& runtime = rig.backend.Login().Runtime();
    core::RemoteConfig record = *runtime.RemoteConfig();
    core::GameplayRemoteConfiguration gameplay = record.Gameplay();
    core::OnboardingConfiguration onboarding = gameplay.Onboarding();
    onboarding.SetReducedArenaSize(c.reduced);
    gameplay.SetOnboarding(onboarding);
    record.SetGameplay(gameplay);
    runtime.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
    simulation::KestrumAdapter* host =
        front_end::SoccerGameplayBridge::CreateOnboardingMatch(world, runtime, *rig.bench.Library(), nullptr);
    ASSERT_NE(host, nullptr) << c.reduced;
    ASSERT_NE(host->GetScene().goal1, nullptr);
    EXPECT_FLOAT_EQ(host->GetScene().goal1->GetTransform().Position().z, c.goalZ) << c.reduced;
    EXPECT_FLOAT_EQ(host->GetScene().goal0->GetTransform().Position().z, -c.goalZ) << c.reduced;
    const tuning::CheatsPreferences& tuningStore = tuning::CheatsMenuOf(world).Preferences();
    EXPECT_FLOAT_EQ(tuningStore.Player1FieldMaxBounds().z, c.endLineZ) << c.reduced;
    EXPECT_FLOAT_EQ(tuningStore.Player0FieldMinBounds().z, -c.endLineZ) << c.reduced;
  }
}

// The input test bench lives in its own scene: the match has none, and opening the bench's scene gives the
// recognizer whose reports reach the bench.
TEST_F(TourMatchContentTest, TheInputBenchIsOnlyInItsOwnScene) {
  ASSERT_NE(StartShippedMatch(true), nullptr);
  engine::World& world = rig.bench.World();
  EXPECT_EQ(world.FindObjectOfType<front_end::SoccerInputModuleImpl>(), nullptr);
  ASSERT_NE(world.LoadScene(front_end::kInputTestScene, engine::LoadSceneMode::kAdditive), nullptr);
  auto* bench = world.FindObjectOfType<front_end::SoccerInputModuleImpl>();
  ASSERT_NE(bench, nullptr);
  auto* recognizer = bench->GetComponent<front_end::SoccerInputModule>();
  ASSERT_NE(recognizer, nullptr);
  EXPECT_EQ(recognizer->KickListener(), &bench->GetGameObject());
}

// The content with one entry left out: the rest registered as a library that forgot it would leave the world.
struct MissingEntry {
  const char* missing;
  void (*registerRest)(engine::World&);
};

void ViewOnly(engine::World& world) {
  world.RegisterTemplate(front_end::kLegacyGameplayViewBuilder, &front_end::BuildLegacyGameplayView);
}

void AllButTheScene(engine::World& world) {
  ViewOnly(world);
  front_end::RegisterMatchPresentation(world);
}

class MissingContentTest : public TourMatchContentTest, public ::testing::WithParamInterface<MissingEntry> {};

TEST_P(MissingContentTest, AMatchWhoseContentLacksAnEntryFailsNamingIt) {
  GetParam().registerRest(rig.bench.World());
  try {
    Factory()->CreateTourClientMatch(nullptr, me(), BotMatch(),
                                     std::make_shared<testing_support::ScriptedGameplayClient>(), nullptr);
    ADD_FAILURE() << "built without " << GetParam().missing;
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().missing), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachEntry, MissingContentTest,
    ::testing::Values(MissingEntry{front_end::kLegacyGameplayViewBuilder, &simulation::RegisterGameplayTemplates},
                      MissingEntry{front_end::SoccerGameplayBridge::kLegacyGameplayEntities, &ViewOnly},
                      MissingEntry{simulation::KestrumAdapter::kObjectsSceneName, &AllButTheScene}));

}  // namespace
}  // namespace matches
