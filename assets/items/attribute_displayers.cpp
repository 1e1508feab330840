/*
 * Turns single-precision values into text by two routes. One truncates to 32 bits and prints an
 * integer; the other, FixedText, rounds the value's decimal digits as text, so no second binary
 * rounding creeps in. The small functions at the end pick a route and add a unit or sign.
 */
#include "assets/items/attribute_displayers.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace assets {

namespace {

std::string Grouped(const std::string& digits, const std::string& separator) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 * separator.size());
  for (size_t i = 0; i < digits.size(); ++i) {
    // Places a separator where a multiple of three digits remains: "1234567" gets one before index
    // 1 and one before index 4. The i > 0 test keeps "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace

int32_t TruncateToInt32(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  const float truncated = std::trunc(value);
  // 2^31 is exact in single precision; every float below it converts safely.
  if (truncated >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (truncated < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);
}

std::string WholeNumberText(int64_t value, const engine::CultureInfo& culture) {
  if (value >= 0) return std::to_string(value);
  // Through unsigned so that the most negative value has a magnitude too.
  const uint64_t magnitude = 0 - static_cast<uint64_t>(value);
  return culture.negative_sign + std::to_string(magnitude);
}

std::string FixedText(float value, int decimals, bool grouped, const engine::CultureInfo& culture) {
  assert(decimals >= 0 && decimals <= 9);
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : culture.negative_sign + "Infinity";
  // The shortest digits that read back as this float, in fixed notation: at most 39 before the point, 45 after.
  char buffer[128];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  assert(error == std::errc());
  const std::string text(buffer, end);
  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  // Looking at the first dropped digit is enough, as 5 or more there means at least half. With no
  // dropped digit, as for 0.5 at two decimals, the fraction is padded to "50" instead.
  bool round_up = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  std::string digits = whole + fraction;
  // Adds one in the last kept place and carries left through nines. 9.96 at one decimal: "99"
  // becomes "00", the carry is left over, and the inserted 1 gives "100", split into "10" and "0".
  for (size_t i = digits.size(); round_up && i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      round_up = false;
    }
  }
  if (round_up) digits.insert(digits.begin(), '1');
  whole = digits.substr(0, digits.size() - decimals);
  fraction = digits.substr(digits.size() - decimals);
  std::string out = grouped ? Grouped(whole, culture.group_separator) : whole;
  if (decimals > 0) out += culture.decimal_separator + fraction;
  // Judged on the rounded digits, so -0.04 at one decimal becomes "0.0" with no sign.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  return value < 0 && !zero ? culture.negative_sign + out : out;
}

std::string IntegerText(float value, const engine::CultureInfo& culture) {
  return WholeNumberText(TruncateToInt32(value), culture);
}

std::string DistanceText(float value, const engine::CultureInfo& culture) {
  return FixedText(value, 2, false, culture) + "m";
}

std::string FloatText(float value, const engine::CultureInfo& culture) { return FixedText(value, 1, false, culture); }

std::string ThousandSeparatorText(float value, const engine::CultureInfo& culture) {
  return FixedText(value, 0, true, culture);
}

std::string MillisecondsText(float value, const engine::CultureInfo& culture) {
  return FixedText(value * 1000.0f, 0, false, culture) + " ms";
}

std::string PercentageText(float value, const engine::CultureInfo& culture) {
  // The scaled value is clamped to the 32-bit limits: 3e7 shows as "2147483647%".
  return WholeNumberText(TruncateToInt32(value * 100.0f), culture) + "%";
}

std::string PlusText(float value, const engine::CultureInfo& culture) {
  return "+" + WholeNumberText(TruncateToInt32(value), culture);
}

std::string WholeText(float value, const engine::CultureInfo& culture) { return FixedText(value, 0, false, culture); }

}  // namespace assets
