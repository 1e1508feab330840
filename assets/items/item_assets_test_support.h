#pragma once

// For tests: LogRecorder installs a logger over a recording sink for its
// lifetime and answers the message templates written, in order (all of
// them, or those at Error or Fatal).

#include <memory>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"

namespace assets::testing {

class LogRecorder {
 public:
  LogRecorder() {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
  }
  ~LogRecorder() { core::Logger::Install(nullptr); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<std::string> Templates() const {
    std::vector<std::string> out;
    for (const core::LogEvent& e : sink_->Events()) out.push_back(e.message_template);
    return out;
  }
  // The templates written at Error or Fatal, in order.
  std::vector<std::string> Faults() const {
    std::vector<std::string> out;
    for (const core::LogEvent& e : sink_->Events()) {
      if (e.level >= core::LogEventLevel::Error) out.push_back(e.message_template);
    }
    return out;
  }
  void Clear() { sink_->Clear(); }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

}  // namespace assets::testing
