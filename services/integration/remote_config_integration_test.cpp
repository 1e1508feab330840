// The remote-config module and its A/B tests against a remote-config service
// on loopback, through the real HTTP client.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/native/device_info_retriever.h"
#include "platform/native/monitoring_library.h"
#include "platform/net/http_server_test_support.h"
#include "services/ab_tests.h"
#include "services/framework/module_resources.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace services {
namespace {

// A scripted service hands out configuration documents while the fixture wires a world with fixed
// device, install and access data. Start subscribes to the module's signals and then initializes
// it, and RunUntilFinished turns frames and polls until enough downloads have ended. The tests
// then compare the requests the service kept, the order of the signals and what was stored. The
// service is a local of the test, so it stops while the fixture's world and client are still
// alive.
constexpr int kMaxPolls = 200;
constexpr int32_t kPollWaitMs = 50;

// Serves /config: answers the queued documents in turn (the last one repeats) and keeps each request.
class RemoteConfigService {
 public:
  struct Seen {
    std::string target;
    std::string authorization;
    std::string content_type;
  };

  // Needs at least one document, since the handler picks one for every request. server_ comes last
  // among the members, so the handler finds the lock and both lists built before the first request
  // and still there until the server has stopped.
  explicit RemoteConfigService(std::vector<std::string> documents)
      : documents_(std::move(documents)), server_([this](httplib::Server& server) {
          // One request per connection: the server then stops without waiting for idle connections.
          server.set_keep_alive_max_count(1);
          server.Get("/config", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> guard(lock_);
            seen_.push_back(
                {request.target, request.get_header_value("Authorization"), request.get_header_value("Content-Type")});
            // The request was just added, so the smaller size is at least 1. With two documents,
            // requests 1, 2 and 3 take indexes 0, 1 and 1.
            const size_t index = std::min(seen_.size(), documents_.size()) - 1;
            response.set_content(documents_[index], "application/json");
          });
        }) {}

  std::string BaseUrl() const { return server_.Url(""); }
  std::vector<Seen> SeenRequests() {
    std::lock_guard<std::mutex> guard(lock_);
    return seen_;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> documents_;
  std::vector<Seen> seen_;
  net_testing::LoopbackHttpServer server_;
};

class RemoteConfigIntegrationTest : public ::testing::Test {
 protected:
  // The service must already be running, because its URL with the chosen port goes into the
  // resources. Initialize comes last: the device data, client, access data and subscriptions have
  // to be there when the first download starts.
  void Start(RemoteConfigService& service) {
    auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    // The space is deliberate test data: it must come out percent-encoded in the query.
    device->model = "Pixel 9";
    device->system_version = "Android 15";
    native::InstallDeviceInfoRetriever(world, device);
    native::InstallMonitoringLibrary(world, monitoring);
    SecureNetworkingSettings::Of(world).client = client;
    ModuleResources::Of(world).SetText(RemoteConfigData::kTypeName,
                                       R"({"Access": {"productionUrl": ")" + service.BaseUrl() +
                                           R"(", "productionUserName": "orvo", "productionPassword": "s3cret"}})");
    // The handles are kept in a member so that the subscriptions last as long as the fixture.
    subscriptions.push_back(RemoteConfig::Changed(world).Subscribe([this] { events.push_back("changed"); }));
    subscriptions.push_back(RemoteConfig::DownloadFinished(world).Subscribe([this] { events.push_back("finished"); }));
    const auto sedrin = telemetry::InstallRecordingSedrin(world);
    sedrin->activation_date = "2026-01-02";
    sedrin->first_install_id = "fiu 1";
    sedrin->session_count = 1;
    RemoteConfig::Initialize(world);
  }
  // Runs frames until `finished` downloads have finished.
  bool RunUntilFinished(size_t finished) {
    for (int i = 0; i < kMaxPolls; ++i) {
      world.RunFrame(0.016f);
      client->PollFor(kPollWaitMs);
      if (static_cast<size_t>(std::count(events.begin(), events.end(), "finished")) >= finished) return true;
    }
    return false;
  }

  engine::World world;
  std::shared_ptr<net::CurlHttpClient> client = std::make_shared<net::CurlHttpClient>();
  std::shared_ptr<native::DesktopMonitoringLibrary> monitoring = std::make_shared<native::DesktopMonitoringLibrary>();
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> events;
};

TEST_F(RemoteConfigIntegrationTest, DownloadsWithTheExactQueryAndHeaderAndStoresTheDocument) {
  RemoteConfigService service({R"({"Sample": 1})"});
  Start(service);
  ASSERT_TRUE(RunUntilFinished(1));

  const auto seen = service.SeenRequests();
  ASSERT_EQ(seen.size(), 1u);
  // The whole target is compared, so the order of the parameters counts as well. Values set in
  // Start appear encoded, with a space as %20 and not as a plus sign: "fiu 1" becomes fiu%201.
  EXPECT_EQ(seen[0].target,
            "/config?region=US&language=en&os_v=Android%2015&device_type=Pixel%209&activation_date=2026-01-02"
            "&fiu=fiu%201&fresh_install=False&platform=android&lib_v=2.1.0");
  // HTTP Basic authentication: the configured user name and password, joined by a colon, in
  // Base64.
  EXPECT_EQ(seen[0].authorization, "Basic b3J2bzpzM2NyZXQ=");
  EXPECT_EQ(seen[0].content_type, "application/json; charset=UTF-8");
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "finished"}));
  // The cache holds the text as it was received, including its space, not a rewritten form of the
  // parsed document.
  EXPECT_EQ(world.GetPreferences().GetString(RemoteConfig::kCacheDataKey), R"({"Sample": 1})");

  std::vector<std::string> names;
  for (const auto& event : monitoring->events) names.push_back(event.name);
  // The module's callback runs before the client reports the request.
  EXPECT_EQ(names, (std::vector<std::string>{"RemoteConfig.download", "SecureNetworking.request"}));
  // The parameters are read by position: the first is the URL without its query, the third the
  // status as text.
  EXPECT_EQ(monitoring->events[1].parameters[0].second, service.BaseUrl() + "/config");
  EXPECT_EQ(monitoring->events[1].parameters[2].second, "200");
}

// The first document offers version 3 of test x to a device that takes no new tests. The module
// stores it as -3 and downloads again, and the second request reports that number.
TEST_F(RemoteConfigIntegrationTest, NewTestWhileDisabledIsBurnedAndFetchedAgainAtOnce) {
  const auto document = [](int version) {
    return R"({"OrvoABTests": {"tests": [{"name": "x", "group": "B", "version": )" + std::to_string(version) +
           R"(, "state": "active"}]}})";
  };
  // The service keeps the device out once it hears the burned version.
  RemoteConfigService service({document(3), document(-3)});
  Start(service);
  // Set before the loop runs its first frame, so the first document already finds new tests
  // switched off.
  ABTest::DisableNewTests(world);
  ABTest::Initialize(world);
  // The first finish belongs to the plain download, the second to the one that the burned test set
  // off.
  ASSERT_TRUE(RunUntilFinished(2));

  const auto seen = service.SeenRequests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target.find("abt"), std::string::npos);
  // %5B and %5D are the encoded square brackets, so the parameter reads abt[x]=-3.
  EXPECT_NE(seen[1].target.find("&abt%5Bx%5D=-3"), std::string::npos) << seen[1].target;
  // Burning changes just the sign of the version; group and state stay as the service sent them.
  EXPECT_EQ(ABTest::DefaultSerializer(world).Load(), (std::vector<ABTest::Test>{{"x", "B", -3, "active"}}));
}

}  // namespace
}  // namespace services
