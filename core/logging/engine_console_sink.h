#pragma once

// The logger's output to the game engine's console, for a process that wants
// its events in the engine's log rather than as JSON lines (the standard
// configuration does not use it). Each event is rendered as plain text by an
// OutputTemplateTextFormatter and written on the console channel of its
// level: Verbose, Debug and Information to the ordinary log, Warning to the
// warning log, Error and Fatal to the error log.
//
// Use:
//   LoggerConfiguration configuration = LoggerFactory::CreateLoggerConfiguration(level_switch);
//   EngineConsoleConfigurationExtensions::EngineConsole(configuration, world.GetConsole(), LogEventLevel::Warning);
//
// Output templates name the event's parts in braces, each with an optional
// ",alignment" and ":format":
//   {Timestamp}  the event's time in universal time; the format is a date
//                pattern in ICU letters ("HH:mm:ss"), by default
//                "yyyy-MM-dd HH:mm:ss.SSS xxx"
//   {Level}      the level's name; formats "u3", "w3" and "t3" give three
//                letters (INF, inf, Inf), "u" and "w" the name upper or lower case
//   {Message}    the message template with its holes filled; texts are quoted
//                unless the format holds "l"
//   {Exception}  the exception's text and a line break, nothing without one
//   {NewLine}    a line break
//   {Properties} the properties that the message does not show, as {Name=value, ...}
//   any other    the event's property of that name (nothing when absent)
// The format provider, when given, supplies the decimal and group separators
// and the negative sign of the numbers; without one they are culture-invariant.

#include <memory>
#include <mutex>
#include <string>

#include "core/logging/log_event.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/console.h"
#include "platform/engine/culture_info.h"

namespace core {

// Renders events as text from an output template. Stateless after construction and thread-safe.
class OutputTemplateTextFormatter {
 public:
  // A null `format_provider` renders numbers culture-invariant.
  explicit OutputTemplateTextFormatter(std::string output_template,
                                       std::shared_ptr<const engine::CultureInfo> format_provider = nullptr);
  // Appends the event's text to `output`.
  void Format(const LogEvent& event, std::string& output) const;

 private:
  const std::string output_template_;
  const std::shared_ptr<const engine::CultureInfo> format_provider_;
};

// Writes each event it receives to one engine console. The console is a
// frame-loop object: events from other threads are written under this
// sink's lock, so the sink suits processes that log off the frame loop only
// through it.
class EngineConsoleSink final : public ILogSink {
 public:
  // REQUIRES: `console` outlives the sink; `formatter` is not null.
  EngineConsoleSink(engine::Console& console, std::shared_ptr<const OutputTemplateTextFormatter> formatter)
      : console_(console), formatter_(std::move(formatter)) {}
  void Emit(const LogEvent& event) override;

  // The console channel of an event of `level`.
  static engine::LogType Channel(LogEventLevel level);

 private:
  engine::Console& console_;
  const std::shared_ptr<const OutputTemplateTextFormatter> formatter_;
  std::mutex mutex_;
};

// Passes on the events of at least the switch's level, or of a fixed minimum.
class RestrictedLogSink final : public ILogSink {
 public:
  RestrictedLogSink(std::shared_ptr<ILogSink> sink, std::shared_ptr<LoggingLevelSwitch> level_switch)
      : sink_(std::move(sink)), level_switch_(std::move(level_switch)) {}
  void Emit(const LogEvent& event) override {
    if (event.level >= level_switch_->MinimumLevel()) sink_->Emit(event);
  }

 private:
  const std::shared_ptr<ILogSink> sink_;
  const std::shared_ptr<LoggingLevelSwitch> level_switch_;
};

class EngineConsoleConfigurationExtensions {
 public:
  static constexpr const char* DefaultOutputTemplate =
      "[{Timestamp:HH:mm:ss} {Level:u3}] {Message}{NewLine}{Exception}";

  // Adds an EngineConsoleSink over `console` to the configuration's outputs,
  // rendering with `outputTemplate` and `formatProvider`. It receives the
  // events of at least `levelSwitch`'s level when a switch is given, else of
  // at least `restrictedToMinimumLevel`. REQUIRES: `console` outlives every
  // logger built from the configuration.
  static LoggerConfiguration& EngineConsole(LoggerConfiguration& sinkConfiguration, engine::Console& console,
                                            LogEventLevel restrictedToMinimumLevel = LogEventLevel::Verbose,
                                            std::string outputTemplate = DefaultOutputTemplate,
                                            std::shared_ptr<const engine::CultureInfo> formatProvider = nullptr,
                                            std::shared_ptr<LoggingLevelSwitch> levelSwitch = nullptr);
};

}  // namespace core
