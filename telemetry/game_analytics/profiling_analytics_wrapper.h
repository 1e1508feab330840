#pragma once

// IProfilingAnalytics reports a named duration; ProfilingAnalyticsWrapper
// sends it as "Profiling" {"Context", "Duration"} and then as "Profiling-"
// followed by the name with {"Duration"}, each event with a map of its own.
// Stateless; frame-loop only.

#include <string>

#include "telemetry/game_analytics/analytics_base.h"

namespace telemetry {

class IProfilingAnalytics {
 public:
  virtual ~IProfilingAnalytics() = default;
  // `duration` in seconds.
  virtual void SendProfilingEvent(const std::string& name, float duration) = 0;
};

class ProfilingAnalyticsWrapper final : public AnalyticsBase, public IProfilingAnalytics {
 public:
  explicit ProfilingAnalyticsWrapper(engine::World& world) : AnalyticsBase(world) {}

  void SendProfilingEvent(const std::string& name, float duration) override;
};

}  // namespace telemetry
