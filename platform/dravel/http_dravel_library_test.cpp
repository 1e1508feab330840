/*
 * Drives HttpDravelLibrary through a real HTTP client against a loopback server and checks what
 * arrives there. The fixture's server records each PUT under a lock, since its handler runs apart
 * from the test's thread; Drain polls the client until nothing is pending, and only then is
 * Requests read. The signal test stands apart from the fixture: it swaps the process's SIGTERM
 * disposition and puts it back at the end.
 */
#include "platform/dravel/http_dravel_library.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_server_test_support.h"

namespace dravel {
namespace {

struct Received {
  std::string path;
  std::string body;
  std::string content_type;
};

class HttpDravelLibraryTest : public ::testing::Test {
 protected:
  // Polls until every request is answered.
  void Drain() {
    // Up to 200 rounds of 50 ms bound the wait to about 10 s, so a lost answer fails the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 200 && http_->PendingCount() > 0; ++i) http_->PollFor(50);
    ASSERT_EQ(http_->PendingCount(), 0u);
  }
  std::vector<Received> Requests() {
    std::lock_guard<std::mutex> guard(lock_);
    return received_;
  }

  // The lock and the list come before the server, so they are built before its handler can run and
  // destroyed after the server is gone.
  std::mutex lock_;
  std::vector<Received> received_;
  net_testing::LoopbackHttpServer scheduler_{[this](httplib::Server& s) {
    s.Put(R"(/api/rooms/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(lock_);
      // The raw target is recorded because the server library's parsed path is already
      // percent-decoded, which would hide the encoding under test.
      received_.push_back({req.target, req.body, req.get_header_value("Content-Type")});
      res.status = 200;
    });
  }};
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
  HttpDravelLibrary library_{http_, "machine-1"};
};

TEST_F(HttpDravelLibraryTest, EntryPointsBecomeJsonPutsOnTheRoom) {
  std::vector<std::string> debug;
  library_.SetDebug([&](const std::string& line) { debug.push_back(line); });
  // One address ends in a slash and the other does not; the paths expected below are the same for
  // both, with no doubled slash.
  const ClientHandle a = library_.CreateClientWithPingInterval(scheduler_.Url("/api/"), 0);
  const ClientHandle b = library_.CreateClientWithPingInterval(scheduler_.Url("/api"), 0);
  ASSERT_NE(a, 0u);
  EXPECT_TRUE(library_.Initialize(a));
  // The id holds a space, slashes and a dot-dot, so it stays one path segment only if the slashes
  // become %2F.
  EXPECT_TRUE(library_.InitializeWithSchedulerAndId(b, "sched", "pod a/../1"));
  EXPECT_TRUE(library_.RoomOccupiedWithMetadata(a, R"({"max_matches":"8","0":"occupied"})"));
  EXPECT_TRUE(library_.PingWithMetadata(b, R"({"region":"eu"})"));
  EXPECT_TRUE(library_.RoomTerminatedWithMetadata(a, "{}"));
  Drain();

  const std::vector<Received> got = Requests();
  ASSERT_EQ(got.size(), 5u);
  // The server answers in any order; match each by its body.
  auto find = [&](const std::string& body) {
    for (const Received& r : got) {
      if (r.body == body) return r;
    }
    // A body that never arrived yields a path no expectation matches, so the failure message shows
    // it.
    return Received{"<none>", body, ""};
  };
  EXPECT_EQ(find("{}").path, "/api/rooms/machine-1");
  EXPECT_EQ(find(R"({"scheduler":"sched"})").path, "/api/rooms/pod%20a%2F..%2F1");
  EXPECT_EQ(find(R"({"status":"occupied","metadata":{"max_matches":"8","0":"occupied"}})").path,
            "/api/rooms/machine-1/status");
  EXPECT_EQ(find(R"({"metadata":{"region":"eu"}})").path, "/api/rooms/pod%20a%2F..%2F1/ping");
  EXPECT_EQ(find(R"({"status":"terminated","metadata":{}})").path, "/api/rooms/machine-1/status");
  for (const Received& r : got) EXPECT_EQ(r.content_type, "application/json; charset=UTF-8");
  EXPECT_EQ(debug.size(), 5u);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "status occupied 200"), debug.end());
}

TEST_F(HttpDravelLibraryTest, UnusableCallsSendNothing) {
  EXPECT_EQ(library_.CreateClientWithPingInterval("ftp://scheduler", 0), 0u);
  EXPECT_EQ(library_.CreateClientWithPingInterval("", 0), 0u);
  const ClientHandle a = library_.CreateClientWithPingInterval(scheduler_.Url("/api"), 0);
  EXPECT_FALSE(library_.Initialize(0));
  // No client was created after a, so a + 1 is a handle the library does not know.
  EXPECT_FALSE(library_.RoomReadyWithMetadata(a + 1, "{}"));
  for (const char* metadata : {"", "[]", "\"text\"", "{\"open\":"}) {
    EXPECT_FALSE(library_.RoomReadyWithMetadata(a, metadata)) << metadata;
    EXPECT_FALSE(library_.PingWithMetadata(a, metadata)) << metadata;
  }
  EXPECT_EQ(http_->PendingCount(), 0u);
}

std::atomic<int> g_previous_handler_runs{0};
extern "C" void CountingHandler(int) { g_previous_handler_runs.fetch_add(1); }

TEST(HttpDravelLibrarySignalTest, SigtermCallsTheTerminatingCallbackUntilTheLibraryIsGone) {
  // A counting handler goes in first: it makes the restored disposition observable, and keeps the
  // last raise from ending the process.
  struct sigaction counting {};
  counting.sa_handler = &CountingHandler;
  sigemptyset(&counting.sa_mask);
  struct sigaction original {};
  sigaction(SIGTERM, &counting, &original);
  {
    HttpDravelLibrary library(std::make_shared<net::NullHttpClient>(), "machine-1");
    std::promise<std::thread::id> called;
    // A promise accepts one value and throws on a second, so the flag lets just the first call set
    // it.
    std::atomic<bool> once{false};
    library.SetOnTerminating([&] {
      if (!once.exchange(true)) called.set_value(std::this_thread::get_id());
    });
    std::raise(SIGTERM);
    auto future = called.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id()) << "runs on the library's own thread";
    EXPECT_EQ(g_previous_handler_runs.load(), 0) << "the process's earlier handler is set aside";
  }
  // The library's scope has ended, so this signal must reach the counting handler, taking its
  // count from 0 to 1.
  std::raise(SIGTERM);
  EXPECT_EQ(g_previous_handler_runs.load(), 1) << "the earlier disposition is back";
  sigaction(SIGTERM, &original, nullptr);
}

}  // namespace
}  // namespace dravel
