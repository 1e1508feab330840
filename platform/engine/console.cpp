/*
 * Counts each record, echoes it to stderr when asked, stores it and then tells the listeners. The
 * order inside Write matters: the echo reads the strings before they are moved into the entry, and
 * listeners are handed the stored copies. The counts are kept apart from the entries, so they
 * still include records that have been dropped.
 */
#include "platform/engine/console.h"

#include <iostream>

#include "platform/engine/stack_trace.h"

namespace engine {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::kLog:
      return "Log";
    case LogType::kWarning:
      return "Warning";
    case LogType::kError:
      return "Error";
    case LogType::kAssert:
      return "Assert";
    case LogType::kException:
      return "Exception";
  }
  // Reached only by a value outside the enum.
  return "Log";
}

void Console::LogAssertion(std::string message) { Write(LogType::kAssert, std::move(message), CurrentStackTrace(1)); }

void Console::Write(LogType type, std::string message, std::string stack_trace) {
  if (type == LogType::kError || type == LogType::kAssert || type == LogType::kException) ++error_count_;
  if (type == LogType::kWarning) ++warning_count_;
  if (echo_) {
    std::cerr << (type == LogType::kLog ? std::string() : "[" + std::string(LogTypeName(type)) + "] ") << message
              << "\n";
    if (!stack_trace.empty()) std::cerr << stack_trace << "\n";
  }
  entries_.push_back({type, std::move(message), std::move(stack_trace)});
  // One record comes in per call, so dropping one is enough: the 513th pushes out the first.
  if (entries_.size() > kKeptEntries) entries_.pop_front();
  const Entry& entry = entries_.back();
  MessageLogged.Raise(entry.type, entry.message, entry.stack_trace);
}

bool Console::Contains(LogType type, const std::string& text) const {
  for (const Entry& e : entries_) {
    // An empty text matches any kept entry of the type.
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

void Console::Clear() {
  entries_.clear();
  error_count_ = 0;
  warning_count_ = 0;
}

}  // namespace engine
