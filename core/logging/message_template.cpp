/*
 * Parses the holes of message templates and renders values by their format strings.
 * RenderFormatted sends a letter format to one routine and a digit pattern to another, and falls
 * back to the plain text of the value when neither applies. Decimal and scientific output is
 * rounded on the digits of the exact decimal expansion, as text, so that halves go away from zero.
 * Signs, grouping and padding are added only after that rounding. Nothing is kept between calls.
 */
#include "core/logging/message_template.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/json/number_text.h"

namespace core {
namespace {

// Widths are written in code; the cap keeps a typo from padding megabytes.
constexpr int kMaxAlignment = 10'000;

}  // namespace

// Width is counted in bytes. "1.5" at 6 gets three spaces in front, at -6 three behind; text that
// already fills the width is returned unchanged.
std::string Aligned(std::string text, int alignment) {
  const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
  if (text.size() >= width) return text;
  const std::string padding(width - text.size(), ' ');
  return alignment < 0 ? text + padding : padding + text;
}

namespace detail {

// `text` starts at the opening brace. Returns the length of the hole including both braces, 8 for
// "{a,5:F1}", or 0 when it is not a hole. Name, format and raw are views into `text`, which must
// outlive the token. After a 0 the token may be partly filled, but is_property has not been set
// here.
size_t ParseHole(std::string_view text, TemplateToken& token) {
  const auto is_name_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  const size_t close = text.find('}', 1);
  if (close == std::string_view::npos) return 0;
  std::string_view body = text.substr(1, close - 1);
  // Drops one leading marker only; in "{@@x}" the second one is no name character, so the hole is
  // rejected.
  if (!body.empty() && (body.front() == '@' || body.front() == '$')) body.remove_prefix(1);
  size_t name_end = 0;
  while (name_end < body.size() && is_name_char(body[name_end])) ++name_end;
  if (name_end == 0) return 0;
  token.name = body.substr(0, name_end);
  std::string_view rest = body.substr(name_end);
  if (!rest.empty() && rest.front() == ',') {
    size_t i = 1;
    const bool left = i < rest.size() && rest[i] == '-';
    if (left) ++i;
    const size_t digits_start = i;
    int width = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
      // Capping at every step, not after the loop, keeps the product at 100,009 or less, so a long
      // run of digits cannot overflow the int.
      width = std::min(width * 10 + (rest[i] - '0'), kMaxAlignment);
    }
    // A comma must be followed by digits: "{a,}" and "{a,-}" are not holes.
    if (i == digits_start) return 0;
    token.alignment = left ? -width : width;
    rest.remove_prefix(i);
  }
  if (!rest.empty()) {
    // What remains must be a colon and at least one format character, which rejects "{c:}" and
    // "{bad name}" alike.
    if (rest.front() != ':' || rest.size() == 1) return 0;
    token.format = rest.substr(1);
  }
  token.is_property = true;
  token.raw = text.substr(0, close + 1);
  return close + 1;
}

}  // namespace detail

namespace {

// printf of one double, sized by a first pass: 1e308 with 1074 decimals needs
// over 1400 characters.
std::string Printed(const char* format, int precision, double value) {
  // The format must take its precision through a star, since the precision is passed as an int
  // ahead of the value. The first call writes nothing and returns the length without the
  // terminator.
  const int n = std::snprintf(nullptr, 0, format, precision, value);
  if (n <= 0) return std::string();
  // One extra character for the terminator that snprintf writes; the resize below removes it
  // again.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.resize(static_cast<size_t>(n));
  return text;
}

// Adds one unit in the last digit of `digits` (a '.' is skipped); a carry out
// of the first digit adds a leading '1'.
void RoundUp(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    // A 9 wraps to 0 and the carry moves on to the next digit on the left.
    digits[i] = '0';
  }
  // Reached only if no digit could absorb the carry: 9.99 has become 0.00 and now turns into
  // 10.00.
  digits.insert(0, 1, '1');
}

// printf prints the exact value of a double with this many decimals (the
// longest exact expansion has 1074), or significant digits (at most 767).
constexpr int kExactFixedDigits = 1074;
constexpr int kExactSignificantDigits = 800;

