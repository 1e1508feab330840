// The libcurl client against a loopback HTTP server: GET, HEAD and PUT with
// statuses and headers, the size limit, the time-out, refused schemes,
// cancellation and per-frame polling. Real time passes only for socket I/O,
// waited for by polling with a bound.

#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/world.h"
#include "platform/net/http_server_test_support.h"

namespace net {
namespace {

// Each poll waits at most 10 ms for I/O: 3000 polls bound a test at 30 s.
constexpr int kMaxPolls = 3000;

// The routes of these tests; "/stall" answers only once the test ends.
class Routes {
 public:
  // The handlers run on the server's threads while the test runs on its own, so the state they
  // share is guarded by mutex_. They capture `this`, which relies on server_ being the last
  // member: the others exist before a request can arrive.
  Routes()
      : server_([this](httplib::Server& s) {
          s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content("hello body", "text/plain");
          });
          s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
          });
          s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 100000 bytes lie above the 1000-byte limit that two tests set and exactly at the
            // limit of a third request.
            res.set_content(std::string(100000, 'x'), "application/octet-stream");
          });
          s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
          s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate is checked before sleeping, so a request that comes after the release
            // is answered at once, and a spurious wake-up sleeps again.
            released_.wait(lock, [this] { return release_; });
            res.set_content("late", "text/plain");
          });
          const auto upload = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            uploaded_ = req.method + " " + req.body + " as " + req.get_header_value("Content-Type");
            res.status = 201;
          };
          s.Put("/upload", upload);
          s.Post("/upload", upload);
        }) {}
  ~Routes() {
    {
      // Set under the mutex, or the change could fall between the handler's check and its sleep.
      // The notification would then be lost, and joining the server would wait for that handler
      // forever.
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }

  std::string Url(const std::string& path) const { return server_.Url(path); }
  std::string Uploaded() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uploaded_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::string uploaded_;
  // Last: destroyed (stopped and joined) first, after the stalled handler was released.
  net_testing::LoopbackHttpServer server_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // Sends and waits for the one callback.
  HttpResponse Exchange(HttpRequest request) {
    std::optional<HttpResponse> response;
    client_.Send(std::move(request), [&](const HttpResponse& r) { response = r; });
    EXPECT_FALSE(response.has_value());  // never inside Send
    for (int i = 0; i < kMaxPolls && !response; ++i) client_.PollFor(10);
    EXPECT_TRUE(response.has_value());
    // A missing response has already failed the expectation above; the default one lets the test
    // go on without reading an empty optional.
    return response.value_or(HttpResponse{});
  }
  static HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    // Below the 30 s that Exchange keeps polling, so an exchange that hangs ends with the client's
    // own time-out error and not with a missing response.
    request.timeout_s = 20;
    return request;
  }

  // Declared before the client and so destroyed after it: leftover transfers are dropped while the
  // server still exists.
  Routes server_;
  CurlHttpClient client_;
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersAndBody) {
  const HttpResponse r = Exchange(Get(server_.Url("/hello")));
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello body");
  EXPECT_EQ(r.Header("x-answer"), "42");
  EXPECT_EQ(r.status_line, "HTTP/1.1 200 OK");
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseWhoseErrorTextIsTheStatusLine) {
  // The server did answer, so `error` stays kNone and Ok() is false because of the status alone.
  const HttpResponse r = Exchange(Get(server_.Url("/missing")));
  EXPECT_EQ(r.error, HttpError::kNone);
  EXPECT_FALSE(r.Ok());
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.ErrorText(), "HTTP/1.1 404 Not Found");
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
  const HttpResponse r = Exchange(Get(server_.Url("/redirect")));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello body");
  // Location came with the redirect response; OnHeader dropped it when the final status line
  // arrived.
  EXPECT_EQ(r.Header("Location"), std::nullopt);
}

TEST_F(HttpClientTest, HeadHasHeadersWithoutBody) {
  HttpRequest request = Get(server_.Url("/hello"));
  // The server answers HEAD through its GET handler, so X-Answer is set although no body is sent.
  request.method = HttpMethod::kHead;
  const HttpResponse r = Exchange(std::move(request));
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.body.empty());
  EXPECT_EQ(r.Header("X-Answer"), "42");
}

TEST_F(HttpClientTest, PutAndPostSendBodyAndHeaders) {
  // The two methods send the body differently: PUT through OnUpload, POST straight from the
  // request's memory.
  for (const auto& [method, name] : {std::pair{HttpMethod::kPut, "PUT"}, std::pair{HttpMethod::kPost, "POST"}}) {
    HttpRequest request = Get(server_.Url("/upload"));
    request.method = method;
    // Larger than libcurl's default upload buffer of 64 KiB, so OnUpload has to continue from its
    // offset.
    request.body = std::string(70000, 'r');
    request.headers = {{"Content-Type", "application/octet-stream"}};
    const HttpResponse r = Exchange(std::move(request));
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(server_.Uploaded(), std::string(name) + " " + std::string(70000, 'r') + " as application/octet-stream");
  }
}

