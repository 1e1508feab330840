// Building a signed tournament (three rounds, three leagues) with three
// 50-player brackets from its answer, and reading the player's state.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/temp_folder.h"
#include "platform/native/protected_store.h"

namespace {

// Times the construction of a PlayerTournament from ready-made JSON, together with one read of its
// state. SignedTournament writes the answer once, before timing, and the benchmark supplies the
// player, events and clock that each entry is built against. The JSON and the Player must agree on
// the id "me".
core::Json SignedTournament() {
  core::Json entry{{"tournament", metagame::testing::TournamentJson()}, {"league", "rookie"}};
  for (int round = 0; round < 3; ++round) {
    core::Json bracket{{"bracketId", "b" + std::to_string(round)},
                       {"promoted", round < 2},
                       {"qualificationSize", 10},
                       {"burnedMatches", 1},
                       {"scoreByMatch", core::Json::parse("[[3, 1], [1, 0], [1, 2], [0, 0], [2, 2]]")}};
    for (int rank = 1; rank <= 50; ++rank) {
      // Rank 7 is the benchmark's own player, with score 493, balance 21 and 1 match, inside the
      // qualification size of 10. Scores fall from 499 to 450, so they agree with the rank order.
      bracket["players"].push_back({{"rank", rank},
                                    {"id", rank == 7 ? std::string("me") : "p" + std::to_string(rank)},
                                    {"name", "Player " + std::to_string(rank)},
                                    {"score", 500 - rank},
                                    {"balance", rank * 3},
                                    {"totalMatches", rank % 6},
                                    {"providerUserPicURL", "https://pictures.invalid/" + std::to_string(rank)}});
    }
    entry["brackets"].push_back(bracket);
  }
  return entry;
}

void BM_BuildSignedTournament(benchmark::State& state) {
  engine::Preferences preferences;
  native::FileProtectedStore store{engine::TempFolder() / "dp_bench_unused.json"};
  const metagame::Player player{{preferences, store}, "prod", "token", "me"};
  metagame::EventsConfig events;
  events.UpdateConfig(metagame::testing::EventsFile());
  metagame::testing::SetClock clock;
  // Places the clock just past the final's start. It stays fixed, so each iteration evaluates the
  // same moment.
  clock.now = metagame::testing::kFinal.start + 1;
  const core::Json data = SignedTournament();
  for (auto _ : state) {
    const metagame::PlayerTournament entry(&player, data, clock, events);
    benchmark::DoNotOptimize(entry.State());
  }
}
BENCHMARK(BM_BuildSignedTournament);

}  // namespace
