// The room-scheduler status client over the HTTP scheduler library against a
// loopback scheduler: a SIGTERM puts the room into terminating, the running
// matches drain, and terminated is sent before the process quits once.

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dravel/http_dravel_library.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server_test_support.h"
#include "server/gameplay_dravel_client.h"

namespace server {
namespace {

// Runs the client against a loopback HTTP scheduler that records each status it is sent. The
// server's handlers run on its own threads, so the recorded list is used only under the lock.
class RoomSchedulerIntegrationTest : public ::testing::Test {
 protected:
  // Runs frames (each answers the HTTP requests already sent) until `done` or a bounded number of them.
  template <typename Done>
  void FramesUntil(Done done, int maxFrames = 400) {
    // The limit turns a status that never arrives into a failed expectation instead of a hang.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      client_->Update();
      http_->PollFor(10);
    }
  }
  std::vector<std::string> Statuses() {
    std::lock_guard<std::mutex> guard(lock_);
    return statuses_;
  }

  std::mutex lock_;
  std::vector<std::string> statuses_;
  // Declared after the lock and the list its handlers use, so it is destroyed before them.
  net_testing::LoopbackHttpServer scheduler_{[this](httplib::Server& s) {
    s.Put(R"(/rooms/pod-1/status)", [this](const httplib::Request& req, httplib::Response& res) {
      const auto body = nlohmann::ordered_json::parse(req.body);
      std::lock_guard<std::mutex> guard(lock_);
      // Joins the status with the metadata of room "0", for example "terminating occupied".
      statuses_.push_back(body.at("status").get<std::string>() + " " + body.at("metadata").at("0").get<std::string>());
      res.status = 200;
    });
    // Accepts updates of the room itself and its pings without recording them.
    s.Put(R"(/rooms/pod-1(/ping)?)", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
  }};
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
  std::shared_ptr<dravel::HttpDravelLibrary> library_ = std::make_shared<dravel::HttpDravelLibrary>(http_, "pod-1");
  int32_t matches_ = 2;
  int quits_ = 0;
  std::unique_ptr<GameplayDravelClient> client_;
};

TEST_F(RoomSchedulerIntegrationTest, SigtermDrainsTheRoomsThenReportsTerminated) {
  client_ = std::make_unique<GameplayDravelClient>(
      std::make_shared<DravelClient>(library_), scheduler_.Url(""),
      [this] {
        // Reads matches_ at every call, so setting it to 0 later is how the test drains the
        // server.
        return ServerStatus{4, matches_, matches_};
      },
      "pod-1", "eu", 8, 70, 25, [this] { client_->Terminate(); }, [this] { ++quits_; },
      core::SystemDeviceClock::Shared());
  client_->SetActiveMatches(nlohmann::ordered_json{{"0", "occupied"}});

  // A real signal to this process, whose default action would end it; the client has to exist
  // before this.
  std::raise(SIGTERM);
  FramesUntil([&] { return Statuses().size() == 1; });
  EXPECT_EQ(Statuses(), std::vector<std::string>{"terminating occupied"});
  EXPECT_EQ(quits_, 0) << "two matches still run";

  matches_ = 0;
  client_->SetActiveMatches(nlohmann::ordered_json{{"0", "ready"}});
  FramesUntil([&] { return Statuses().size() == 2; });
  EXPECT_EQ(Statuses(), (std::vector<std::string>{"terminating occupied", "terminated ready"}));
  // The condition is never true, so ten more rounds run to show that no second quit and no third
  // status follow.
  FramesUntil([] { return false; }, 10);
  EXPECT_EQ(quits_, 1);
  EXPECT_EQ(Statuses().size(), 2u);
}

}  // namespace
}  // namespace server
