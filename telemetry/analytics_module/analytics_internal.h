#pragma once

// AnalyticsInternal is the analytics module's sink registry: an ordered list
// of sinks, at most one per concrete type, whose order is the order of
// delivery. The native-SDK sink (an ISedrin made over the world's binding)
// is registered first; the settings' enabled entries follow, each made by the
// factory registered under its name in AnalyticsLoggerRegistry (a name with
// no factory is skipped, a second ISedrin is skipped, a factory that throws
// sends "faildToInstantiate" with "logger" through the monitor "Analytics").
//
// Delivery is synchronous and in order; a sink that throws is reported on
// the world's console (its type and the event name) and the later sinks
// still receive the event. A sink may add or remove sinks while it is
// called; the change applies from the next event. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "telemetry/analytics_module/analytics_data.h"
#include "telemetry/analytics_module/analytics_logger.h"
#include "telemetry/analytics_module/kept_buffer.h"
#include "telemetry/analytics_module/monitor.h"

namespace engine {
class World;
}

namespace telemetry {

// The sink's concrete type as written in the code ("telemetry::ConsoleAnalyticsLogger").
std::string LoggerTypeName(const IAnalyticsLogger& logger);

// The sink types the settings asset may name, per world: "ConsoleAnalyticsLogger" and
// "SedrinAnalyticsLogger" from the start; other subsystems register theirs by name.
class AnalyticsLoggerRegistry {
 public:
  using Factory = std::function<std::shared_ptr<IAnalyticsLogger>(engine::World&)>;
  static void Register(engine::World& world, const std::string& name, Factory factory);
  // The factory of `name`, or null.
  static const Factory* Find(engine::World& world, const std::string& name);
};

class AnalyticsInternal {
 public:
  using BindingFactory = std::function<std::unique_ptr<ISedrinBinding>(engine::World&)>;
  // The world's binding: SedrinAndroidLogger on Android, SedrinConsoleLogger elsewhere, unless set.
  static std::unique_ptr<ISedrinBinding> MakeBinding(engine::World& world);
  // An empty factory restores the platform's choice.
  static void SetBindingFactory(engine::World& world, BindingFactory factory);

  AnalyticsInternal(engine::World& world, const std::vector<AnalyticsLoggerEntry>& entries);

  // Initialises the native-SDK sink when it is not yet; its failure propagates.
  void Initialize(const std::string& api_key, bool is_debug_build);
  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time);
  // Ignored when a sink of the same concrete type is registered; null is ignored.
  void AddLogger(std::shared_ptr<IAnalyticsLogger> logger);
  void RemoveLogger(const std::shared_ptr<IAnalyticsLogger>& logger);
  void RemoveAllLoggers();

  // The native-SDK sink (it keeps answering facts and header values when removed from delivery).
  ISedrin* Sedrin() const { return sedrin_.get(); }
  const std::vector<std::shared_ptr<IAnalyticsLogger>>& Loggers() const { return loggers_; }

 private:
  void SetupLoggers(const std::vector<AnalyticsLoggerEntry>& entries);
  Monitor& MonitorOf();

  // Fixed after construction.
  engine::World& world_;
  std::shared_ptr<ISedrin> sedrin_;
  // Frame-loop state.
  std::vector<std::shared_ptr<IAnalyticsLogger>> loggers_;
  // The sinks an event goes to, copied from loggers_ into kept storage.
  KeptBuffer<std::vector<std::shared_ptr<IAnalyticsLogger>>> calling_;
  std::set<std::type_index> loggers_types_;
  std::optional<Monitor> monitor_;
};

}  // namespace telemetry
