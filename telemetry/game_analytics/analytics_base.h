#pragma once

// AnalyticsBase is the common ground of the game analytics services: it
// hands an event to the world's analytics module (Analytics::LogEvent, never
// one-time) and an attribution token to the attribution module. It keeps no
// state of its own. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "telemetry/analytics_module/analytics_value.h"

namespace telemetry {

// The attribution module's LogEvent (event token); empty: no attribution module.
using AdjustLogEvent = std::function<void(const std::string& event_token)>;

class AnalyticsBase {
 public:
  virtual ~AnalyticsBase() = default;

 protected:
  explicit AnalyticsBase(engine::World& world, AdjustLogEvent adjust_log_event = {})
      : world_(world), adjust_log_event_(std::move(adjust_log_event)) {}

  void SendEvent(const std::string& event_name, const AnalyticsObjectParameters& parameters);
  void SendAdjustEvent(const std::string& event_token);

  engine::World& GetWorld() const { return world_; }

 private:
  // Fixed after construction.
  engine::World& world_;
  const AdjustLogEvent adjust_log_event_;
};

}  // namespace telemetry
