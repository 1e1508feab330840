// The start-up player load through the cache bundle (the fixture's player
// payload: profile, tours, bag slots and queues, a two-deck inventory, league,
// friendly matches, quests, tutorials), and merging a 10-page friend list
// of 25 friends a page, each page repeating 5 friends of the page before.

#include <benchmark/benchmark.h>

#include <string>

#include "metagame/caches/friends_cache.h"
#include "testing/fixtures/fixture_login.h"

namespace {

void BM_UpdatePlayerCache(benchmark::State& state) {
  testing_support::FixtureLogin login;
  const core::Json payload = testing_support::FixtureLogin::Payload("player");
  for (auto _ : state) {
    login.Caches().UpdatePlayerCache(payload);
  }
  state.SetLabel(std::to_string(payload.dump().size()) + "-byte payload");
}
BENCHMARK(BM_UpdatePlayerCache);

void BM_FriendListTenPages(benchmark::State& state) {
  constexpr int kPages = 10;
  constexpr int kPerPage = 25;
  constexpr int kRepeated = 5;
  std::vector<core::Json> pages;
  for (int page = 0; page < kPages; ++page) {
    core::Json friends = core::Json::array();
    const int first = page * (kPerPage - kRepeated);
    for (int i = first; i < first + kPerPage; ++i) {
      friends.push_back({{"playerId", "friend-" + std::to_string(i)},
                         {"name", "Friend " + std::to_string(i)},
                         {"trophies", (i * 7919) % 3000},
                         {"profilePicture", "https://pictures.invalid/" + std::to_string(i) + ".png"},
                         {"status", i % 3 == 0 ? "online" : "offline"},
                         {"mute", false}});
    }
    pages.push_back(std::move(friends));
  }
  metagame::FriendInfo me;
  me.PlayerId = "me";
  me.Name = "Me";
  me.Trophies = 1500;
  metagame::FriendsCache cache;
  for (auto _ : state) {
    cache.FriendListClear();
    for (const core::Json& page : pages) cache.FriendListUpdate(page, me);
    benchmark::DoNotOptimize(cache.LeaderboardPlayerIndex());
  }
}
BENCHMARK(BM_FriendListTenPages);

}  // namespace
