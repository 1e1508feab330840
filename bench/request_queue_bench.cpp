// Requests through the metagame request queue: over a loop-back session
// library that answers every request at the next poll (the whole path: body
// built and written, envelope read, payload handed back, next request sent),
// over a connection fake without JSON (the queue's own cost), and the JSON
// cost of one request (body text, answer parse with its depth check, payload).

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "core/connection/metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/connection/metagame_client_test_support.h"
#include "core/coroutine_wrapper.h"
#include "core/json/bounded_json.h"
#include "platform/engine/world.h"
#include "platform/veskel/i_veskel_client.h"

namespace {

using core::Json;

// Answers every request with one fixed envelope at the next Poll().
class LoopbackVeskelClient final : public veskel::IVeskelClient {
 public:
  using IVeskelClient::Notify;
  using IVeskelClient::OnRoute;
  using IVeskelClient::Request;

  explicit LoopbackVeskelClient(std::string answer) : answer_(std::move(answer)) {}

  int32_t Quality() const override { return 0; }
  veskel::VeskelClientState State() const override { return veskel::VeskelClientState::Connected; }
  veskel::NetWorkStateEvent& NetWorkStateChangedEvent() override { return event_; }
  void Connect(const std::string&, int32_t, const std::string&) override {}
  void Connect(const std::string&, int32_t, const std::map<std::string, std::string>&) override {}
  void Request(const std::string&, veskel::TextAction, veskel::ErrorAction) override {}
  void Request(const std::string&, const std::string&, veskel::TextAction, veskel::ErrorAction) override {}
  void Request(const std::string&, const std::string& msg, int32_t, veskel::TextAction action,
               veskel::ErrorAction) override {
    bytes_sent_ += msg.size();
    pending_.push_back(std::move(action));
  }
  void Notify(const std::string&, const std::string&) override {}
  void Notify(const std::string&, int32_t, const std::string&) override {}
  void OnRoute(const std::string&, veskel::PushAction) override {}
  void OffRoute(const std::string&) override {}
  void Disconnect() override {}
  void OnRequestResponse(uint32_t, const std::string&) override {}
  void OnRequestError(uint32_t, const veskel::VeskelError&) override {}
  void OnNetworkEvent(veskel::VeskelNetWorkState, const veskel::NetworkError&) override {}
  void OnUserDefinedPush(const std::string&, const std::string&) override {}
  void Dispose() override { pending_.clear(); }
  void ClearAllCallbacks() override { pending_.clear(); }
  void Poll() override {
    // Requests sent by the answers' callbacks wait for the next poll, as over a network.
    std::deque<veskel::TextAction> ready;
    ready.swap(pending_);
    for (auto& action : ready) action(answer_);
  }
  size_t BytesSent() const { return bytes_sent_; }

 private:
  const std::string answer_;
  std::deque<veskel::TextAction> pending_;
  veskel::NetWorkStateEvent event_;
  size_t bytes_sent_ = 0;
};

// A body and an answer of the sizes of a typical metagame route (open a bag: a few fields in, the
// player's changed wallet and a handful of prizes out).
Json Body() { return Json{{"position", 2}, {"forceOpen", false}, {"tour", "Tour3"}}; }

std::string Answer() {
  Json prizes = Json::array();
  for (int i = 0; i < 6; ++i) prizes.push_back({{"itemId", "item_" + std::to_string(i)}, {"quantity", 3 + i}});
  return Json{{"code", "ZET-200"},
              {"msg", ""},
              {"payload", {{"gold", 1250}, {"gems", 40}, {"prizes", prizes}, {"bagType", "silver"}}}}
      .dump();
}

// Queued requests through MetagameClient over the loop-back library, with `backlog` requests queued
// (the queue sends one at a time: each poll answers the head and the next goes out).
void BM_QueueOverLoopbackConnection(benchmark::State& state) {
  const int backlog = static_cast<int>(state.range(0));
  engine::World world;
  core::CoroutineWrapper routines(world, "routines");
  auto library = std::make_unique<LoopbackVeskelClient>(Answer());
  LoopbackVeskelClient* loopback = library.get();
  auto client = std::make_shared<core::MetagameClient>("127.0.0.1", 3250, std::move(library), 0);
  core::MetagameClientQueue queue(client, routines);
  int64_t done = 0;
  int64_t asked = 0;
  const auto success = [&done](const Json& payload) { done += payload.empty() ? 0 : 1; };
  for (auto _ : state) {
    while (asked - done < backlog) {
      queue.Request("metagame.chestHandler.openMatchChest", Body, success, nullptr);
      ++asked;
    }
    client->Poll();
  }
  state.SetItemsProcessed(done);
  state.counters["bytes_out_per_request"] =
      benchmark::Counter(static_cast<double>(loopback->BytesSent()) / static_cast<double>(asked));
}
BENCHMARK(BM_QueueOverLoopbackConnection)->Arg(1)->Arg(16)->Arg(256);

// The queue alone: a connection that succeeds inside the call, no text on either side.
void BM_QueueOverImmediateFake(benchmark::State& state) {
  engine::World world;
  core::CoroutineWrapper routines(world, "routines");
  auto client = std::make_shared<core_testing::FakeMetagameClient>();
  client->answer_at_once = true;
  core::MetagameClientQueue queue(client, routines);
  int64_t done = 0;
  for (auto _ : state) {
    queue.Request(
        "metagame.chestHandler.openMatchChest", Body, [&done](const Json&) { ++done; }, nullptr);
  }
  state.SetItemsProcessed(done);
}
BENCHMARK(BM_QueueOverImmediateFake);

// The JSON of one request: the body written as text, the answer read with its depth check, the
// payload copied out for the success callback.
void BM_JsonPerRequest(benchmark::State& state) {
  const std::string answer = Answer();
  for (auto _ : state) {
    std::string text = Body().dump();
    benchmark::DoNotOptimize(text);
    std::optional<Json> parsed = core::ParseBoundedJsonObject(answer);
    Json payload = (*parsed)["payload"];
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(answer.size()));
}
BENCHMARK(BM_JsonPerRequest);

// The same without the depth check: what the check costs is the difference.
void BM_JsonPerRequestUnchecked(benchmark::State& state) {
  const std::string answer = Answer();
  for (auto _ : state) {
    std::string text = Body().dump();
    benchmark::DoNotOptimize(text);
    Json parsed = Json::parse(answer);
    Json payload = parsed["payload"];
    benchmark::DoNotOptimize(payload);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(answer.size()));
}
BENCHMARK(BM_JsonPerRequestUnchecked);

}  // namespace
