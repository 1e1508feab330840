#pragma once

// Console is one world's engine log: records at five levels that code
// writes and tests read. Assert and Exception records carry the stack they
// were raised from; the others carry none. It keeps the newest kKeptEntries
// records and counts all of them (Assert and Exception count as errors);
// listeners of MessageLogged see every record as it is written, with its
// type, message and stack trace. Frame-loop only.

#include <cstddef>
#include <deque>
#include <string>

#include "platform/engine/event.h"

namespace engine {

// Do not reorder: kLog, kWarning and kError are stored by number in tests' tables.
enum class LogType { kLog, kWarning, kError, kAssert, kException };

// "Log", "Warning", "Error", "Assert" or "Exception".
const char* LogTypeName(LogType type);

class Console {
 public:
  // Why 512: enough for a test to read back, small enough for a long run.
  static constexpr size_t kKeptEntries = 512;

  struct Entry {
    LogType type;
    std::string message;
    std::string stack_trace;
  };

  void Log(std::string message) { Write(LogType::kLog, std::move(message)); }
  void LogWarning(std::string message) { Write(LogType::kWarning, std::move(message)); }
  void LogError(std::string message) { Write(LogType::kError, std::move(message)); }
  // A failed assertion, with the stack of the caller.
  void LogAssertion(std::string message);
  // An exception that reached the engine; `stack_trace` is where it was caught.
  void LogException(std::string message, std::string stack_trace) {
    Write(LogType::kException, std::move(message), std::move(stack_trace));
  }
  void Write(LogType type, std::string message, std::string stack_trace = {});

  const std::deque<Entry>& Entries() const { return entries_; }
  size_t ErrorCount() const { return error_count_; }
  size_t WarningCount() const { return warning_count_; }
  // True when a kept entry of `type` contains `text`.
  bool Contains(LogType type, const std::string& text) const;
  void Clear();
  // When on, every line is also written to stderr (off by default).
  void SetEcho(bool echo) { echo_ = echo; }

  // Type, message, stack trace ("" for Log, Warning and Error records).
  Event<LogType, const std::string&, const std::string&> MessageLogged;

 private:
  std::deque<Entry> entries_;
  size_t error_count_ = 0;
  size_t warning_count_ = 0;
  bool echo_ = false;
};

}  // namespace engine
