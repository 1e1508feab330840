#pragma once

// LogEvent is one structured log event as the sinks and the line formatter see
// it: time, level, the raw message template, the exception text when there is
// one, and the named properties in the order they were added (the template's
// holes first, then the enrichers'). Property values are JSON values, so the
// line writes them as they are: null, text, booleans, numbers, arrays, objects.

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Levels in rising order; the line writes the name ("Information", ...).
enum class LogEventLevel : int32_t { Verbose = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Fatal = 5 };

// "Verbose", "Debug", "Information", "Warning", "Error" or "Fatal".
std::string_view LevelName(LogEventLevel level);

struct LogProperty {
  std::string name;
  nlohmann::ordered_json value;
};

struct LogEvent {
  std::chrono::system_clock::time_point timestamp;
  LogEventLevel level = LogEventLevel::Information;
  std::string message_template;
  std::optional<std::string> exception;  // the exception's full text
  std::vector<LogProperty> properties;

  // nullptr when no property has that name.
  const nlohmann::ordered_json* FindProperty(std::string_view name) const;
  // Appends the property unless one of that name exists.
  void AddPropertyIfAbsent(std::string name, nlohmann::ordered_json value);
  // Replaces the value of the property of that name in place, or appends it.
  void AddOrUpdateProperty(std::string name, nlohmann::ordered_json value);
};

}  // namespace core
