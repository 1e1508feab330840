// One match-found push handled: read into the matchmaking data, the
// networking settings and transport, the tolerances (stored in the
// preferences) and a new, unconnected gameplay client; then the same push
// through a tour matchmaking client on the fake backend, which adds the
// request, its answer and the push's way through the connection.

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "metagame/clients/found_match.h"
#include "metagame/clients/match_push_test_support.h"
#include "metagame/clients/matchmaking_client.h"
#include "testing/fixtures/fake_backend.h"

namespace {

using core::Json;
using testing_support::FakeBackend;

struct Setup {
  FakeBackend backend;
  core::CoroutineWrapper host{backend.World(), "bench-host"};
  metagame::GameplayClientFactory gameplay{backend.World(), host, backend.Login().Runtime()};
  match_descriptors::testing::DescriptorConfigs configs;
  match_descriptors::MatchmakingDataFactory data_factory{configs.items, configs.bots, configs.matches};
};

void BM_ReadFoundMatch(benchmark::State& state) {
  Setup setup;
  const Json push = metagame::testing::MatchPush();
  for (auto _ : state) {
    auto read =
        metagame::ReadFoundMatch(push, "T1", setup.data_factory, setup.gameplay, setup.backend.Login().Preferences());
    auto& match = std::get<metagame::FoundMatch>(read);
    match.client->Dispose();
    benchmark::DoNotOptimize(match.data.Points());
  }
}
BENCHMARK(BM_ReadFoundMatch);

void BM_MatchFoundPushThroughTheTourClient(benchmark::State& state) {
  Setup setup;
  metagame::MatchmakingClient client({setup.backend.Client(), &setup.backend.Queue(), &setup.gameplay,
                                      &setup.data_factory, setup.backend.Caches().RegionCache.get(),
                                      &setup.backend.Login().Preferences()});
  const Json push = metagame::testing::MatchPush();
  int64_t found = 0;
  for (auto _ : state) {
    client.RequestMatch(
        [&](const gameplay_data::MatchmakingData&, const auto& gameplay, const auto&) {
          gameplay->Dispose();
          ++found;
        },
        nullptr, nullptr, "T1", metagame::MatchPaymentMethod::SoftCurrency);
    setup.backend.Deliver();
    setup.backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, push);
  }
  if (found != static_cast<int64_t>(state.iterations())) state.SkipWithError("a push was not handled");
}
BENCHMARK(BM_MatchFoundPushThroughTheTourClient);

}  // namespace
