#pragma once

// The structured logger: the one diagnostic path of the client and the match
// server. An event is a level, a message template with named holes in braces,
// the values bound to those holes in order (each becomes a property named
// after its hole), an optional exception, and the properties of enrichers.
// Every event at or above the level switch's minimum is written by the sink
// as one JSON line (see custom_json_formatter.h); an event below it costs the
// level test only: its values are not converted and nothing is allocated.
// Thread-safe: events may be written from any thread.
//
// Use:
//   Logger::LogWarning("ReceivedReadyForMatch for player {playerId}, Started = {started}", player_id, true);
//   Logger::LogError(exception, "Config {name} failed to parse", name);
//   Logger::LogInfo("Took {Seconds:0.0} s", 3.14159);  // "@r":["3.1"], "Seconds":3.14159
//   LoggerInstance match_log = Logger::ForContext(std::make_shared<MatchServerEnricher>(id, players));
//   match_log.LogWarning("Player {playerId} left", player_id);
//
// Values: anything nlohmann::ordered_json is built from (numbers, bool, text,
// containers, Json itself), std::string_view, std::optional (none is null) and
// dates (written as round-trip time text). Give other types as their text.
// A value without a hole is dropped; a hole without a value is no property.
//
// Start-up (once, before anything logs; until then nothing is written):
//   auto level_switch = LoggerFactory::CreateLoggingLevelSwitch(Defines::logEventLevel);
//   Logger::SetLoggingLevelSwitch(level_switch);
//   Logger::Install(LoggerFactory::CreateLogger(level_switch));
// Tests install a logger over a RecordingLogSink with a fixed clock instead.

#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/log_enrichers.h"
#include "core/logging/log_event.h"
#include "core/logging/log_sink.h"

namespace core {

// The minimum level that passes. Changing it takes effect for the next event.
class LoggingLevelSwitch {
 public:
  explicit LoggingLevelSwitch(LogEventLevel minimum_level) : minimum_level_(minimum_level) {}
  LogEventLevel MinimumLevel() const { return minimum_level_.load(std::memory_order_relaxed); }
  void SetMinimumLevel(LogEventLevel level) { minimum_level_.store(level, std::memory_order_relaxed); }

 private:
  std::atomic<LogEventLevel> minimum_level_;
};

// A property value of a bound hole.
template <typename T>
nlohmann::ordered_json ToLogValue(const T& value) {
  return nlohmann::ordered_json(value);
}
inline nlohmann::ordered_json ToLogValue(std::string_view value) { return std::string(value); }
// A float as the double of its own shortest digits, so 0.1f prints 0.1.
nlohmann::ordered_json ToLogValue(float value);
nlohmann::ordered_json ToLogValue(std::chrono::system_clock::time_point value);
template <typename T>
nlohmann::ordered_json ToLogValue(const std::optional<T>& value) {
  return value ? ToLogValue(*value) : nlohmann::ordered_json();
}

// "<type>: <what()>", the text of "@x".
std::string ExceptionText(const std::exception& exception);

// One pipeline: level test, event building, fixed properties, one sink.
class StructuredLogger {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // `fixed_properties` are added to every event when absent (after the holes
  // and the context enricher). An empty clock reads the system clock.
  StructuredLogger(std::shared_ptr<LoggingLevelSwitch> level_switch, std::shared_ptr<ILogSink> sink,
                   std::vector<LogProperty> fixed_properties = {}, Clock clock = {});

  bool IsEnabled(LogEventLevel level) const { return level >= level_switch_->MinimumLevel(); }

  // Writes one event when `level` passes; `exception` and `enricher` may be null.
  template <typename... Args>
  void Write(LogEventLevel level, const std::exception* exception, const ILogEventEnricher* enricher,
             std::string_view message_template, const Args&... values) {
    if (!IsEnabled(level)) return;
    std::array<nlohmann::ordered_json, sizeof...(Args)> bound{ToLogValue(values)...};
    WriteBound(level, exception, enricher, message_template, bound.data(), bound.size());
  }

  const std::shared_ptr<LoggingLevelSwitch>& LevelSwitch() const { return level_switch_; }

 private:
  void WriteBound(LogEventLevel level, const std::exception* exception, const ILogEventEnricher* enricher,
                  std::string_view message_template, nlohmann::ordered_json* values, size_t count);

  // Fixed after construction.
  const std::shared_ptr<LoggingLevelSwitch> level_switch_;
  const std::shared_ptr<ILogSink> sink_;
  const std::vector<LogProperty> fixed_properties_;
  const Clock clock_;
};

// What a StructuredLogger is built from: the switch, console output by default.
class LoggerConfiguration {
 public:
  explicit LoggerConfiguration(std::shared_ptr<LoggingLevelSwitch> level_switch);
  // A property on every event, when the event has none of that name.
  LoggerConfiguration& WithProperty(std::string name, nlohmann::ordered_json value);
  // Replaces every output with `sink`.
  LoggerConfiguration& WriteTo(std::shared_ptr<ILogSink> sink);
  // Adds `sink` after the outputs so far.
  LoggerConfiguration& AlsoWriteTo(std::shared_ptr<ILogSink> sink);
  LoggerConfiguration& WithClock(StructuredLogger::Clock clock);
  std::shared_ptr<StructuredLogger> CreateLogger() const;

