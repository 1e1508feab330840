#pragma once

// StringFormatter cleans texts the player and the notifications bring in:
// device names become player names (possessives and phone model words
// removed, spaces trimmed, at most 10 UTF-16 units, never half a surrogate
// pair), and notification texts lose their emoji. Texts are UTF-8 in and out;
// invalid UTF-8 reads as U+FFFD. The patterns are compiled once and shared;
// every call is independent and safe from any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class StringFormatter {
 public:
  // UTF-16 units a sanitised device name keeps at most.
  static constexpr int kMaxDeviceNameUnits = 10;

  // The name without possessives, device model words and their connecting words (ignoring case), trimmed, cut.
  static std::string SanitizeDeviceName(std::string_view input);
  // The text itself when it has at most `units` UTF-16 units, else its first `units` units, one fewer when the
  // last would be half a surrogate pair.
  static std::string FirstUnits(std::string_view text, int32_t units);
  // Without U+0020 spaces at either end; tabs and other white space stay.
  static std::string Trim(std::string_view text);
  // Without emoji: pictographs with their skin tones, joined sequences, flags, keycaps and the emoji symbols of
  // U+2000 to U+3299 with their variation selector, and the copyright, registered and trade-mark signs.
  static std::string WithoutEmojis(std::string_view text);
};

}  // namespace core
