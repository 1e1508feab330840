#pragma once

// The texts in which the trusted clock stores its values in the preferences:
// a time span in constant format ("[-][d.]hh:mm:ss[.fffffff]"), an instant as
// round-trip text ("2024-05-01T12:34:56.1234567Z") and an instant as whole
// seconds ("2024-05-01 12:34:56", UTC). Parsers refuse anything else with
// none, since the texts come from a file the player can edit. Stateless.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace services {

using TimeSpan = std::chrono::system_clock::duration;
using Instant = std::chrono::system_clock::time_point;

// Days only when not zero; the fraction (100 ns digits) only when not zero.
std::string FormatTimeSpan(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

std::string FormatRoundTrip(Instant instant);
// Also accepts an offset instead of Z (converted to UTC) and fewer fraction digits. A date an Instant cannot
// hold (before 1677-09-21 or after 2262-04-11) is refused too.
std::optional<Instant> ParseDateText(std::string_view text);
// The date stored under `key` in the world's preferences; none when there is none, and when the stored text is
// unreadable, with a warning on the world's console (each caller reads its key once a session).
std::optional<Instant> ReadStoredDate(engine::World& world, const std::string& key);

std::string FormatWholeSeconds(Instant instant);

}  // namespace services