 private:
  std::shared_ptr<LoggingLevelSwitch> level_switch_;
  std::vector<std::shared_ptr<ILogSink>> sinks_;
  std::vector<LogProperty> properties_;
  StructuredLogger::Clock clock_;
};

class LoggerFactory {
 public:
  static std::shared_ptr<LoggingLevelSwitch> CreateLoggingLevelSwitch(LogEventLevel level);
  // Follows the switch; writes every passing event to standard output.
  static LoggerConfiguration CreateLoggerConfiguration(std::shared_ptr<LoggingLevelSwitch> level_switch);
  static std::shared_ptr<StructuredLogger> CreateLogger(std::shared_ptr<LoggingLevelSwitch> level_switch);
};

// The twelve logging operations, for the facade (static) and for instances.
// Each writes one event of its level; values bind to the holes in order.
#define DP_LOG_OPERATION(storage, qualifier, Name, level)                                                      \
  template <typename... Args>                                                                                  \
  storage void Name(std::string_view message_template, const Args&... values) qualifier {                      \
    Emit(level, nullptr, message_template, values...);                                                         \
  }                                                                                                            \
  template <typename... Args>                                                                                  \
  storage void Name(const std::exception& exception, std::string_view message_template, const Args&... values) \
      qualifier {                                                                                              \
    Emit(level, &exception, message_template, values...);                                                      \
  }
#define DP_LOG_OPERATIONS(storage, qualifier)                               \
  DP_LOG_OPERATION(storage, qualifier, LogVerbose, LogEventLevel::Verbose)  \
  DP_LOG_OPERATION(storage, qualifier, LogDebug, LogEventLevel::Debug)      \
  DP_LOG_OPERATION(storage, qualifier, LogInfo, LogEventLevel::Information) \
  DP_LOG_OPERATION(storage, qualifier, LogWarning, LogEventLevel::Warning)  \
  DP_LOG_OPERATION(storage, qualifier, LogError, LogEventLevel::Error)      \
  DP_LOG_OPERATION(storage, qualifier, LogFatal, LogEventLevel::Fatal)

// A logger bound to an enricher, made by Logger::ForContext. An instance over
// no logger writes nothing. Copyable; shares its logger and enricher.
class LoggerInstance {
 public:
  LoggerInstance(std::shared_ptr<StructuredLogger> logger, std::shared_ptr<const ILogEventEnricher> enricher)
      : logger_(std::move(logger)), enricher_(std::move(enricher)) {}

  bool IsEnabled(LogEventLevel level) const { return logger_ && logger_->IsEnabled(level); }

  // LogVerbose, LogDebug, LogInfo, LogWarning, LogError, LogFatal:
  //   (template, values...) and (exception, template, values...).
  DP_LOG_OPERATIONS(, const)

 private:
  template <typename... Args>
  void Emit(LogEventLevel level, const std::exception* exception, std::string_view message_template,
            const Args&... values) const {
    if (logger_) logger_->Write(level, exception, enricher_.get(), message_template, values...);
  }

  std::shared_ptr<StructuredLogger> logger_;
  std::shared_ptr<const ILogEventEnricher> enricher_;
};

// The process-wide facade.
class Logger {
 public:
  // The level switch (a Warning switch until one is set).
  static std::shared_ptr<core::LoggingLevelSwitch> LoggingLevelSwitch();
  static void SetLoggingLevelSwitch(std::shared_ptr<core::LoggingLevelSwitch> level_switch);
  // The switch's minimum level.
  static LogEventLevel LogLevel();
  static void SetLogLevel(LogEventLevel level);

  // Makes `logger` the process-wide logger (null: silent again). A call that
  // is writing holds its own reference, so one racing with a later Install
  // never touches a freed logger; a replaced logger is released once the last
  // such call is done.
  static void Install(std::shared_ptr<StructuredLogger> logger);
  static std::shared_ptr<StructuredLogger> Installed();

  // Whether an event of `level` would be written now.
  static bool IsEnabled(LogEventLevel level) {
    const std::shared_ptr<StructuredLogger> logger = installed_.load(std::memory_order_acquire);
    return logger != nullptr && logger->IsEnabled(level);
  }

  // The process-wide logger with `enricher` bound to it.
  static LoggerInstance ForContext(std::shared_ptr<const ILogEventEnricher> enricher);

  // LogVerbose, LogDebug, LogInfo, LogWarning, LogError, LogFatal:
  //   (template, values...) and (exception, template, values...).
  DP_LOG_OPERATIONS(static, )

 private:
  template <typename... Args>
  static void Emit(LogEventLevel level, const std::exception* exception, std::string_view message_template,
                   const Args&... values) {
    const std::shared_ptr<StructuredLogger> logger = installed_.load(std::memory_order_acquire);
    if (logger != nullptr) logger->Write(level, exception, nullptr, message_template, values...);
  }

  static inline std::atomic<std::shared_ptr<StructuredLogger>> installed_;
};

#undef DP_LOG_OPERATIONS
#undef DP_LOG_OPERATION

}  // namespace core
