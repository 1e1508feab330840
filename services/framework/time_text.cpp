/*
 * Converts time spans and instants to and from text and keeps no state. Spans are written and read
 * here by hand in ticks of 100 ns, while round-trip dates go through the core's formatter and JSON
 * date reader. ReadStoredDate puts the preference lookup in front of ParseDateText and adds the
 * warning.
 */
#include "services/framework/time_text.h"

#include <cstdint>
#include <cstdio>

#include "core/json/json_object_extensions.h"
#include "core/logging/custom_json_formatter.h"
#include "platform/engine/world.h"

namespace services {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

// Reads digits from pos and stops at max_digits even when more follow, leaving pos on the first
// character not taken. With a maximum of 2, "123:" gives 12 and leaves pos on the 3, which the
// caller's test for ':' then refuses. The small maxima used here also keep out from overflowing.
bool ReadNumber(std::string_view text, size_t& pos, size_t min_digits, size_t max_digits, int64_t& out) {
  size_t digits = 0;
  out = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < max_digits) {
    out = out * 10 + (text[pos++] - '0');
    ++digits;
  }
  return digits >= min_digits;
}

}  // namespace

std::string FormatTimeSpan(TimeSpan span) {
  const bool negative = span < TimeSpan::zero();
  // Magnitude in ticks; the most negative span cannot be negated, so it is clamped by one tick.
  int64_t ticks = std::chrono::duration_cast<Ticks>(span).count();
  if (ticks == INT64_MIN) ++ticks;
  if (negative) ticks = -ticks;
  constexpr int64_t kTicksPerSecond = 10000000;
  const int64_t fraction = ticks % kTicksPerSecond;
  int64_t seconds = ticks / kTicksPerSecond;
  // For 93784 seconds this gives 1 day and leaves 7384, which prints as "1.02:03:04".
  const int64_t days = seconds / 86400;
  seconds %= 86400;
  char buffer[64];
  int n = std::snprintf(buffer, sizeof(buffer), "%s", negative ? "-" : "");
  if (days != 0) n += std::snprintf(buffer + n, sizeof(buffer) - n, "%lld.", static_cast<long long>(days));
  n += std::snprintf(buffer + n, sizeof(buffer) - n, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                     static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  // Padded to seven digits because the fraction counts ticks: 1 tick must print as ".0000001", not
  // ".1".
  if (fraction != 0) std::snprintf(buffer + n, sizeof(buffer) - n, ".%07lld", static_cast<long long>(fraction));
  return buffer;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++pos;
  // Why 106750 days: about the largest span an instant's nanosecond duration holds.
  constexpr int64_t kMaxDays = 106750;
  int64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  // Whether this number means days or hours shows only at the next character: a '.' makes it days,
  // otherwise it is the hours.
  if (!ReadNumber(text, pos, 1, 8, first)) return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    days = first;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, hours)) return std::nullopt;
  } else {
    if (first > 23) return std::nullopt;
    hours = first;
  }
  // The order matters: the bounds test guards the access, and pos++ steps over the colon before
  // ReadNumber starts.
  if (pos >= text.size() || text[pos++] != ':' || !ReadNumber(text, pos, 1, 2, minutes)) return std::nullopt;
  if (pos >= text.size() || text[pos++] != ':' || !ReadNumber(text, pos, 1, 2, seconds)) return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const size_t start = pos;
    if (!ReadNumber(text, pos, 1, 7, fraction)) return std::nullopt;
    // Scales a short fraction to ticks: ".5" reads as 5 with one digit, and six multiplications
    // make it 5000000, half a second.
    for (size_t digits = pos - start; digits < 7; ++digits) fraction *= 10;
  }
  // The day cap must hold before the conversion below. Even 106750 days and 23:59:59.9999999 stay
  // under 9223286400 seconds, while 64-bit nanoseconds reach about 9223372036. Comparing pos with
  // the size refuses trailing text.
  if (pos != text.size() || days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  const Ticks ticks{(((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 10000000 + fraction};
  const auto span = std::chrono::duration_cast<TimeSpan>(ticks);
  return negative ? -span : span;
}

std::string FormatRoundTrip(Instant instant) { return core::FormatRoundTripTime(instant); }

std::optional<Instant> ParseDateText(std::string_view text) {
  // The core's date reader, through a one-member record; its dates span years 1 to 9999, an Instant's nanoseconds
  // far less, so the conversion is checked first.
  constexpr core::DateTime kFirst = std::chrono::ceil<core::DateTicks>(Instant::min());
  // Rounding down here, and up for kFirst, keeps both bounds inside the range of an Instant, so
  // the conversion to nanoseconds after the check cannot overflow.
  constexpr core::DateTime kLast = std::chrono::floor<core::DateTicks>(Instant::max());
  std::optional<core::DateTime> date;
  try {
    date = core::Get<std::optional<core::DateTime>>(core::Json{{"date", std::string(text)}}, "date");
  } catch (const core::JsonError&) {
    return std::nullopt;
  }
  if (!date || *date < kFirst || *date > kLast) return std::nullopt;
  return Instant(*date);
}

std::optional<Instant> ReadStoredDate(engine::World& world, const std::string& key) {
  const std::string stored = world.GetPreferences().GetString(key, "");
  // An empty text counts as no date and gives no warning.
  if (stored.empty()) return std::nullopt;
  std::optional<Instant> date = ParseDateText(stored);
  if (!date) world.GetConsole().LogWarning("The stored date " + key + " is unreadable and is ignored: " + stored);
  return date;
}

std::string FormatWholeSeconds(Instant instant) {
  // floor, not a truncating cast, keeps the time of day from going negative before 1970: half a
  // second before the epoch becomes second -1, which is 23:59:59 of the previous day.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
  const auto day = std::chrono::floor<std::chrono::days>(seconds);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss<std::chrono::seconds> time{seconds - day};
  char buffer[48];
  std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                static_cast<long long>(time.seconds().count()));
  return buffer;
}

}  // namespace services
