// The start-up's time servers for the trusted clock: the public ones, a deployment's own from the environment, and
// the clock validating against a loopback HTTP time service so installed.

#include "app/startup/trusted_clock_servers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/config/build_date.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server_test_support.h"
#include "services/framework/app_date_time.h"

namespace startup {
namespace {

using services::AppDateTimeSettings;

// The returned function owns the map, so it can outlive the argument. A name missing from the map
// reads as unset, while one mapped to "" reads as set but empty, which the cases below tell apart.
TrustedClockServers::Environment Variables(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
}

// Runs each row in a new world, so neither settings nor the warning count carry over from the row
// before. The "named" row also covers blanks around names and an empty piece between commas.
TEST(TrustedClockServers, PublicServersUnlessTheEnvironmentNamesOthers) {
  const AppDateTimeSettings defaults = AppDateTimeSettings::PublicDefaults();
  const struct {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<std::string> ntp;
    std::string http;
    bool warned;
  } cases[] = {
      {"unset", {}, defaults.ntp.servers, defaults.http_time_url, false},
      {"empty",
       {{"DUELPITCH_NTP_SERVERS", ""}, {"DUELPITCH_TIME_SERVICE_URL", ""}},
       defaults.ntp.servers,
       defaults.http_time_url,
       false},
      {"named",
       {{"DUELPITCH_NTP_SERVERS", " a.example, ,b.example "}, {"DUELPITCH_TIME_SERVICE_URL", "http://127.0.0.1:9/"}},
       {"a.example", "b.example"},
       "http://127.0.0.1:9/",
       false},
      {"no address",
       {{"DUELPITCH_TIME_SERVICE_URL", "file:///etc/passwd"}},
       defaults.ntp.servers,
       defaults.http_time_url,
       true},
  };
  for (const auto& c : cases) {
    engine::World world;
    // Set before Install, so the check below fails if Install replaces the whole settings object
    // instead of the two server fields.
    AppDateTimeSettings::Of(world).http_timeout_s = 3;
    TrustedClockServers::Install(world, Variables(c.variables));
    const AppDateTimeSettings& installed = AppDateTimeSettings::Of(world);
    EXPECT_EQ(installed.ntp.servers, c.ntp) << c.name;
    EXPECT_EQ(installed.http_time_url, c.http) << c.name;
    EXPECT_EQ(installed.http_timeout_s, 3) << c.name << ": the rest stays";
    EXPECT_EQ(world.GetConsole().WarningCount(), c.warned ? 1u : 0u) << c.name;
  }
}

// The device clock and the time service disagree by an hour, so the time read at the end shows
// which of them the clock took.
TEST(TrustedClockServers, TheInstalledTimeServiceValidatesTheClock) {
  // An hour past the device's clock, a day after the build's date.
  constexpr int64_t kDeviceMillis = (core::kBuildDateUnixSeconds + 86400) * 1000;
  // Dividing by 1000 gives back the device's whole seconds without loss; 3600 more makes the
  // service one hour ahead.
  constexpr int64_t kServiceSeconds = kDeviceMillis / 1000 + 3600;
  net_testing::LoopbackHttpServer service([](httplib::Server& s) {
    s.Get("/", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::to_string(kServiceSeconds), "text/plain");
    });
  });
  engine::World world;
  auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  device->boot_time_ms = 1;
  native::InstallDeviceInfoRetriever(world, device);
  auto http = std::make_shared<net::CurlHttpClient>();
  AppDateTimeSettings& settings = AppDateTimeSettings::Of(world);
  settings.device_clock = std::make_shared<core::ManualDeviceClock>(kDeviceMillis);
  settings.http_client = http;
  // A network-time host that never answers: the time service's answer is the one taken.
  settings.ntp.timeout_ms = 50;
  const std::string url = service.Url("/");
  // Changes the same object that settings refers to, and comes before Initialize so that the clock
  // starts with these servers. The host is from a range reserved for documentation.
  TrustedClockServers::Install(
      world, Variables({{"DUELPITCH_NTP_SERVERS", "192.0.2.1"}, {"DUELPITCH_TIME_SERVICE_URL", url}}));
  services::AppDateTime::Initialize(world);
  // Each round lets the HTTP client work and then runs a frame, so the transfer and the world both
  // move on. The limit of 400 rounds turns a missing answer into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 400 && !services::AppDateTime::Validated(world); ++i) {
    http->PollFor(10);
    world.RunFrame(0.1f);
  }
  ASSERT_TRUE(services::AppDateTime::Validated(world));
  // Exact equality can be asked because the test never advances the manual device clock.
  EXPECT_EQ(services::AppDateTime::UtcNow(world),
            std::chrono::system_clock::time_point(std::chrono::seconds(kServiceSeconds)));
  EXPECT_EQ(services::AppDateTime::Instance(world)->ValidatedBy(), url);
}

}  // namespace
}  // namespace startup
