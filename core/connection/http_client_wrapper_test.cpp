// HTTP GET on the frame loop against a loopback server, with indexes,
// cancellation, error statuses and the size limit; and a screen's request
// canceler over several clients.

#include "core/connection/http_client_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "platform/engine/world.h"
#include "platform/net/http_server_test_support.h"

namespace core {
namespace {

// Each frame waits at most 10 ms for I/O: 3000 frames bound a test at 30 s.
constexpr int kMaxFrames = 3000;

// Runs a wrapper with a 1000-byte limit against a loopback server and records each outcome of Get
// as one line in log_.
class HttpClientWrapperTest : public ::testing::Test {
 protected:
  HttpClientWrapperTest()
      : server_([](httplib::Server& s) {
          s.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length keeps the zero byte: four bytes up to the G, then \0 and \1,
            // make 6. Built from the bare literal, the string would stop at 4.
            res.set_content(std::string("\x89PNG\0\1", 6), "image/png");
          });
          s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
          s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "application/octet-stream");
          });
        }),
        routines_(world_, "routines") {
    net::PollEveryFrame(world_, http_);
  }

  int32_t Get(const std::string& path) {
    // The index is returned at once; the outcome arrives later as "/picture ok 6" or "/missing
    // fail " plus the error text.
    return wrapper_->Request(
        server_.Url(path),
        [this, path](const std::vector<uint8_t>& body) { log_.push_back(path + " ok " + std::to_string(body.size())); },
        [this, path](const std::string& error) { log_.push_back(path + " fail " + error); });
  }

  void RunUntilDone() {
    // An entry is removed only after its callback has run, so a count of zero means that log_ is
    // complete.
    for (int i = 0; i < kMaxFrames && wrapper_->Count() > 0; ++i) {
      world_.RunFrame(0.016f);
      // Waits for socket activity only while something is outstanding, so the last completion
      // costs no extra 10 ms.
      if (wrapper_->Count() > 0) http_->PollFor(10);
    }
    ASSERT_EQ(wrapper_->Count(), 0);
  }

  // Order matters: routines_ is built from world_, and wrapper_ from routines_ and http_.
  // Destruction runs in reverse, so the fixture lets go of the wrapper before the objects it uses.
  net_testing::LoopbackHttpServer server_;
  engine::World world_;
  CoroutineWrapper routines_;
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
  std::shared_ptr<HttpClientWrapper> wrapper_ = std::make_shared<HttpClientWrapper>(routines_, http_, 1000);
  std::vector<std::string> log_;
};

TEST_F(HttpClientWrapperTest, RequestsGetIndexesAndCompleteOnTheFrameLoop) {
  EXPECT_EQ(Get("/picture"), 1);
  EXPECT_EQ(Get("/missing"), 2);
  EXPECT_EQ(wrapper_->Count(), 2);
  // Still empty although both requests were made: no callback runs inside Request.
  EXPECT_TRUE(log_.empty());
  RunUntilDone();
  // The two transfers may finish in either order; sorting puts "/missing" before "/picture".
  std::sort(log_.begin(), log_.end());
  EXPECT_EQ(log_, (std::vector<std::string>{"/missing fail HTTP/1.1 404 Not Found", "/picture ok 6"}));
}

TEST_F(HttpClientWrapperTest, TheCallbackRunsBeforeTheRequestIsRemoved) {
  std::vector<int32_t> counts;
  wrapper_->Request(
      server_.Url("/picture"), [&](const std::vector<uint8_t>&) { counts.push_back(wrapper_->Count()); }, nullptr);
  RunUntilDone();
  wrapper_->Request(server_.Url("/missing"), nullptr, [&](const std::string&) { counts.push_back(wrapper_->Count()); });
  RunUntilDone();
  // One entry from each run: the request still counts itself during its own callback. Had it been
  // erased first, both values would be 0.
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 1}));
}

TEST_F(HttpClientWrapperTest, BodyAboveTheLimitFails) {
  // The body is 5000 bytes against the fixture's limit of 1000.
  Get("/huge");
  RunUntilDone();
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_TRUE(log_[0].starts_with("/huge fail response larger than 1000 bytes")) << log_[0];
}

TEST_F(HttpClientWrapperTest, CancelledRequestRunsToItsEndWithoutCallbacks) {
  const int32_t index = Get("/picture");
  wrapper_->CancelRequest(index);
  // Index 77 was never issued, so this takes the early return for an unknown index.
  wrapper_->CancelRequest(77);
  // Cancelling empties the entry but does not remove it.
  EXPECT_EQ(wrapper_->Count(), 1);
  RunUntilDone();
  EXPECT_TRUE(log_.empty());
}

TEST_F(HttpClientWrapperTest, CancelerCancelsWhatIsStillRunningAcrossClients) {
  // Records the indexes it is told to cancel, in order, so repeated calls show up.
  struct CountingClient final : ICancelableClient {
    std::vector<int32_t> cancelled;
    void CancelRequest(int32_t index) override { cancelled.push_back(index); }
  };
  auto other = std::make_shared<CountingClient>();
  RequestCanceler canceler;
  // This request finishes before any cancel. Its index stays with the canceler, and cancelling it
  // later finds no entry in the wrapper.
  canceler.Add(wrapper_, Get("/picture"));
  RunUntilDone();
  canceler.Add(wrapper_, Get("/picture"));
  canceler.Add(other, 5);
  {
    // The test's own reference ends with this block, before the cancels below.
    auto gone = std::make_shared<CountingClient>();
    canceler.Add(gone, 9);
  }
  canceler.CancelRequests();
  canceler.CancelRequests();
  RunUntilDone();
  EXPECT_EQ(log_, std::vector<std::string>{"/picture ok 6"});  // only the one done before the cancel
  // Index 5 appears twice because the canceler keeps its entries after the first CancelRequests;
  // for the same reason its count is still the four that were added.
  EXPECT_EQ(other->cancelled, (std::vector<int32_t>{5, 5}));
  EXPECT_EQ(canceler.Count(), 4u);
}

TEST(HttpClientWrapper, UnreachableHostFailsWithTheNetworkError) {
  engine::World world;
  CoroutineWrapper routines(world, "routines");
  auto http = std::make_shared<net::CurlHttpClient>();
  net::PollEveryFrame(world, http);
  HttpClientWrapper wrapper(routines, http);
  std::string error;
  wrapper.Request(
      "http://127.0.0.1:1/x", nullptr, [&](const std::string& e) { error = e; }, 5);
  for (int i = 0; i < kMaxFrames && wrapper.Count() > 0; ++i) {
    world.RunFrame(0.016f);
    http->PollFor(10);
  }
  // Only the presence of a text is checked, as its wording comes from the network library. The
  // success callback is null, so a success would leave error empty and fail here.
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace core
