#pragma once

// Shared by the config tests: the fixture files of testdata/ and a recorder
// of what the process-wide logger writes while a test runs.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"

namespace metagame::testing {

inline std::string FixturePath(const std::string& name) { return std::string(DP_MODELS_TESTDATA) + "/" + name; }

inline std::string ReadFixtureText(const std::string& name) {
  std::ifstream in(FixturePath(name));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline core::Json ReadFixture(const std::string& name) { return core::Json::parse(ReadFixtureText(name)); }

// Installs a recording logger for its lifetime.
class LogRecorder {
 public:
  LogRecorder() {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
  }
  ~LogRecorder() { core::Logger::Install(nullptr); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<core::LogEvent> Events() const { return sink_->Events(); }
  std::vector<std::string> Lines() const { return sink_->Lines(); }

 private:
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

}  // namespace metagame::testing
