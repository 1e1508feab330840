// One quest-progress push over ten active quests, every score one higher
// than the last push: the quests cache's update and re-sort, the analytics
// calls per quest and the observer call, over the fake backend's caches and
// analytics service.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "metagame/clients/quests_client.h"
#include "testing/fixtures/fake_backend.h"

namespace {

using core::Json;
using testing_support::FakeBackend;

class CountingObserver final : public metagame::IQuestProgressObserver {
 public:
  // Adds up entries over all pushes, so the benchmark can check at the end that every quest was
  // reported each time.
  void OnQuestsProgressed(const std::vector<metagame::QuestProgressInfo>& progress) override {
    entries += progress.size();
  }
  size_t entries = 0;
};

void BM_ProgressPushOverTenQuests(benchmark::State& state) {
  constexpr int kQuests = 10;
  FakeBackend backend;
  backend.Login().LoadAll();
  const metagame::CacheCollection& caches = backend.Caches();
  // One quest of the login fixture serves as the template, so the copies keep its remaining fields
  // and differ only in id.
  const Json model = testing_support::FixtureLogin::Payload("player")["quests"]["activeQuests"][0];
  Json quests{{"rerollCount", 0}, {"activeQuests", Json::array()}, {"unclaimedExpiredQuests", Json::array()}};
  for (int i = 0; i < kQuests; ++i) {
    Json quest = model;
    quest["id"] = "q-" + std::to_string(i);
    quest["score"] = 0;
    // The target, 1,073,741,824, is far above any score the loop reaches, so the quests stay in
    // progress and each push does the same kind of work.
    quest["targetScore"] = 1 << 30;
    quests["activeQuests"].push_back(quest);
  }
  caches.QuestsCache->UpdateCache(quests);
  metagame::QuestsClient client(backend.Client(), backend.Queue(), *caches.QuestsCache, *caches.PlayerCache,
                                *caches.InventoryCache, *caches.PremiumCache, *caches.BagCache, *caches.SeasonCache,
                                *backend.Configs().QuestsConfig(), backend.Analytics());
  CountingObserver observer;
  client.RegisterUniqueObserver(&observer);
  // The push holds its own copy of the quests and is built once. The loop rewrites only the scores
  // in it, and that small cost is part of the measured time.
  Json push{{"updatedPlayerQuests", quests["activeQuests"]}};
  int32_t score = 0;
  for (auto _ : state) {
    // Scores start at 0 in the cache, so the first push brings 1 and each later one is again a
    // rise of one for all ten quests.
    ++score;
    for (Json& quest : push["updatedPlayerQuests"]) quest["score"] = score;
    client.OnQuestsProgressed(push);
  }
  // Ten entries are due per push, so 1,000 iterations must give 10,000. A push that reported fewer
  // quests would have timed less work, and the run is marked as failed.
  if (observer.entries != static_cast<size_t>(state.iterations()) * kQuests)
    state.SkipWithError("a quest did not rise");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressPushOverTenQuests);

}  // namespace
