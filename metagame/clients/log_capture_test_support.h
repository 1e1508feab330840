#pragma once

// Test support: the process logger writes into a recording sink from
// Warning (or a given level) up for the capture's life, then the logger is
// removed; the messages read back rendered.

#include <memory>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"

namespace metagame::testing {

class LogCapture {
 public:
  explicit LogCapture(core::LogEventLevel from = core::LogEventLevel::Warning) {
    core::Logger::Install(
        core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(from)).WriteTo(sink_).CreateLogger());
  }
  ~LogCapture() { core::Logger::Install(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Each event's message with its holes filled, one a line, for "contains" and "never contains" checks.
  std::string All() const {
    std::string all;
    for (const core::LogEvent& event : sink_->Events()) {
      std::string text = event.message_template;
      for (const core::LogProperty& property : event.properties) {
        const std::string hole = "{" + property.name + "}";
        const std::string value =
            property.value.is_string() ? property.value.get<std::string>() : property.value.dump();
        if (const size_t at = text.find(hole); at != std::string::npos) text.replace(at, hole.size(), value);
      }
      all += text + "\n";
    }
    return all;
  }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

}  // namespace metagame::testing
