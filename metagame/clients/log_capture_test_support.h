#pragma once

// Test support: the process logger writes into a recording sink from
// Warning up for the capture's life, then the logger is removed.

#include <memory>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"

namespace metagame::testing {

class LogCapture {
 public:
  LogCapture() {
    core::Logger::Install(
        core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
            .WriteTo(sink_)
            .CreateLogger());
  }
  ~LogCapture() { core::Logger::Install(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const { return sink_->Lines(); }
  // Every line joined, for "contains" and "never contains" checks.
  std::string All() const {
    std::string all;
    for (const std::string& line : sink_->Lines()) all += line + "\n";
    return all;
  }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

}  // namespace metagame::testing
