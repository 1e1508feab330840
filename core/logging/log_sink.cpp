/*
 * Writes events as JSON lines to a stream or keeps them in memory, building each line before
 * taking the lock.
 */
#include "core/logging/log_sink.h"

namespace core {

void ConsoleLogSink::Emit(const LogEvent& event) {
  std::string line;
  CustomJsonFormatter().Format(event, line);
  const std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), stream_);
  // Flushing hands the line on at once instead of leaving it in the stream's buffer.
  std::fflush(stream_);
}

void RecordingLogSink::Emit(const LogEvent& event) {
  std::string line;
  CustomJsonFormatter::FormatEvent(event, line);
  const std::lock_guard lock(mutex_);
  // Both vectors grow under one lock, so equal indexes belong together.
  events_.push_back(event);
  lines_.push_back(std::move(line));
}

std::vector<std::string> RecordingLogSink::Lines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<LogEvent> RecordingLogSink::Events() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

void RecordingLogSink::Clear() {
  const std::lock_guard lock(mutex_);
  events_.clear();
  lines_.clear();
}

}  // namespace core
