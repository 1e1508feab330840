/*
 * Names the log levels and looks up, adds or replaces an event's properties, which stay in a plain
 * vector so that their order is kept and each lookup is a linear search.
 */
#include "core/logging/log_event.h"

#include <algorithm>

namespace core {

std::string_view LevelName(LogEventLevel level) {
  switch (level) {
    case LogEventLevel::Verbose:
      return "Verbose";
    case LogEventLevel::Debug:
      return "Debug";
    case LogEventLevel::Information:
      return "Information";
    case LogEventLevel::Warning:
      return "Warning";
    case LogEventLevel::Error:
      return "Error";
    case LogEventLevel::Fatal:
      return "Fatal";
  }
  // Reached just for a value outside the enumeration.
  return "Information";
}

// The pointer refers into the vector, so adding a property may invalidate it.
const nlohmann::ordered_json* LogEvent::FindProperty(std::string_view name) const {
  const auto found = std::find_if(properties.begin(), properties.end(), [&](const auto& p) { return p.name == name; });
  return found == properties.end() ? nullptr : &found->value;
}

void LogEvent::AddPropertyIfAbsent(std::string name, nlohmann::ordered_json value) {
  if (FindProperty(name) == nullptr) properties.push_back({std::move(name), std::move(value)});
}

void LogEvent::AddOrUpdateProperty(std::string name, nlohmann::ordered_json value) {
  // The first match is updated, the same one that FindProperty returns, and keeps its position.
  for (auto& property : properties) {
    if (property.name == name) {
      property.value = std::move(value);
      return;
    }
  }
  properties.push_back({std::move(name), std::move(value)});
}

}  // namespace core
