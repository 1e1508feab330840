/*
 * Connects the match simulation's analytics interfaces to the telemetry module. One stateless
 * component serves as both event outlet and source of session figures, and a factory joins it to
 * the sender.
 */
#include "app/startup/client_match_analytics.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_module/analytics.h"

namespace startup {

void ClientMatchAnalytics::SendEvent(const std::string& eventId,
                                     const std::optional<simulation::AnalyticsEventParameters>& parameters,
                                     bool oneTime) {
  telemetry::Analytics::SendEvent(GetWorld(), eventId, parameters.value_or(telemetry::AnalyticsParameters{}), oneTime);
}

int64_t ClientMatchAnalytics::SessionCount() const { return telemetry::Analytics::SessionCount(GetWorld()); }

int64_t ClientMatchAnalytics::SessionElapsedMilliseconds() const {
  // Rounds to the nearest millisecond: 2.0006 s gives 2001, where a plain cast would give 2000.
  return std::llround(GetWorld().GetTime().UnscaledTimeAsDouble() * 1000.0);
}

simulation::AnalyticsEventSender& CreateMatchAnalyticsSender(engine::World& world) {
  // A repeated call must not add a second sender, so the world's existing one is returned
  // untouched.
  if (simulation::AnalyticsEventSender* existing = simulation::AnalyticsEventSender::Instance(world)) return *existing;
  engine::GameObject* object = world.CreateGameObject("AnalyticsEventSender");
  auto* bridge = object->AddComponent<ClientMatchAnalytics>();
  auto* sender = object->AddComponent<simulation::AnalyticsEventSender>();
  sender->SetModule(bridge);
  sender->SetSessionInfo(bridge);
  return *sender;
}

}  // namespace startup
