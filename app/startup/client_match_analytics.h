#pragma once

// ClientMatchAnalytics hands the match's own analytics events to the client's
// analytics module and answers the session figures they carry: the session
// count the analytics SDK keeps and the real time the process has run. It
// lives on the match analytics sender's object, so the sender never outlives
// it. CreateMatchAnalyticsSender makes that object once per world (it survives
// scene changes); the sender sends "SessionStart" on its first frame, so it is
// made once the analytics module is initialised. Frame-loop only.

#include <optional>
#include <string>

#include "match/simulation/analytics_event_sender.h"
#include "platform/engine/component.h"

namespace engine {
class World;
}  // namespace engine

namespace startup {

class ClientMatchAnalytics final : public engine::Component,
                                   public simulation::IAnalyticsModule,
                                   public simulation::IAnalyticsSessionInfo {
 public:
  void SendEvent(const std::string& eventId, const std::optional<simulation::AnalyticsEventParameters>& parameters,
                 bool oneTime) override;
  int64_t SessionCount() const override;
  int64_t SessionElapsedMilliseconds() const override;
};

// The world's match analytics sender, made on the first call.
simulation::AnalyticsEventSender& CreateMatchAnalyticsSender(engine::World& world);

}  // namespace startup
