// Decoding one 128 x 128 avatar picture (PNG and JPEG) into its texture and
// sprite, and reading a 100-row league answer: the rows alone, and the whole
// GetTopnLeague round over the fake backend.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "metagame/clients/leagues_client.h"
#include "platform/ui/image_decoder.h"
#include "platform/ui/image_test_support.h"
#include "testing/fixtures/fake_backend.h"

namespace {

using core::Json;

// Shared body of the PNG and JPEG runs. Each pass builds a new texture, so its construction and
// the sprite's creation are timed with the decode. The throughput counts bytes of the encoded
// file, not pixels: the two formats decode the same 128 x 128 picture from files of different
// sizes, so compare their times, not their byte rates.
void DecodeAvatar(benchmark::State& state, const std::vector<uint8_t>& file) {
  for (auto _ : state) {
    ui::Texture texture{"avatar", 128, 128};
    if (!ui::LoadImage(texture, file)) state.SkipWithError("the picture did not decode");
    benchmark::DoNotOptimize(ui::CreateSprite(texture));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

void BM_DecodePng128(benchmark::State& state) { DecodeAvatar(state, ui_testing::EncodePng(128, 128)); }
BENCHMARK(BM_DecodePng128);

void BM_DecodeJpeg128(benchmark::State& state) { DecodeAvatar(state, ui_testing::EncodeJpeg(128, 128)); }
BENCHMARK(BM_DecodeJpeg128);

Json LeagueAnswer(const std::string& player_id) {
  Json players = Json::array();
  for (int i = 1; i <= 100; ++i) {
    // Row 40 carries the caller's id and the others get "player-1" to "player-100" without
    // "player-40", so the given player appears exactly once, in the middle of the ranking.
    const std::string id = i == 40 ? player_id : "player-" + std::to_string(i);
    players.push_back({{"id", id},
                       {"earnings", 1000 - i},
                       {"rank", i},
                       {"name", "Name " + std::to_string(i)},
                       {"providerUserPicURL", "https://pics.example/" + std::to_string(i)}});
  }
  return {{"players", players}, {"up", 10}, {"down", 10}};
}

void BM_ReadLeagueRows100(benchmark::State& state) {
  const Json answer = LeagueAnswer("me");
  for (auto _ : state) benchmark::DoNotOptimize(metagame::LeaguesClient::ReadRows(answer["players"]));
  // One item is one row here, whereas the whole-round benchmark below counts one item per answer.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ReadLeagueRows100);

void BM_TopnLeagueAnswer100Rows(benchmark::State& state) {
  testing_support::FakeBackend backend;
  backend.Login().LoadAll();
  const metagame::CacheCollection& caches = backend.Caches();
  backend.Answer(metagame::LeaguesClient::kGetTopnLeagueRoute,
                 testing_support::FakeBackend::Reply::Success(LeagueAnswer(backend.Login().PlayerId())));
  metagame::LeaguesClient client(backend.Client(), *caches.LeagueCache, *caches.PlayerCache, *caches.BagCache);
  size_t rows = 0;
  for (auto _ : state) {
    client.GetTopnLeague([&](const metagame::LeagueRanking& ranking) { rows += ranking.Entries.size(); }, nullptr);
    backend.Deliver();
  }
  // Each round must hand over all 100 rows, so 3 iterations need 300. A callback that did not run,
  // or a ranking with rows dropped, breaks the total and marks the run as failed instead of
  // reporting a time for less work.
  if (rows != static_cast<size_t>(state.iterations()) * 100) state.SkipWithError("a ranking was not read");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TopnLeagueAnswer100Rows);

}  // namespace
