/*
 * Calls the connection, route and ping methods and compares the complete sequence of events they
 * send. The fixture empties the capture after building the wrapper, so a test sees what its own
 * calls produced, in call order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/veskel/veskel_types.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

class ConnectionEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // Take() drops whatever building the wrapper sent; without it such events would come first in
  // ExpectEvents.
  ConnectionEventsTest() : service(Build()) { Take(); }
  std::unique_ptr<AnalyticsWrapper> service;
};

TEST_F(ConnectionEventsTest, ConnectionLifeAndStartUpOutcomes) {
  const veskel::NetworkError error{"Timeout", "no answer in 10 s"};
  service->AttemptToConnectToMetagame();
  service->ConnectedToMetagame();
  service->DisconnectedFromMetagame(&error);
  // Covers the null error, which must give "NULL" twice, next to the filled one above.
  service->FailedToConnectToMetagame(nullptr);
  service->KickedFromMetagame();
  service->MaintenanceBreak();
  service->FailedToPingRooms();
  service->FailedToLoadAssetBundle();
  service->Banned();
  service->Unauthorized();
  service->ServerError("503");
  service->SendBackButtonQuit();
  // clang-format off
  ExpectEvents({
      {"AttemptToConnectToMetagame", {{"Locale", "FR"}}},
      {"ConnectedToMetagame", {{"Locale", "FR"}}},
      {"DisconnectedFromMetagame", {{"Locale", "FR"}, {"Error", "Timeout"}, {"Description", "no answer in 10 s"}}},
      {"FailedToConnectToMetagame", {{"Locale", "FR"}, {"Error", "NULL"}, {"Description", "NULL"}}},
      {"KickedFromMetagame", {{"Locale", "FR"}}},
      {"MaintenanceBreak", {{"Locale", "FR"}}},
      {"FailedToPingRooms", {{"Locale", "FR"}}},
      {"FailedToLoadAssetBundle", {}},
      {"Banned", {}},
      {"Unauthorized", {}},
      {"ServerError", {{"ErrorCode", "503"}}},
      {"BackButtonQuit", {}},
  });
  // clang-format on
}

TEST_F(ConnectionEventsTest, RouteErrorsTurnNullsIntoEmptyTexts) {
  service->RouteError("/player/login", "timeout", "408");
  // Null texts keep their keys and arrive empty, in contrast to the "NULL" of the connection
  // errors.
  service->RouteUnrecoverableError(std::nullopt, std::nullopt, std::nullopt);
  ExpectEvents({
      {"MetagameRouteError", {{"Route", "/player/login"}, {"Error", "timeout"}, {"Code", "408"}, {"PlayerId", "me"}}},
      {"MetagameUnrecoverableRouteError", {{"Route", ""}, {"Error", ""}, {"Code", ""}, {"PlayerId", "me"}}},
  });

  // This second wrapper has no player id to report, so PlayerId must go out as an empty text.
  AnalyticsWrapper without_player(env.world, metagame::Player({env.world.GetPreferences(), store}, "t", "k", "x"), {});
  // Clears what creating the second wrapper sent.
  Take();
  without_player.RouteError("/a", std::nullopt, "1");
  ExpectEvents({{"MetagameRouteError", {{"Route", "/a"}, {"Error", ""}, {"Code", "1"}, {"PlayerId", ""}}}});
}

TEST_F(ConnectionEventsTest, PingsFollowTheLocaleAndMayReplaceIt) {
  // No pings at all still sends the event, with the locale alone.
  service->PingsByRegion({});
  service->PingsByRegion({{"eu", 42.5}, {"us", 120.0}});
  // The region named "Locale" takes over the first slot: "FR" becomes "7", and asia follows it.
  // Whole numbers are written without decimals, as 200.0 becomes "200".
  service->PingsByRegion({{"Locale", 7.0}, {"asia", 200.0}});
  ExpectEvents({
      {"PingsByRegion", {{"Locale", "FR"}}},
      {"PingsByRegion", {{"Locale", "FR"}, {"eu", "42.5"}, {"us", "120"}}},
      {"PingsByRegion", {{"Locale", "7"}, {"asia", "200"}}},
  });
}

}  // namespace
}  // namespace telemetry
