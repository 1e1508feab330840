/*
 * Turns a log call into one event and hands it to a sink, behind a process-wide facade. A
 * configuration gathers outputs, properties and a clock, and the logger created from it never
 * changes afterwards. The facade keeps the installed logger in an atomic pointer and the level
 * switch behind a mutex. These two are set separately, so changing the level through the facade
 * affects the installed logger only while both share one switch.
 */
#include "core/logging/logger.h"

#include <cxxabi.h>

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include "core/json/number_text.h"
#include "core/logging/custom_json_formatter.h"
#include "core/logging/message_template.h"
#include "core/logging/type_name.h"

namespace core {
namespace {

// Built on first use, so the facade also works when called from another file's static initialiser.
std::mutex& FacadeMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<LoggingLevelSwitch>& FacadeSwitch() {
  static std::shared_ptr<LoggingLevelSwitch> level_switch =
      std::make_shared<LoggingLevelSwitch>(LogEventLevel::Warning);
  return level_switch;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // With a null buffer the result comes from malloc and belongs to the caller, hence the free
  // below. On failure it is null, the raw type name is used, and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

nlohmann::ordered_json ToLogValue(std::chrono::system_clock::time_point value) { return FormatRoundTripTime(value); }

nlohmann::ordered_json ToLogValue(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // Plain widening of 0.1f would give 0.10000000149011612. Going through its shortest text, "0.1",
  // gives the double that prints as 0.1.
  const std::string text = NumberText(value);
  double widened = value;
  std::from_chars(text.data(), text.data() + text.size(), widened);  // culture-invariant, unlike strtod
  return widened;
}

std::string ExceptionText(const std::exception& exception) {
  // typeid on a reference to a polymorphic type yields the dynamic type, so a std::runtime_error
  // passed as std::exception is named as std::runtime_error.
  return TypeName(typeid(exception)) + ": " + exception.what();
}

// A null sink becomes a NullLogSink, so WriteBound can emit without a test. The level switch has
// no such default and must not be null, because IsEnabled dereferences it.
StructuredLogger::StructuredLogger(std::shared_ptr<LoggingLevelSwitch> level_switch, std::shared_ptr<ILogSink> sink,
                                   std::vector<LogProperty> fixed_properties, Clock clock)
    : level_switch_(std::move(level_switch)),
      sink_(sink ? std::move(sink) : std::make_shared<NullLogSink>()),
      fixed_properties_(std::move(fixed_properties)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {}

// Runs after the level test in Write and moves out of `values`. The order of steps sets
// precedence: holes come first, then the bound enricher, then the ambient context, and fixed
// properties fill only names still absent.
void StructuredLogger::WriteBound(LogEventLevel level, const std::exception* exception,
                                  const ILogEventEnricher* enricher, std::string_view message_template,
                                  nlohmann::ordered_json* values, size_t count) {
  LogEvent event;
  event.timestamp = clock_();
  event.level = level;
  event.message_template = std::string(message_template);
  if (exception != nullptr) event.exception = ExceptionText(*exception);
  size_t next = 0;
  // For "{a} {b} {a} {c}" with five values, a and b take the first two, the second {a} consumes
  // nothing, c takes the third, and the last two are dropped.
  ForEachToken(event.message_template, [&](const TemplateToken& token) {
    // A repeated hole shows the value bound to its first occurrence.
    if (!token.is_property || next == count || event.FindProperty(token.name) != nullptr) return;
    event.properties.push_back({std::string(token.name), std::move(values[next++])});
  });
  if (enricher != nullptr) enricher->Enrich(event);
  LogContext::Enrich(event);
  for (const auto& property : fixed_properties_) event.AddPropertyIfAbsent(property.name, property.value);
  sink_->Emit(event);
}

LoggerConfiguration::LoggerConfiguration(std::shared_ptr<LoggingLevelSwitch> level_switch)
    : level_switch_(std::move(level_switch)), sinks_{std::make_shared<ConsoleLogSink>()} {}

LoggerConfiguration& LoggerConfiguration::WithProperty(std::string name, nlohmann::ordered_json value) {
  properties_.push_back({std::move(name), std::move(value)});
  return *this;
}

// A null sink leaves no output at all, and CreateLogger then builds a logger that discards its
// events.
LoggerConfiguration& LoggerConfiguration::WriteTo(std::shared_ptr<ILogSink> sink) {
  sinks_.clear();
  return AlsoWriteTo(std::move(sink));
}

LoggerConfiguration& LoggerConfiguration::AlsoWriteTo(std::shared_ptr<ILogSink> sink) {
  if (sink) sinks_.push_back(std::move(sink));
  return *this;
}

LoggerConfiguration& LoggerConfiguration::WithClock(StructuredLogger::Clock clock) {
  clock_ = std::move(clock);
  return *this;
}

// Const and copying, so one configuration can create several loggers, which then share the same
// sinks and switch.
std::shared_ptr<StructuredLogger> LoggerConfiguration::CreateLogger() const {
  std::shared_ptr<ILogSink> sink;
  if (sinks_.size() == 1) {
    sink = sinks_.front();
  } else if (sinks_.size() > 1) {
    sink = std::make_shared<AggregateLogSink>(sinks_);
  }
  return std::make_shared<StructuredLogger>(level_switch_, std::move(sink), properties_, clock_);
}

std::shared_ptr<LoggingLevelSwitch> LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel level) {
  return std::make_shared<LoggingLevelSwitch>(level);
}

LoggerConfiguration LoggerFactory::CreateLoggerConfiguration(std::shared_ptr<LoggingLevelSwitch> level_switch) {
  return LoggerConfiguration(std::move(level_switch));
}

std::shared_ptr<StructuredLogger> LoggerFactory::CreateLogger(std::shared_ptr<LoggingLevelSwitch> level_switch) {
  return CreateLoggerConfiguration(std::move(level_switch)).CreateLogger();
}

std::shared_ptr<LoggingLevelSwitch> Logger::LoggingLevelSwitch() {
  const std::lock_guard lock(FacadeMutex());
  return FacadeSwitch();
}

// The switch must not be null, because LogLevel and SetLogLevel dereference it. A logger already
// installed keeps the switch it was built with.
void Logger::SetLoggingLevelSwitch(std::shared_ptr<core::LoggingLevelSwitch> level_switch) {
  assert(level_switch != nullptr);
  const std::lock_guard lock(FacadeMutex());
  FacadeSwitch() = std::move(level_switch);
}

LogEventLevel Logger::LogLevel() { return LoggingLevelSwitch()->MinimumLevel(); }

void Logger::SetLogLevel(LogEventLevel level) { LoggingLevelSwitch()->SetMinimumLevel(level); }

void Logger::Install(std::shared_ptr<StructuredLogger> logger) {
  // Release pairs with the acquire loads, so a thread that sees the new pointer also sees a fully
  // built logger.
  installed_.store(std::move(logger), std::memory_order_release);
}

std::shared_ptr<StructuredLogger> Logger::Installed() { return installed_.load(std::memory_order_acquire); }

// Captures the logger installed at this moment; a later Install does not redirect the instance.
LoggerInstance Logger::ForContext(std::shared_ptr<const ILogEventEnricher> enricher) {
  return LoggerInstance(Installed(), std::move(enricher));
}

}  // namespace core
