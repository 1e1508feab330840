// The match server's room-scheduler status at 10 to 2,000 rooms: the map
// state handed to the status client, the status metadata built and sent
// through the HTTP stand-in of the scheduler library (its HTTP client drops
// the request, so the figure is the server thread's own work), as the
// composition root does once per frame in which a room started or ended.
// Beside it, the room timers: one time-out per room scheduled, half of them
// killed (players that joined) and the rest completed.
//
// Counter: per_room, the time of one status (or of the timers' round) divided
// by the rooms, in seconds; flat when the cost is linear in the rooms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/clock.h"
#include "platform/dravel/http_dravel_library.h"
#include "platform/net/http_client.h"
#include "server/dravel_client.h"
#include "server/gameplay_dravel_client.h"
#include "server/rooms/gameplay_match_map_state.h"
#include "server/rooms/room_timers.h"

namespace {

void PerRoom(benchmark::State& state, int64_t rooms) {
  state.counters["per_room"] = benchmark::Counter(
      static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StatusBuildAndSend(benchmark::State& state) {
  const auto rooms = static_cast<int32_t>(state.range(0));
  auto library = std::make_shared<dravel::HttpDravelLibrary>(std::make_shared<net::NullHttpClient>(), "pod-1");
  server::GameplayDravelClient client(
      std::make_shared<server::DravelClient>(library), "http://127.0.0.1:1",
      [rooms] {
        return server::ServerStatus{2 * rooms, rooms, rooms};
      },
      "pod-1", "eu", rooms, 70, 25, nullptr, [] {}, std::make_shared<core::ManualDeviceClock>(0));
  server::rooms::GameplayMatchMapState map;
  for (int32_t i = 0; i < rooms; ++i) map.Start(i, "m");
  for (auto _ : state) {
    client.SetActiveMatches(map.GetMapState());
    client.UpdateAndForceSendStatus();
  }
  PerRoom(state, rooms);
}
BENCHMARK(BM_StatusBuildAndSend)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000);

void BM_RoomTimeouts(benchmark::State& state) {
  const auto rooms = static_cast<int32_t>(state.range(0));
  std::vector<std::string> ids;
  for (int32_t i = 0; i < rooms; ++i) ids.push_back("timeout-m" + std::to_string(i));
  server::rooms::RoomTimers timers;
  int64_t completed = 0;
  for (auto _ : state) {
    for (const std::string& id : ids) timers.Schedule(id, 10.0, [&completed] { ++completed; });
    for (int32_t i = 0; i < rooms; i += 2) timers.Kill(ids[i], false);
    for (int frame = 0; frame < 11 * 60; ++frame) timers.Advance(1.0 / 60);
  }
  benchmark::DoNotOptimize(completed);
  PerRoom(state, rooms);
}
BENCHMARK(BM_RoomTimeouts)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000);

}  // namespace
