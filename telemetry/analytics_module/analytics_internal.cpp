/*
 * Builds a world's list of sinks and delivers events through it. The constructor makes the
 * native-SDK sink over MakeBinding and adds it, then runs the settings' entries through
 * AnalyticsLoggerRegistry::Find and AddLogger. The factories live in per-world state that is read
 * during construction, so Register and SetBindingFactory must come before it to have an effect on
 * the list. AddLogger and RemoveLogger change loggers_ and loggers_types_ together, which is what
 * keeps one sink per type.
 */
#include "telemetry/analytics_module/analytics_internal.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <typeinfo>

#include "platform/engine/world.h"
#include "telemetry/analytics_module/analytics_helper.h"
#include "telemetry/analytics_module/console_analytics_logger.h"
#include "telemetry/analytics_module/sedrin_analytics_logger.h"

namespace telemetry {

namespace {

constexpr const char* kMonitorId = "Analytics";

struct RegistryState {
  // Filled by the member initialiser, so both built-in names are present before the first Register
  // or Find on a world.
  std::map<std::string, AnalyticsLoggerRegistry::Factory> factories{
      {ConsoleAnalyticsLogger::kTypeName,
       [](engine::World& world) { return std::make_shared<ConsoleAnalyticsLogger>(world); }},
      {SedrinAnalyticsLogger::kTypeName,
       [](engine::World& world) {
         return std::make_shared<SedrinAnalyticsLogger>(world, AnalyticsInternal::MakeBinding(world));
       }},
  };
};

struct BindingState {
  AnalyticsInternal::BindingFactory factory;
};

}  // namespace

// typeid on a reference to a polymorphic class gives the object's dynamic type. __cxa_demangle
// returns a malloc'ed buffer, hence std::free, or null on failure; then the mangled name is
// returned and freeing null does nothing.
std::string LoggerTypeName(const IAnalyticsLogger& logger) {
  const char* mangled = typeid(logger).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

// Registering a name again replaces its factory, the built-in ones included.
void AnalyticsLoggerRegistry::Register(engine::World& world, const std::string& name, Factory factory) {
  world.PerWorld<RegistryState>().factories[name] = std::move(factory);
}

const AnalyticsLoggerRegistry::Factory* AnalyticsLoggerRegistry::Find(engine::World& world, const std::string& name) {
  const auto& factories = world.PerWorld<RegistryState>().factories;
  const auto found = factories.find(name);
  // The pointer leads into a map node, which stays in place while other names are registered.
  return found == factories.end() ? nullptr : &found->second;
}

std::unique_ptr<ISedrinBinding> AnalyticsInternal::MakeBinding(engine::World& world) {
  if (const auto& factory = world.PerWorld<BindingState>().factory) return factory(world);
  if (world.GetApplication().Platform() == engine::RuntimePlatform::kAndroid) {
    return std::make_unique<SedrinAndroidLogger>(world);
  }
  return std::make_unique<SedrinConsoleLogger>(world);
}

void AnalyticsInternal::SetBindingFactory(engine::World& world, BindingFactory factory) {
  world.PerWorld<BindingState>().factory = std::move(factory);
}

AnalyticsInternal::AnalyticsInternal(engine::World& world, const std::vector<AnalyticsLoggerEntry>& entries)
    : world_(world), sedrin_(std::make_shared<SedrinAnalyticsLogger>(world, MakeBinding(world))) {
  AddLogger(sedrin_);
  SetupLoggers(entries);
}

void AnalyticsInternal::SetupLoggers(const std::vector<AnalyticsLoggerEntry>& entries) {
  for (const AnalyticsLoggerEntry& entry : entries) {
    if (!entry.Enable) continue;
    const AnalyticsLoggerRegistry::Factory* factory = AnalyticsLoggerRegistry::Find(world_, entry.Logger);
    if (!factory) {
      AnalyticsHelper::LogWarning(world_, "Logger type not found for " + entry.Logger);
      continue;
    }
    std::shared_ptr<IAnalyticsLogger> logger;
    try {
      logger = (*factory)(world_);
    } catch (const std::exception& error) {
      AnalyticsHelper::LogError(world_, "Error while instantiating logger " + entry.Logger);
      MonitorOf().LogEvent("faildToInstantiate", {{"logger", entry.Logger}});
      continue;
    }
    if (!logger) {
      AnalyticsHelper::LogWarning(world_, "Could not create logger instance from " + entry.Logger);
      continue;
    }
    // Catches every ISedrin class, where the type check in AddLogger would let through one other
    // than SedrinAnalyticsLogger. An enabled "SedrinAnalyticsLogger" entry is therefore built,
    // with a binding of its own, and then dropped here.
    if (dynamic_cast<ISedrin*>(logger.get())) {
      AnalyticsHelper::LogWarning(
          world_, "Cannot not use multiple Sedrin implementations. Will not add logger " + entry.Logger);
      continue;
    }
    AddLogger(std::move(logger));
  }
}

void AnalyticsInternal::Initialize(const std::string& api_key, bool is_debug_build) {
  if (!sedrin_) {
    AnalyticsHelper::LogError(world_, "Sedrin instance is null");
    return;
  }
  if (sedrin_->Initialized()) {
    AnalyticsHelper::Log(world_, "Sedrin SDK already initialized");
    return;
  }
  sedrin_->Initialize(api_key, is_debug_build);
}

void AnalyticsInternal::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) {
  // A copy: a sink may add or remove sinks while it is called.
  auto loggers = calling_.Take();
  loggers->assign(loggers_.begin(), loggers_.end());
  for (const auto& logger : *loggers) {
    try {
      logger->LogEvent(event_id, parameters, one_time);
    } catch (const std::exception&) {
      // Only the type and the event: the parameters may carry player data.
      world_.GetConsole().LogError("Analytics sink " + LoggerTypeName(*logger) + " failed on event " + event_id);
    }
  }
}

void AnalyticsInternal::AddLogger(std::shared_ptr<IAnalyticsLogger> logger) {
  if (!logger) return;
  const IAnalyticsLogger& added = *logger;
  // insert tests and records the type in one step: its bool is false when the type is already
  // held, and the list then stays as it was.
  if (!loggers_types_.insert(std::type_index(typeid(added))).second) {
    AnalyticsHelper::LogWarning(world_, "Cannot add duplicate logger: " + LoggerTypeName(added));
    return;
  }
  AnalyticsHelper::Log(world_, "Logger " + LoggerTypeName(added) + " added.");
  loggers_.push_back(std::move(logger));
}

void AnalyticsInternal::RemoveLogger(const std::shared_ptr<IAnalyticsLogger>& logger) {
  if (!logger) return;
  // Matches the instance, not the type: a different object of a registered type removes nothing
  // and leaves that type taken.
  const auto held = std::find(loggers_.begin(), loggers_.end(), logger);
  if (held == loggers_.end()) return;
  const IAnalyticsLogger& removed = *logger;
  loggers_types_.erase(std::type_index(typeid(removed)));
  AnalyticsHelper::Log(world_, "Logger " + LoggerTypeName(removed) + " removed.");
  // Erased last, because the argument may be a reference into loggers_ and the list may hold the
  // last owner; the type and name are read from the sink before that.
  loggers_.erase(held);
}

void AnalyticsInternal::RemoveAllLoggers() {
  // Walks a copy because RemoveLogger shrinks loggers_ on each call.
  const std::vector<std::shared_ptr<IAnalyticsLogger>> loggers = loggers_;
  for (const auto& logger : loggers) RemoveLogger(logger);
}

Monitor& AnalyticsInternal::MonitorOf() {
  if (!monitor_) monitor_.emplace(world_, kMonitorId);
  return *monitor_;
}

}  // namespace telemetry
