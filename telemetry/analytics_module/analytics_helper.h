#pragma once

// AnalyticsHelper is the analytics module's diagnostic hook: the module
// hands it short texts (a sink added, a sink type not found, an event
// dropped). A shipped build writes them nowhere; a development set-up or a
// test installs a writer for the world. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/console.h"

namespace engine {
class World;
}

namespace telemetry {

class AnalyticsHelper {
 public:
  using Writer = std::function<void(engine::LogType, const std::string&)>;

  // An empty writer writes nowhere (the default).
  static void SetWriter(engine::World& world, Writer writer);

  static void Log(engine::World& world, const std::string& message);
  static void LogWarning(engine::World& world, const std::string& message);
  static void LogError(engine::World& world, const std::string& message);
};

}  // namespace telemetry
