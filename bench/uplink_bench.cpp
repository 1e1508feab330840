// The telemetry uplink's costs on the frame loop: Enqueue of one event with
// eight parameters (encoding it and appending it to the spool file; batches
// never fill here), and Seal of a 50-event batch (the body, its atomic write
// and the state file). The spool is in a temporary folder; nothing is sent.
// Items are events.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/engine/temp_folder.h"
#include "platform/net/http_client.h"
#include "platform/net/uplink.h"

namespace net {
namespace {

UplinkOptions Options(const std::string& name, size_t batch_events) {
  UplinkOptions options;
  options.name = name;
  options.folder = engine::TempFolder() / ("dp-uplink-bench-" + name);
  std::filesystem::remove_all(options.folder);
  options.install_id = "0f5e2a4c-7d1b-4c3e-9a8f-2b6d4e1c3a5f";
  options.max_batch_events = batch_events;
  options.max_spooled_events = 1u << 30;
  options.max_spooled_bytes = size_t{1} << 40;
  options.log_warning = [](const std::string&) {};
  return options;
}

const UplinkFields kHeader = {{"OrvoPlayerId", "9f3c1e2a-5b7d-4e8f-a1c3-6d2b4f8e0a7c"}};
const UplinkFields kParams = {{"matchId", "m-12345"}, {"region", "eu-west"}, {"opponentId", "p-67890"},
                              {"matchType", "Tour"},  {"tour", "3"},         {"score", "3:1"},
                              {"duration", "92.5"},   {"result", "win"}};

void BM_Enqueue(benchmark::State& state) {
  NullHttpClient http;
  UplinkOptions options = Options("enqueue", size_t{1} << 30);
  const auto folder = options.folder;
  {
    Uplink uplink(http, std::move(options));
    for (auto _ : state) uplink.Enqueue("MatchEnd", false, kHeader, kParams);
  }
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Enqueue);

void BM_SealFiftyEvents(benchmark::State& state) {
  NullHttpClient http;
  UplinkOptions options = Options("seal", 1000);
  const auto folder = options.folder;
  {
    Uplink uplink(http, std::move(options));
    for (auto _ : state) {
      state.PauseTiming();
      for (int i = 0; i < 50; ++i) uplink.Enqueue("MatchEnd", false, kHeader, kParams);
      state.ResumeTiming();
      uplink.Seal();
    }
  }
  state.SetItemsProcessed(state.iterations() * 50);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SealFiftyEvents);

}  // namespace
}  // namespace net