// `magnitude` (not negative) with `decimals` digits after the point, rounded
// half away from zero on its exact value, as the platform rounds (2.5 -> 3,
// 0.125 -> 0.13), not to the even neighbour.
std::string Fixed(double magnitude, int decimals) {
  // Infinity and NaN have no digits to round. From 1074 decimals on, printf is already exact, and
  // the lookup of the following digit below would run past the end of the expansion.
  if (!std::isfinite(magnitude) || decimals >= kExactFixedDigits) return Printed("%.*f", decimals, magnitude);
  const std::string exact = Printed("%.*f", kExactFixedDigits, magnitude);
  const size_t point = exact.find('.');
  // With no decimals the point is cut off too, so the result is a bare whole number.
  std::string text = exact.substr(0, decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point);
  // One digit decides, because the expansion is exact. 0.125 at two decimals is cut to 0.12, the
  // next digit is 5, and it becomes 0.13; 1.005 is stored as 1.00499..., the next digit is 4, and
  // it stays 1.00.
  if (exact[point + 1 + static_cast<size_t>(decimals)] >= '5') RoundUp(text);
  return text;
}

// `number` in scientific notation with `decimals` digits after the point and
// at least three exponent digits (1.000000E+003), rounded half away from zero.
std::string Scientific(double number, int decimals, char e) {
  if (!std::isfinite(number)) return Printed(e == 'E' ? "%.*E" : "%.*e", decimals, number);
  // Asks for at least one decimal more than is kept, so that the digit deciding the rounding
  // exists.
  const std::string exact = Printed("%.*E", std::max(kExactSignificantDigits, decimals + 1), number);
  const bool negative = exact.front() == '-';
  const size_t mark = exact.find('E');
  std::string digits = exact.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
  digits.erase(1, 1);  // the point
  int exponent = std::atoi(exact.c_str() + mark + 1);
  // 9.96 with one decimal has the digits 996...: "99" is kept and the next is 6. Rounding gives
  // "100", which is shortened to "10" while the exponent rises to 1, so the result is 1.0E+001.
  const char next = digits[static_cast<size_t>(decimals) + 1];
  digits.resize(static_cast<size_t>(decimals) + 1);
  if (next >= '5') {
    RoundUp(digits);
    if (digits.size() > static_cast<size_t>(decimals) + 1) {  // 9.99 -> 10.0: one more power of ten
      digits.pop_back();
      ++exponent;
    }
  }
  std::string text = negative ? "-" : "";
  text += digits.substr(0, 1);
  if (decimals > 0) text += "." + digits.substr(1);
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "%c%c%03d", e, exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + exponent_text;
}

std::string Grouped(std::string digits) {
  // Works from the right so that earlier inserts do not shift later positions: 1234567 becomes
  // 1234,567 and then 1,234,567. The input must be digits without a sign. The index is signed
  // because it may step below zero.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), 1, ',');
  return digits;
}

// |value| with `decimals` digits after the point, split at the point.
void SplitFixed(double magnitude, int decimals, std::string& whole, std::string& fraction) {
  const std::string text = Fixed(magnitude, decimals);
  const size_t point = text.find('.');
  whole = text.substr(0, point);
  fraction = point == std::string::npos ? "" : text.substr(point + 1);
}

std::string Sign(double value, const std::string& whole, const std::string& fraction) {
  // The sign depends on the rounded digits, so -0.04 with one decimal prints 0.0 and not -0.0.
  // Empty parts count as zero.
  const bool zero =
      whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  return value < 0 && !zero ? "-" : "";
}

// A precision of -1 means that none was written, and each kind then picks its own default. No
// result means the kind does not fit the value, and the caller prints plain text.
std::optional<std::string> StandardFormat(const nlohmann::ordered_json& value, char kind, int precision) {
  const bool integer = value.is_number_integer();
  const double number = value.get<double>();
  std::string whole, fraction;
  switch (kind) {
    case 'X':
    case 'x': {
      if (!integer) return std::nullopt;
      // Negative numbers print their 64-bit two's complement.
      const uint64_t bits =
          value.is_number_unsigned() ? value.get<uint64_t>() : static_cast<uint64_t>(value.get<int64_t>());
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, kind == 'X' ? "%0*llX" : "%0*llx", std::max(precision, 0),
                    static_cast<unsigned long long>(bits));
      return std::string(buffer);
    }
    case 'D':
    case 'd': {
      if (!integer) return std::nullopt;
      std::string digits = value.is_number_unsigned() ? std::to_string(value.get<uint64_t>()) : value.dump();
      const bool negative = !digits.empty() && digits.front() == '-';
      // The sign comes off first because the precision counts digits only: -42 with D5 is -00042.
      if (negative) digits.erase(0, 1);
      // The cast keeps the comparison signed; against an unsigned size, a precision of -1 would
      // turn into a huge number.
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'P':
    case 'p': {
      const bool percent = kind == 'P' || kind == 'p';
      const double scaled = percent ? number * 100 : number;
      // Fixed expects a magnitude, so the sign is dropped here and restored by Sign. For P1, 0.256
      // is scaled to 25.6 first and rounded afterwards.
      SplitFixed(std::fabs(scaled), precision < 0 ? 2 : precision, whole, fraction);
      if (kind != 'F' && kind != 'f') whole = Grouped(whole);
      return Sign(scaled, whole, fraction) + whole + (fraction.empty() ? "" : "." + fraction) + (percent ? " %" : "");
    }
    case 'E':
    case 'e':
      return Scientific(number, precision < 0 ? 6 : precision, kind);
    default:
      return std::nullopt;
  }
}

