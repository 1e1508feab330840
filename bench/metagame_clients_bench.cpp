// Requests per second through the request queue of the fake backend (the
// real queue and connection over a scripted session library), each answer
// read and written into the player cache; and one config download: every
// fixture file new ("200", stored in a temporary folder), then a rerun where
// every file is unchanged ("304", read back).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "metagame/clients/client_request.h"
#include "metagame/clients/config_client.h"
#include "platform/engine/temp_folder.h"
#include "testing/fixtures/fake_backend.h"

namespace {

using core::Json;
using testing_support::FakeBackend;

void BM_QueuedRequestsWithACacheWrite(benchmark::State& state) {
  constexpr int kRequests = 100;
  FakeBackend backend;
  backend.Answer("metagame.bench.reward", FakeBackend::Reply::Success({{"softCurrency", 5}}));
  metagame::PlayerCache& player = *backend.Caches().PlayerCache;
  for (auto _ : state) {
    for (int i = 0; i < kRequests; ++i) {
      backend.Queue().Request(
          "metagame.bench.reward", metagame::BodyOf({{"matchId", i}}),
          [&player](const Json& payload) {
            const auto coins =
                metagame::TryRead("metagame.bench.reward", [&] { return core::Get<int64_t>(payload, "softCurrency"); });
            if (coins) player.AddSoftCurrency(*coins);
          },
          nullptr);
    }
    backend.Deliver();
  }
  state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_QueuedRequestsWithACacheWrite);

void BM_ConfigLoad(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::TempFolder() / "dp_metagame_clients_bench";
  const gameplay_data::DownloadableConfigs names = testing_support::FixtureDownloadableConfigs();
  Json fresh = Json::object();
  Json unchanged = Json::object();
  for (const std::string& name : names.GetAllConfigs()) {
    fresh[name] = testing_support::FixtureFile(name == "tours_next" ? "tours" : name);
    fresh[name]["code"] = "200";
    unchanged[name] = {{"code", "304"}};
  }
  FakeBackend backend;
  core::ReleaseRuntimeConfiguration runtime;
  int loaded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.ResumeTiming();
    for (const Json* files : {&fresh, &unchanged}) {
      backend.AnswerOnce(core::kMetagameConfigRoute, FakeBackend::Reply::Success({{"files", *files}}));
      metagame::ConfigClient client(backend.Client(), names, runtime, folder);
      client.GetMetagameConfigs([&](const metagame::ConfigCollection&) { ++loaded; }, nullptr);
      backend.Deliver();
    }
  }
  fs::remove_all(folder);
  if (loaded != 2 * static_cast<int>(state.iterations())) state.SkipWithError("a config load failed");
  state.SetLabel("a new download, then an unchanged one");
}
BENCHMARK(BM_ConfigLoad);

}  // namespace
