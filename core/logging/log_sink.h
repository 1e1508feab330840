#pragma once

// Outputs of the structured logger. A sink receives every event that passed
// the level test, already enriched, and may be called from any thread: each
// sink here writes one event at a time under its own lock, so lines never
// interleave.

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/logging/custom_json_formatter.h"
#include "core/logging/log_event.h"

namespace core {

class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Emit(const LogEvent& event) = 0;
};

// Drops every event.
class NullLogSink : public ILogSink {
 public:
  void Emit(const LogEvent&) override {}
};

// The default output: each event as one CustomJsonFormatter line on a stream
// (standard output unless told otherwise), flushed per line.
class ConsoleLogSink : public ILogSink {
 public:
  explicit ConsoleLogSink(std::FILE* stream = stdout) : stream_(stream) {}
  void Emit(const LogEvent& event) override;

 private:
  std::FILE* const stream_;
  std::mutex mutex_;
};

// Hands each event to every sink in order.
class AggregateLogSink : public ILogSink {
 public:
  explicit AggregateLogSink(std::vector<std::shared_ptr<ILogSink>> sinks) : sinks_(std::move(sinks)) {}
  void Emit(const LogEvent& event) override {
    for (const auto& sink : sinks_) sink->Emit(event);
  }

 private:
  const std::vector<std::shared_ptr<ILogSink>> sinks_;
};

// Keeps every event and its line (without the line break); for tests.
class RecordingLogSink : public ILogSink {
 public:
  void Emit(const LogEvent& event) override;
  std::vector<std::string> Lines() const;
  std::vector<LogEvent> Events() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEvent> events_;
  std::vector<std::string> lines_;
};

}  // namespace core
