/*
 * Turns one variant value into text by visiting it with one overload per alternative. Finite
 * numbers are first written in a fixed form with "." and "-", then the culture's separator and
 * sign are put in. Strings, bools and named enum members pass through without the culture.
 */
#include "telemetry/analytics_module/analytics_value.h"

#include <charconv>
#include <cmath>

namespace telemetry {

namespace {

// The culture's separator and sign put into a text made with "." and "-".
std::string InCulture(const std::string& text, const engine::CultureInfo& culture) {
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    if (c == '.') {
      out += culture.decimal_separator;
    } else if (c == '-') {
      // The sign of an exponent comes here too: -2.5E-07 gets the culture's sign twice.
      out += culture.negative_sign;
    } else {
      out += c;
    }
  }
  return out;
}

template <typename F>
std::string GeneralText(F value, int significant_digits, const engine::CultureInfo& culture) {
  // NaN and the infinities are settled first, since to_chars would write them as nan and inf.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? culture.negative_sign + "Infinity" : "Infinity";
  // A sign, 15 digits, a point and a three-digit exponent stay far below 64 characters, so the
  // conversion cannot run out of room.
  char buffer[64];
  // General form: exponent below 1e-4 or from 10^digits up, trailing zeros dropped, two exponent digits at least.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant_digits);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return InCulture(text, culture);
}

template <typename I>
std::string IntegerText(I value, const engine::CultureInfo& culture) {
  const std::string digits = std::to_string(value);
  // The "-" from to_string is cut off as text, so the lowest int64_t needs no negation, which
  // would overflow.
  return value < 0 ? culture.negative_sign + digits.substr(1) : digits;
}

}  // namespace

std::string AnalyticsValueText(const AnalyticsValue& value, const engine::CultureInfo& culture) {
  struct Visitor {
    const engine::CultureInfo& culture;
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int32_t number) const { return IntegerText(number, culture); }
    std::string operator()(int64_t number) const { return IntegerText(number, culture); }
    std::string operator()(float number) const { return GeneralText(number, 7, culture); }
    std::string operator()(double number) const { return GeneralText(number, 15, culture); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const AnalyticsEnum& member) const {
      return member.name.empty() ? IntegerText(member.number, culture) : member.name;
    }
    std::string operator()(std::chrono::system_clock::time_point instant) const {
      return culture.FormatDateTime(instant);
    }
  };
  return std::visit(Visitor{culture}, value);
}

}  // namespace telemetry
