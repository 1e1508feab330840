#pragma once

// CultureInfo is the device's culture as far as value texts need it: the
// decimal and group separators, the negative sign and the short-date,
// long-date and long-time patterns (ICU pattern letters). The world's current culture is read from
// ICU's default locale (the process environment) on first use and can be
// replaced, so tests fix it. Per world; frame-loop only.

#include <chrono>
#include <string>

namespace engine {

class World;

struct CultureInfo {
  // The locale id ("de-DE"); empty for the invariant culture.
  std::string name;
  std::string decimal_separator = ".";
  // Between groups of three digits of a whole number ("1,234").
  std::string group_separator = ",";
  std::string negative_sign = "-";
  std::string short_date_pattern = "MM/dd/yyyy";
  std::string long_date_pattern = "EEEE, dd MMMM yyyy";
  std::string long_time_pattern = "HH:mm:ss";

  // Point, comma, hyphen-minus, "MM/dd/yyyy", "EEEE, dd MMMM yyyy" and "HH:mm:ss": the same on every device.
  static CultureInfo Invariant();
  // The conventions ICU holds for the locale id ("fr-FR" or "fr_FR"); an id ICU does not know gives its
  // root data, which matches the invariant separators.
  static CultureInfo FromLocale(const std::string& locale_id);

  // The instant (UTC) in the short-date pattern, a space, then the long-time pattern.
  std::string FormatDateTime(std::chrono::system_clock::time_point instant) const;
  // The instant (UTC) in `pattern` (ICU pattern letters), with this culture's names of days and months;
  // "" for a pattern ICU refuses.
  std::string Format(std::chrono::system_clock::time_point instant, const std::string& pattern) const;

  // The world's current culture: ICU's default locale until SetCurrent.
  static const CultureInfo& Current(World& world);
  static void SetCurrent(World& world, CultureInfo culture);
};

}  // namespace engine
