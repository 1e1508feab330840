#pragma once

// Analytics is the maker's analytics module as the other modules reach it:
// an initialise-once switch, the install facts of the analytics service
// (advertising id, activation date, first-install id, first session, session
// count) and events delivered to registered sinks. Before Initialize every
// fact answers its neutral value and events are dropped. Initialize also
// starts the consent helper. The facts are set per world by whoever talks to
// the analytics service (the composition root; tests directly). Per world;
// frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace services {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsLogger {
 public:
  virtual ~IAnalyticsLogger() = default;
  virtual void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) = 0;
};

struct AnalyticsFacts {
  std::string ad_id;
  std::string activation_date;
  std::string first_install_id;
  bool is_first_session = false;
  int32_t session_count = 0;
};

class Analytics {
 public:
  static void Initialize(engine::World& world);
  static bool Initialized(engine::World& world);
  // Delivers the event to every sink in registration order; dropped before Initialize.
  static void LogEvent(engine::World& world, const std::string& event_id, const AnalyticsParameters& parameters = {},
                       bool one_time = false);
  // One sink per class; nothing before Initialize.
  static void AddLogger(engine::World& world, std::shared_ptr<IAnalyticsLogger> sink);
  static void RemoveLogger(engine::World& world, const std::shared_ptr<IAnalyticsLogger>& sink);

  static std::string AdId(engine::World& world);
  static std::string ActivationDate(engine::World& world);
  static std::string FirstInstallId(engine::World& world);
  static bool IsFirstSession(engine::World& world);
  static int32_t SessionCount(engine::World& world);
  // The facts answered once initialised.
  static void SetFacts(engine::World& world, AnalyticsFacts facts);
};

}  // namespace services
