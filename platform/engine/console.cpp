#include "platform/engine/console.h"

#include <iostream>

namespace engine {

void Console::Write(LogType type, std::string message) {
  if (type == LogType::kError) ++error_count_;
  if (type == LogType::kWarning) ++warning_count_;
  if (echo_)
    std::cerr << (type == LogType::kError     ? "[error] "
                  : type == LogType::kWarning ? "[warning] "
                                              : "")
              << message << "\n";
  entries_.push_back({type, std::move(message)});
  if (entries_.size() > kKeptEntries) entries_.pop_front();
  MessageLogged.Raise(type, entries_.back().message);
}

bool Console::Contains(LogType type, const std::string& text) const {
  for (const Entry& e : entries_) {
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
