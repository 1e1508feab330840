// A match frame as the client plays it against the bot: the scripted player's input, one frame of 1/60 s and the
// relay, over the match's entities alone (the simulation's pitch and host, argument 0), over the shipped match with
// its presentation (camera, character and ball visuals, sounds, bindings; argument 1) and over that in the built-in
// arena with its crowd and score displays (argument 2). Goals are out of reach, so every frame is one of play.
// Items are frames.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/config/runtime_configuration.h"
#include "match/front_end/arena_scenes.h"
#include "match/front_end/match_presentation.h"
#include "match/front_end/presentation/transform_extensions.h"
#include "match/simulation/gameplay_templates.h"
#include "match/simulation/headless_arena.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/netcode/in_process_relay.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace {

namespace headless = simulation::headless;

// One bot match on its own world, built as the match screen builds it.
struct BotMatch {
  BotMatch(bool presented, bool arena) {
    simulation::RegisterGameplayTemplates(world);
    front_end::RegisterMatchPresentation(world);
    front_end::RegisterArenaScenes(world);
    if (arena) world.LoadScene(front_end::kBuiltinArenaScene, engine::LoadSceneMode::kAdditive);
    engine::GameObject* root = world.Instantiate(presented ? front_end::kPresentedGameplayEntitiesBuilder
                                                           : simulation::kLegacyGameplayEntitiesBuilder);
    host = front_end::TransformExtensions::DeepFind<simulation::KestrumAdapter>(root->GetTransform());
    headless::EnablePowerUps(configuration, true);
    tuning::CheatsMenuOf(world).SetGoals(1000);
    engine::Random::Of(world).InitState(7);
    data = std::make_shared<gameplay_data::MatchData>(
        "bot-match", "local", "Tour1", 7, 0, 1.0f,
        headless::MakeProfile(0, "p-a", gameplay_data::Team::A, headless::MidPhysics()),
        headless::MakeProfile(1, gameplay_data::kBotPlayerId, gameplay_data::Team::B, headless::MidPhysics()), 5, true,
        "");
    host->Play(configuration, data, relay.Client(0), data->P1()->PlayerId());
  }
  void Frame() {
    simulation::ScriptedPlayer::Act(*host->Manager());
    world.RunFrame(simulation::HeadlessMatch::kFrameSeconds);
    relay.Pump();
  }

  engine::World world;
  core::ReleaseRuntimeConfiguration configuration;
  netcode::InProcessRelay relay;
  std::shared_ptr<gameplay_data::MatchData> data;
  simulation::KestrumAdapter* host = nullptr;
};

void BM_BotMatchFrame(benchmark::State& state) {
  // Ten seconds of play per match: past the kick-off, short of the match's end.
  constexpr int kFrames = 10 * 60;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto match = std::make_unique<BotMatch>(state.range(0) != 0, state.range(0) == 2);
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) match->Frame();
    frames += kFrames;
    benchmark::DoNotOptimize(match->host->Manager()->score0);
    state.PauseTiming();
    match.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_BotMatchFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
