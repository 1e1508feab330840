#pragma once

// The netcode library's log sink and its two helpers. The library never picks a
// log destination itself: every caller that can log takes an ILog, so two
// clients and a relay in one test process keep their lines apart. NullLog drops
// everything; CoreLog writes each text as one event of the core logger, word
// for word. Frame-loop only.

#include <string_view>

namespace netcode {

enum class LogLevel { kInfo, kWarning, kError };

class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

class NullLog final : public ILog {
 public:
  void Write(LogLevel, std::string_view) override {}
};

class CoreLog final : public ILog {
 public:
  void Write(LogLevel level, std::string_view text) override;
};

struct Utils {
  // Writes the text at information level.
  static void Log(ILog& log, std::string_view text) { log.Write(LogLevel::kInfo, text); }
  // Logs the text when the condition is false; nothing else happens.
  static void Assert(ILog& log, bool condition, std::string_view text) {
    if (!condition) Log(log, text);
  }
};

}  // namespace netcode
