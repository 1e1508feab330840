/*
 * Turns connection and route outcomes into named events and hands each to SendEvent. Two helpers
 * give the error events their common form and replace absent details with fixed texts, so their
 * keys are present in every such event. The ping events instead fill a list taken from
 * ping_parameters_, with the locale ahead of the regions.
 */
#include "platform/veskel/veskel_types.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Connection and route error events: the metagame connection's life, the blocking start-up outcomes, failed and
// aborted route requests, room pings and the back-key quit.

namespace telemetry {

// Absent texts become empty ones, so a null route still sends a Route key. The player id is read
// at the time of the call.
void AnalyticsWrapper::SendRouteError(const char* event_name, const std::optional<std::string>& route,
                                      const std::optional<std::string>& error, const std::optional<std::string>& code) {
  AnalyticsObjectParameters parameters;
  SetParameter(parameters, "Route", route.value_or(""));
  SetParameter(parameters, "Error", error.value_or(""));
  SetParameter(parameters, "Code", code.value_or(""));
  SetParameter(parameters, "PlayerId", CurrentPlayerId());
  SendEvent(event_name, parameters);
}

// A null error is allowed and sends the text "NULL" for both Error and Description. The pointer is
// not kept after the texts have been read.
void AnalyticsWrapper::SendConnectionError(const char* event_name, const veskel::NetworkError* error) {
  SendEvent(event_name, {{"Locale", RegionId()},
                         {"Error", error ? error->Error : "NULL"},
                         {"Description", error ? error->Description : "NULL"}});
}

void AnalyticsWrapper::RouteError(const std::optional<std::string>& route, const std::optional<std::string>& error,
                                  const std::optional<std::string>& code) {
  SendRouteError("MetagameRouteError", route, error, code);
}

void AnalyticsWrapper::RouteUnrecoverableError(const std::optional<std::string>& route,
                                               const std::optional<std::string>& error,
                                               const std::optional<std::string>& code) {
  SendRouteError("MetagameUnrecoverableRouteError", route, error, code);
}

void AnalyticsWrapper::DisconnectedFromMetagame(const veskel::NetworkError* error) {
  SendConnectionError("DisconnectedFromMetagame", error);
}

void AnalyticsWrapper::FailedToConnectToMetagame(const veskel::NetworkError* error) {
  SendConnectionError("FailedToConnectToMetagame", error);
}

void AnalyticsWrapper::KickedFromMetagame() { SendEvent("KickedFromMetagame", {{"Locale", RegionId()}}); }

// Sent without parameters, as are the ban and authorization events; the other start-up outcomes
// add the locale.
void AnalyticsWrapper::FailedToLoadAssetBundle() { SendEvent("FailedToLoadAssetBundle", {}); }

void AnalyticsWrapper::MaintenanceBreak() { SendEvent("MaintenanceBreak", {{"Locale", RegionId()}}); }

void AnalyticsWrapper::Banned() { SendEvent("Banned", {}); }

void AnalyticsWrapper::Unauthorized() { SendEvent("Unauthorized", {}); }

void AnalyticsWrapper::ConnectedToMetagame() { SendEvent("ConnectedToMetagame", {{"Locale", RegionId()}}); }

void AnalyticsWrapper::AttemptToConnectToMetagame() {
  SendEvent("AttemptToConnectToMetagame", {{"Locale", RegionId()}});
}

void AnalyticsWrapper::PingsByRegion(const metagame::RegionPings& pings) {
  // Built once, on the first call, and reused for later ones.
  static const std::string kEvent = "PingsByRegion";
  auto parameters = ping_parameters_.Take();
  // Appended without a search for an existing key, which relies on Take() handing out an empty
  // list.
  parameters->emplace_back("Locale", RegionId());
  // SetParameter replaces a key that is already there, so a region called "Locale" with ping 7.0
  // overwrites the locale with 7. An empty map sends the locale alone.
  for (const auto& [region, ping] : pings) SetParameter(*parameters, region, ping);
  SendEvent(kEvent, *parameters);
}

// Uses the same list source as PingsByRegion but has no pings to add.
void AnalyticsWrapper::FailedToPingRooms() {
  static const std::string kEvent = "FailedToPingRooms";
  auto parameters = ping_parameters_.Take();
  parameters->emplace_back("Locale", RegionId());
  SendEvent(kEvent, *parameters);
}

void AnalyticsWrapper::ServerError(const std::string& error_code) {
  SendEvent("ServerError", {{"ErrorCode", error_code}});
}

void AnalyticsWrapper::SendBackButtonQuit() { SendEvent("BackButtonQuit", {}); }

}  // namespace telemetry
