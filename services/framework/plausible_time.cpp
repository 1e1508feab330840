#include "services/framework/plausible_time.h"

#include <cstdio>
#include <optional>

namespace services {

namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;

// The span of years 1 to 9999, in Unix seconds: the calendar's arithmetic holds there, and a date outside it
// says no more than the number does.
constexpr int64_t kFirstDatedSecond = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kLastDatedSecond = 253402300799;   // 9999-12-31 23:59:59

std::optional<std::chrono::year_month_day> DateOf(int64_t unix_seconds) {
  if (unix_seconds < kFirstDatedSecond || unix_seconds > kLastDatedSecond) return std::nullopt;
  return std::chrono::year_month_day{std::chrono::floor<days>(sys_days{} + seconds(unix_seconds))};
}

// "YYYY-MM-DD HH:MM:SS UTC", or the Unix seconds when out of the dated span.
std::string TimeText(int64_t unix_seconds) {
  const std::optional<std::chrono::year_month_day> date = DateOf(unix_seconds);
  if (!date) return std::to_string(unix_seconds) + " (Unix seconds)";
  const seconds of_day = seconds(unix_seconds) - sys_days{*date}.time_since_epoch();
  const std::chrono::hh_mm_ss<seconds> time{of_day};
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld UTC", static_cast<int>(date->year()),
                static_cast<unsigned>(date->month()), static_cast<unsigned>(date->day()),
                static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                static_cast<long long>(time.seconds().count()));
  return text;
}

}  // namespace

std::string ImplausibleCurrentTime(int64_t seconds) {
  if (seconds < core::kBuildDateUnixSeconds) {
    return "the time " + TimeText(seconds) + " is before the build's date " + core::kBuildDateText;
  }
  if (seconds <= kLatestPlausibleUnixSeconds) return {};
  const std::optional<std::chrono::year_month_day> date = DateOf(seconds);
  const std::string when =
      date ? "the year " + std::to_string(static_cast<int>(date->year())) : "the time " + TimeText(seconds);
  return when + " is past the build's date " + core::kBuildDateText + " by more than " +
         std::to_string(kPlausibleYearsAfterBuildDate) + " years";
}

}  // namespace services
