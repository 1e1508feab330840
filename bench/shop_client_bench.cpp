// One store refresh through the shop client: TryRefreshShop queued on the
// fake backend (the real queue and connection over a scripted session
// library), its answer (the fixture store) applied to the shop cache, the
// shop's observers told and LoadedShop raised.

#include <benchmark/benchmark.h>

#include "metagame/clients/shop_client.h"
#include "testing/fixtures/fake_backend.h"

namespace {

using testing_support::FakeBackend;

void BM_ShopRefreshAnswerApplied(benchmark::State& state) {
  FakeBackend backend;
  backend.Login().LoadAll();
  const metagame::CacheCollection& caches = backend.Caches();
  metagame::ShopClient client(backend.Login().Player(), backend.Client(), backend.Queue(), *caches.PlayerCache,
                              *caches.ShopCache, *caches.OneTimeOfferCache, *caches.InventoryCache, *caches.BagCache,
                              backend.Analytics(), backend.Login().Runtime());
  backend.Answer(metagame::ShopClient::kGetPlayerStoreRoute,
                 FakeBackend::Reply::Success(testing_support::FixtureLogin::Payload("store")));
  int64_t loaded = 0;
  engine::Subscription counting = client.LoadedShop().Subscribe([&loaded] { ++loaded; });
  for (auto _ : state) {
    client.TryRefreshShop();
    backend.Deliver();
  }
  if (loaded != static_cast<int64_t>(state.iterations())) state.SkipWithError("a refresh was not applied");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShopRefreshAnswerApplied);

}  // namespace
