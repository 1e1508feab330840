/*
 * Keeps one writer per world and passes all three severities through Write, which drops the text
 * when the writer is empty.
 */
#include "telemetry/analytics_module/analytics_helper.h"

#include "platform/engine/world.h"

namespace telemetry {

namespace {

struct HelperState {
  AnalyticsHelper::Writer writer;
};

void Write(engine::World& world, engine::LogType type, const std::string& message) {
  // The writer is looked up on each call, so SetWriter takes effect from the next text; callers
  // have built the message by then, whether or not it is written.
  const auto& writer = world.PerWorld<HelperState>().writer;
  if (writer) writer(type, message);
}

}  // namespace

void AnalyticsHelper::SetWriter(engine::World& world, Writer writer) {
  world.PerWorld<HelperState>().writer = std::move(writer);
}

void AnalyticsHelper::Log(engine::World& world, const std::string& message) {
  Write(world, engine::LogType::kLog, message);
}
void AnalyticsHelper::LogWarning(engine::World& world, const std::string& message) {
  Write(world, engine::LogType::kWarning, message);
}
void AnalyticsHelper::LogError(engine::World& world, const std::string& message) {
  Write(world, engine::LogType::kError, message);
}

}  // namespace telemetry
