/*
 * Turns a real number into text in two steps: std::to_chars finds the shortest digits that read
 * back to the same value, then Layout places the point or switches to an exponent. Double and
 * float share the template, so the digits are sought at the precision of the argument's own type.
 */
#include "core/json/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {
namespace {

template <typename Real>
std::string Layout(Real value, int plain_digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // Shortest round-trip digits as d.ddde±x.
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const size_t e = text.find('e');
  std::string digits(text.substr(0, e));
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  // 1234.5 arrives as 1.2345e+03: digits 12345, exponent 3, scale 4, so the point goes after the
  // fourth digit.
  const int scale = exponent + 1;  // digits before the point
  const int count = static_cast<int>(digits.size());

  std::string result = value < 0 ? "-" : "";
  // 1E+15 has scale 16 and one digit, beyond the limit of 15; 1234567890123456 also has scale 16
  // but 16 digits, so it stays plain.
  if (scale > std::max(count, plain_digits) || scale < -3) {
    result += digits[0];
    if (count > 1) result += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    result += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) result += '0';
    result += std::to_string(magnitude);
  } else if (scale <= 0) {
    result += "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
  } else if (scale >= count) {
    result += digits + std::string(static_cast<size_t>(scale - count), '0');
  } else {
    result += digits.substr(0, static_cast<size_t>(scale)) + "." + digits.substr(static_cast<size_t>(scale));
  }
  return result;
}

}  // namespace

std::string NumberText(double value) { return Layout(value, 15); }
std::string NumberText(float value) { return Layout(value, 7); }

}  // namespace core