// Splits the format into literal prefix, digit pattern and literal suffix. For "#,##0.00" and
// 1234.5 the pattern asks for at least one whole digit, exactly two decimals and grouping, which
// gives 1,234.50.
std::optional<std::string> CustomFormat(double number, std::string_view format) {
  const size_t first = format.find_first_of("0#.,");
  if (first == std::string_view::npos || format.find_first_of("0#") == std::string_view::npos) return std::nullopt;
  const size_t last = format.find_last_of("0#.,");
  const std::string_view prefix = format.substr(0, first);
  const std::string_view suffix = format.substr(last + 1);
  const std::string_view pattern = format.substr(first, last - first + 1);
  if (prefix.find_first_of("0#") != std::string_view::npos || suffix.find_first_of("0#") != std::string_view::npos) {
    return std::nullopt;
  }
  const size_t point = pattern.find('.');
  const std::string_view whole_pattern = pattern.substr(0, point);
  const std::string_view fraction_pattern = point == std::string_view::npos ? "" : pattern.substr(point + 1);
  int min_whole = 0, max_fraction = 0, min_fraction = 0;
  for (char c : whole_pattern) min_whole += c == '0';
  for (size_t i = 0; i < fraction_pattern.size(); ++i) {
    if (fraction_pattern[i] == '0' || fraction_pattern[i] == '#') ++max_fraction;
    // The last "0" sets how many decimals must stay, while "#" only raises the maximum: "0.0#"
    // shows one or two decimals.
    if (fraction_pattern[i] == '0') min_fraction = max_fraction;
  }
  // A percent sign in the literal text stays in the output and also multiplies the number by 100.
  const bool percent = (std::string(prefix) + std::string(suffix)).find('%') != std::string::npos;
  const double scaled = percent ? number * 100 : number;
  std::string whole, fraction;
  SplitFixed(std::fabs(scaled), max_fraction, whole, fraction);
  while (static_cast<int>(fraction.size()) > min_fraction && fraction.back() == '0') fraction.pop_back();
  // Without a "0" before the point a lone zero is left out, so "#.##" prints 0.5 as .5.
  if (whole == "0" && min_whole == 0) whole.clear();
  // Zeros are filled in before grouping so that they are grouped as well: 7 under "0,000" becomes
  // 0007 and then 0,007.
  if (static_cast<int>(whole.size()) < min_whole) whole.insert(0, min_whole - whole.size(), '0');
  if (whole_pattern.find(',') != std::string_view::npos) whole = Grouped(whole);
  return std::string(prefix) + Sign(scaled, whole, fraction) + whole + (fraction.empty() ? "" : "." + fraction) +
         std::string(suffix);
}

std::string PlainText(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  // A real number as the platform prints it: 100000, not 100000.0.
  if (value.is_number_float() && std::isfinite(value.get<double>())) return NumberText(value.get<double>());
  // Infinity and NaN also end up here and are dumped as null. The replace handler substitutes
  // invalid UTF-8 inside containers, where the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string RenderFormatted(const nlohmann::ordered_json& value, std::string_view format) {
  if (value.is_number() && !format.empty()) {
    const char kind = format.front();
    const std::string_view digits = format.substr(1);
    // A standard format is one letter and at most two digits, so the precision lies between 0 and
    // 99 and stoi cannot fail. Other formats are tried as a digit pattern.
    const bool standard = ((kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z')) && digits.size() <= 2 &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
    std::optional<std::string> text;
    if (standard) {
      text = StandardFormat(value, kind, digits.empty() ? -1 : std::stoi(std::string(digits)));
    } else {
      text = CustomFormat(value.get<double>(), format);
    }
    if (text) return *text;
  }
  return PlainText(value);
}

}  // namespace core
