#pragma once

// CustomJsonFormatter writes a log event as one JSON object on one line, with
// no spaces, members in this fixed order:
//   "time"   universal time, 2024-05-01T12:34:56.1234567Z (seven digits, Z)
//   "msg"    the raw message template
//   "@r"     only when a hole of the template has a format: the renderings of
//            those holes in template order, padded to their alignment
//            (a hole without its property renders as its raw text)
//   "level"  the level's name, always
//   "@x"     only when the event carries an exception: its text
//   then every property in the event's order; a name that begins with "@"
//   gets a second "@" so that no property can pass for the members above.
// Strings use standard JSON escaping; invalid UTF-8 is replaced, never thrown.
// Real numbers, also inside arrays and objects, print as the platform prints
// them (100000, 1.5, 1.5E-07: NumberText); NaN and infinities as null.
// Stateless and thread-safe.

#include <chrono>
#include <string>

#include "core/logging/log_event.h"

namespace core {

class CustomJsonFormatter {
 public:
  // Appends the event's line and a line break to `output`.
  void Format(const LogEvent& event, std::string& output) const;
  // Appends the event's line without the line break.
  static void FormatEvent(const LogEvent& event, std::string& output);
};

// 2024-05-01T12:34:56.1234567Z: the instant in universal time, 100 ns digits.
std::string FormatRoundTripTime(std::chrono::system_clock::time_point time);

}  // namespace core
