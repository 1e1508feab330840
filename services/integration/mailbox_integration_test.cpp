// The game's inbox adapter against a mailbox service on loopback: a server
// error is retried after the first wait, the list arrives with its query,
// the unread counts follow the release times, and the read marks survive a
// new adapter.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "platform/engine/world.h"
#include "platform/net/http_server_test_support.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/framework/module_resources.h"
#include "services/framework/player_profile.h"
#include "services/mailbox_wrapper.h"
#include "services/secure_networking.h"

namespace services {
namespace {

// A loopback service plays the mailbox backend, and the fixture builds a world whose settings
// point the adapter at it. The server answers on threads of its own and records the targets it
// saw, while the test thread alternates world frames with network polls in RunUntil. The test
// creates two adapters in turn on the same world, service and clock, so the second one meets what
// the first one stored.
constexpr int kMaxPolls = 400;
constexpr int32_t kPollWaitMs = 20;
// The two good news items were released 10000 and 5000 seconds before this moment, so both count
// as out.
constexpr int64_t kNowS = 1'800'000'000;

// The handler and the test use the list from different threads, so both take lock_. server_ is
// declared last: it starts once the lock and the list exist and stops before they are destroyed.
class MailboxService {
 public:
  MailboxService()
      : server_([this](httplib::Server& server) {
          server.set_keep_alive_max_count(1);
          server.Get("/public/soccer/news", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> guard(lock_);
            targets_.push_back(request.target);
            // The target is stored before this check, so a size of 1 means the first request; the
            // retry and later fetches get the list.
            if (targets_.size() == 1) {
              response.status = 503;
              return;
            }
            response.set_content(R"([
              {"id": "n1", "type": "news", "releaseEpoch": 1799990000},
              {"id": "n2", "type": "news", "releaseEpoch": 1799995000},
              {"id": "c1", "type": "claim:resource", "releaseEpoch": 1700000000},
              {"id": "bad", "type": "news", "releaseEpoch": 0}])",
                                 "application/json");
          });
        }) {}
  std::string BaseUrl() const { return server_.Url(""); }
  std::vector<std::string> Targets() {
    std::lock_guard<std::mutex> guard(lock_);
    return targets_;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> targets_;
  net_testing::LoopbackHttpServer server_;
};

class MailboxIntegrationTest : public ::testing::Test {
 protected:
  MailboxIntegrationTest() {
    ModuleResources::Of(world).SetText(MailboxData::kTypeName,
                                       R"({"Config": {"productionUrl": ")" + service.BaseUrl() + R"("}})");
    SecureNetworkingSettings::Of(world).client = client;
    MainThreadDispatcher::Create(world);
    PlayerProfile::SetPlayerId(world, "p-1");
    auto record = std::make_shared<core::RemoteConfig>();
    record->SetEnableInbox(true);
    configuration->UpdateRemoteConfiguration(record);
  }
  // Frames of a quarter second until `updates` reaches `count`.
  bool RunUntil(const int& updates, int count) {
    // `updates` is a reference, so the loop sees the increments that the subscriber makes during a
    // frame or a poll.
    for (int i = 0; i < kMaxPolls && updates < count; ++i) {
      world.RunFrame(0.25f);
      client->PollFor(kPollWaitMs);
    }
    return updates >= count;
  }

  // Declared before the world, so it is listening when the constructor asks for its URL, and it is
  // destroyed after the world.
  MailboxService service;
  engine::World world;
  std::shared_ptr<net::CurlHttpClient> client = std::make_shared<net::CurlHttpClient>();
  std::shared_ptr<core::ReleaseRuntimeConfiguration> configuration =
      std::make_shared<core::ReleaseRuntimeConfiguration>();
  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>(kNowS * 1000);
};

TEST_F(MailboxIntegrationTest, FetchesAfterAServerErrorAndCountsTheUnreadMails) {
  int updates = 0;
  {
    MailboxWrapper wrapper(world, configuration, clock);
    auto listening = wrapper.UpdatedMetadata().Subscribe([&] { ++updates; });
    wrapper.Initialize();
    ASSERT_TRUE(RunUntil(updates, 1));
    // n1 and n2 count as news and c1 as inbox mail; the entry with release time 0 is left out.
    EXPECT_EQ(wrapper.UnreadNewsCount(), 2);
    EXPECT_EQ(wrapper.UnreadInboxCount(), 1);
    wrapper.ReadNews();
    EXPECT_EQ(wrapper.UnreadCount(), 1);
  }
  const std::vector<std::string> targets = service.Targets();
  // One target is the 503 and the other its retry, which the checks below read.
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[1].substr(0, targets[1].find('?')), "/public/soccer/news");
  EXPECT_NE(targets[1].find("player=p-1&platform=android"), std::string::npos) << targets[1];
  EXPECT_NE(targets[1].find("&language=en-US"), std::string::npos) << targets[1];

  MailboxWrapper again(world, configuration, clock);
  auto listening = again.UpdatedMetadata().Subscribe([&] { ++updates; });
  again.Initialize();
  // The counter runs on from the first adapter, so 3 is a total over both adapters.
  ASSERT_TRUE(RunUntil(updates, 3));
  EXPECT_EQ(again.UnreadNewsCount(), 0);
  EXPECT_EQ(again.UnreadInboxCount(), 1);
}

}  // namespace
}  // namespace services
