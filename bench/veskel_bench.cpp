// Request round trips of the session client against the test server over
// loopback (server on its own thread), one at a time and pipelined, plain and TLS.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/veskel/testing/test_certificates.h"
#include "platform/veskel/testing/veskel_test_server.h"
#include "platform/veskel/veskel_client.h"

namespace {

using namespace std::chrono_literals;

// Server and client of one benchmark run, connected once the constructor returns unless the
// connection failed. The client is declared after the server, so it is destroyed first, while the
// server still exists.
struct Loopback {
  std::unique_ptr<veskel_testing::VeskelTestServer> server;
  std::unique_ptr<veskel::VeskelClient> client;

  explicit Loopback(bool tls) {
    // Made on first use and shared by every later Loopback, plain or TLS, so certificate
    // generation happens once per process.
    static const veskel_testing::TestCertificates certs = veskel_testing::MakeTestCertificates();
    veskel_testing::VeskelTestServerOptions server_options;
    server_options.use_tls = tls;
    server_options.certificate_chain_pem = certs.server_chain_pem;
    server_options.private_key_pem = certs.server_key_pem;
    server = std::make_unique<veskel_testing::VeskelTestServer>(server_options);
    // Registered before Start, so the answer is in place when the first request arrives.
    server->HandleWith("metagame.bench.echo", "ZET-200", nlohmann::ordered_json{{"gold", 120}, {"gems", 7}});
    server->Start();
    veskel::VeskelClientOptions options;
    options.use_tls = tls;
    options.root_certificate_pem = certs.ca_pem;
    client = std::make_unique<veskel::VeskelClient>(options);
    // The port is read from the server after Start. The loop that follows polls until the state
    // leaves Connecting, which a failed attempt does too, so callers check for Connected
    // themselves.
    client->Connect("127.0.0.1", server->Port(), "");
    while (client->State() == veskel::VeskelClientState::Connecting) client->PollFor(1ms);
  }
};

void BM_RequestRoundTrip(benchmark::State& state) {
  Loopback loop(state.range(0) != 0);
  if (loop.client->State() != veskel::VeskelClientState::Connected) {
    state.SkipWithError("not connected");
    return;
  }
  const std::string body = R"({"position":2,"forceOpen":false})";
  for (auto _ : state) {
    // Captured by reference. The wait below keeps it in scope until one of the two callbacks has
    // set it; an error ends the wait as well as an answer.
    bool done = false;
    loop.client->Request(
        "metagame.bench.echo", body, [&](const std::string&) { done = true; },
        [&](const veskel::VeskelError&) { done = true; });
    while (!done) loop.client->PollFor(1ms);
  }
  state.counters["round_trips_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Arg 0 is plain and 1 is TLS. Real time is measured because the server's share of a round trip
// runs on another thread, which this thread's CPU time would leave out.
BENCHMARK(BM_RequestRoundTrip)->ArgName("tls")->Arg(0)->Arg(1)->UseRealTime();

// Keeps `depth` requests in flight, as a burst of off-queue requests would.
void BM_RequestPipelined(benchmark::State& state) {
  Loopback loop(state.range(0) != 0);
  const int depth = static_cast<int>(state.range(1));
  if (loop.client->State() != veskel::VeskelClientState::Connected) {
    state.SkipWithError("not connected");
    return;
  }
  int64_t answered = 0;
  for (auto _ : state) {
    // Counts down in both callbacks, so a request answered with an error cannot leave the loop
    // waiting.
    int outstanding = depth;
    for (int i = 0; i < depth; ++i) {
      loop.client->Request(
          "metagame.bench.echo", "{}", [&](const std::string&) { --outstanding; },
          [&](const veskel::VeskelError&) { --outstanding; });
    }
    while (outstanding > 0) loop.client->PollFor(1ms);
    // One iteration is a whole burst: with depth 64, 10 iterations count 640 round trips, while
    // the reported time per iteration covers all 64.
    answered += depth;
  }
  state.counters["round_trips_per_s"] = benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RequestPipelined)->ArgNames({"tls", "depth"})->Args({0, 64})->Args({1, 64})->UseRealTime();

}  // namespace
