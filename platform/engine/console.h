#pragma once

// Console is one world's engine log: plain lines at three levels that code
// writes and tests read. It keeps the newest kKeptEntries lines and counts
// all of them; listeners of MessageLogged see every line as it is written.
// Frame-loop only.

#include <cstddef>
#include <deque>
#include <string>

#include "platform/engine/event.h"

namespace engine {

enum class LogType { kLog, kWarning, kError };

class Console {
 public:
  // Why 512: enough for a test to read back, small enough for a long run.
  static constexpr size_t kKeptEntries = 512;

  struct Entry {
    LogType type;
    std::string message;
  };

  void Log(std::string message) { Write(LogType::kLog, std::move(message)); }
  void LogWarning(std::string message) { Write(LogType::kWarning, std::move(message)); }
  void LogError(std::string message) { Write(LogType::kError, std::move(message)); }
  void Write(LogType type, std::string message);

  const std::deque<Entry>& Entries() const { return entries_; }
  size_t ErrorCount() const { return error_count_; }
  size_t WarningCount() const { return warning_count_; }
  // True when a kept entry of `type` contains `text`.
  bool Contains(LogType type, const std::string& text) const;
  void Clear();
  // When on, every line is also written to stderr (off by default).
  void SetEcho(bool echo) { echo_ = echo; }

  Event<LogType, const std::string&> MessageLogged;

 private:
  std::deque<Entry> entries_;
  size_t error_count_ = 0;
  size_t warning_count_ = 0;
  bool echo_ = false;
};

}  // namespace engine