TEST_F(HttpClientTest, BodyAboveTheLimitIsRefused) {
  HttpRequest request = Get(server_.Url("/big"));
  request.max_response_bytes = 1000;
  const HttpResponse r = Exchange(std::move(request));
  EXPECT_EQ(r.error, HttpError::kTooLarge);
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(r.ErrorText().empty());
  request = Get(server_.Url("/big"));
  // A body of exactly the limit passes; the limit refuses only what exceeds it.
  request.max_response_bytes = 100000;
  EXPECT_TRUE(Exchange(std::move(request)).Ok());
}

TEST_F(HttpClientTest, HeadIsNotHeldToTheBodyLimit) {
  HttpRequest request = Get(server_.Url("/big"));
  request.method = HttpMethod::kHead;
  request.max_response_bytes = 1000;
  const HttpResponse r = Exchange(std::move(request));
  EXPECT_EQ(r.error, HttpError::kNone) << r.ErrorText();
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.Header("Content-Length"), "100000");
  EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
  // The first three are well formed but use other schemes, and the last does not parse. libcurl
  // has separate codes for the two cases, which Finish maps to one error.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not a url"}) {
    const HttpResponse r = Exchange(Get(url));
    EXPECT_EQ(r.error, HttpError::kBadUrl) << url;
    EXPECT_TRUE(r.body.empty()) << url;
  }
}

TEST_F(HttpClientTest, StalledServerEndsByTheTimeOut) {
  HttpRequest request = Get(server_.Url("/stall"));
  // The handler is still waiting when this request ends; ~Routes releases it when the fixture is
  // destroyed.
  request.timeout_s = 1;
  const HttpResponse r = Exchange(std::move(request));
  EXPECT_EQ(r.error, HttpError::kTimeout);
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
  // Nothing listens on port 1 of the loopback address.
  const HttpResponse r = Exchange(Get("http://127.0.0.1:1/"));
  EXPECT_EQ(r.error, HttpError::kNetwork);
}

TEST_F(HttpClientTest, TransferThatCannotStartFailsOnTheNextPoll) {
  // Send then creates no easy handle and notes the id in not_started. The failure still comes from
  // Poll and not from Send, which Exchange checks.
  client_.FailNextStart();
  const HttpResponse r = Exchange(Get(server_.Url("/hello")));
  EXPECT_EQ(r.error, HttpError::kNetwork);
  EXPECT_FALSE(r.error_text.empty());
  EXPECT_EQ(client_.PendingCount(), 0u);
  EXPECT_TRUE(Exchange(Get(server_.Url("/hello"))).Ok());  // the switch covers one request only
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  int calls = 0;
  const uint64_t first = client_.Send(Get(server_.Url("/hello")), [&](const HttpResponse&) { ++calls; });
  std::optional<HttpResponse> second;
  client_.Send(Get(server_.Url("/hello")), [&](const HttpResponse& r) { second = r; });
  EXPECT_EQ(client_.PendingCount(), 2u);
  client_.Cancel(first);
  // A repeated cancel and an id that was never issued must leave the other request alone.
  client_.Cancel(first);
  client_.Cancel(12345);
  for (int i = 0; i < kMaxPolls && !second; ++i) client_.PollFor(10);
  EXPECT_TRUE(second.has_value());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST(HttpClientPolling, EveryFrameDeliversThroughTheWorld) {
  Routes server;
  // Shared because PollEveryFrame takes a weak_ptr: this variable keeps the client alive, and with
  // it the polling.
  auto client = std::make_shared<CurlHttpClient>();
  engine::World world;
  PollEveryFrame(world, client);
  std::optional<HttpResponse> response;
  HttpRequest request;
  request.url = server.Url("/hello");
  client->Send(std::move(request), [&](const HttpResponse& r) { response = r; });
  for (int i = 0; i < kMaxPolls && !response; ++i) {
    world.RunFrame(0.016f);
    // Frames alone do not wait for the network, so 3000 of them could pass before the server
    // answers; this allows up to 10 ms a turn.
    if (!response) client->PollFor(10);
  }
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->body, "hello body");
}

// A request sent from a callback waits for the next Poll, so an offline retry loop cannot spin inside one.
TEST(OfflineHttpClient, FailsEachRequestAtTheNextPollExceptCancelledOnes) {
  OfflineHttpClient client;
  const auto Get = [](std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
  };
  std::vector<std::string> answers;
  const uint64_t cancelled =
      client.Send(Get("http://127.0.0.1/a"), [&](const HttpResponse&) { answers.push_back("cancelled one ran"); });
  client.Send(Get("http://127.0.0.1/b"), [&](const HttpResponse& r) {
    answers.push_back(r.ErrorText());
    // Sent while Poll is running, so it joins the new pending list and not the round being
    // answered.
    client.Send(Get("http://127.0.0.1/c"), [&](const HttpResponse&) { answers.push_back("retry"); });
  });
  client.Cancel(cancelled);
  EXPECT_TRUE(answers.empty());
  client.Poll();
  // The single entry shows that the cancelled callback did not run, that the failure text arrived
  // and that the retry is still waiting.
  EXPECT_EQ(answers, std::vector<std::string>{OfflineHttpClient::kErrorText});
  EXPECT_EQ(client.PendingCount(), 1u);
  client.Poll();
  EXPECT_EQ(answers.back(), "retry");
  EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace
}  // namespace net
