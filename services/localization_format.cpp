/*
 * Fills numbered placeholders in a text and applies case rules to it. A single pass over the
 * format string copies literal text, parses each placeholder, turns its argument into text by the
 * argument's type and pads the result. Most number formats pass through an intermediate form that
 * keeps sign, integer digits and decimals apart, so padding and grouping work on bare digits and
 * the sign is added last. Malformed input ends in an exception, so no partly filled text is
 * returned. Case rules are separate from this and go through ICU strings or the title-case helper.
 */
#include "services/localization_format.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/json/number_text.h"
#include "core/string_extensions.h"

namespace services {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Marked as never returning, so branches of value-returning functions can end in it without a
// return statement.
[[noreturn]] void Fail(const char* message) { throw LocalizationFormatError(message); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a bounded decimal number at `pos`; none when there is no digit.
std::optional<int32_t> ReadNumber(std::string_view text, size_t& pos, int32_t limit) {
  // With no digit here, pos stays where it was and the caller decides whether a number was
  // required. A number above the limit throws instead, checked after each digit so that a long run
  // of digits cannot overflow the sum.
  if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
  int64_t value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    if (value > limit) Fail(kBadFormat);
    ++pos;
  }
  return static_cast<int32_t>(value);
}

void SkipSpaces(std::string_view text, size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

// A number's sign and its digits with `decimals` decimals after a point (none when 0).
struct Fixed {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

Fixed ToFixed(int64_t value, int32_t decimals) {
  Fixed fixed;
  fixed.negative = value < 0;
  // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude
  // 9223372036854775808 does not fit the signed type.
  const uint64_t magnitude = fixed.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  fixed.integer = std::to_string(magnitude);
  fixed.fraction.assign(static_cast<size_t>(decimals), '0');
  return fixed;
}

// Expects a finite value, which FormatNumber checks before it gets here. The sign is taken from
// the sign bit and the digits from the absolute value, so the digits never carry a minus.
Fixed ToFixed(double value, int32_t decimals) {
  Fixed fixed;
  fixed.negative = std::signbit(value);
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::fixed, decimals);
  // to_chars reports an error instead of writing past the buffer when the text does not fit. It
  // adds no terminator, so the end pointer delimits the digits.
  if (error != std::errc()) Fail(kBadFormat);
  const std::string_view digits(buffer, static_cast<size_t>(end - buffer));
  const size_t point = digits.find('.');
  fixed.integer = std::string(digits.substr(0, point));
  if (point != std::string_view::npos) fixed.fraction = std::string(digits.substr(point + 1));
  // "-0.00" reads "0.00".
  if (fixed.integer.find_first_not_of('0') == std::string::npos &&
      fixed.fraction.find_first_not_of('0') == std::string::npos) {
    fixed.negative = false;
  }
  return fixed;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: "12500" gets one
    // before index 2, giving "12,500". The test on i keeps "125" from starting with a comma.
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Join(const Fixed& fixed, bool grouped, const std::string& suffix = "") {
  std::string out = fixed.negative ? "-" : "";
  out += grouped ? Grouped(fixed.integer) : fixed.integer;
  if (!fixed.fraction.empty()) out += "." + fixed.fraction;
  return out + suffix;
}

// Derives digit limits from the pattern, rounds to the most decimals allowed, then trims or pads.
// With "#,##0.0", 1234.56 needs at least one integer digit and exactly one decimal, and the comma
// turns grouping on, so it becomes "1,234.6".
template <typename Number>
std::string Custom(Number value, std::string_view pattern) {
  const size_t point = pattern.find('.');
  const std::string_view integer_part = pattern.substr(0, point);
  const std::string_view fraction_part = point == std::string_view::npos ? "" : pattern.substr(point + 1);
  const bool grouped = integer_part.find(',') != std::string_view::npos;
  int32_t min_integer = 0;
  bool counting = false;
  for (const char c : integer_part) {
    // From the first '0' on, each '0' or '#' demands a digit, so "0#" asks for two integer digits
    // and "#0" for one.
    if (c == '0') counting = true;
    if (counting && (c == '0' || c == '#')) ++min_integer;
  }
  int32_t max_fraction = 0;
  int32_t min_fraction = 0;
  for (const char c : fraction_part) {
    if (c == '0' || c == '#') ++max_fraction;
    // The last '0' sets the minimum, including any '#' before it: "0.0#" shows one to two
    // decimals, "0.#0" exactly two.
    if (c == '0') min_fraction = max_fraction;
  }
  if (max_fraction > kMaxFormatPrecision || min_integer > kMaxFormatPrecision) Fail(kBadFormat);
  Fixed fixed = ToFixed(value, max_fraction);
  while (static_cast<int32_t>(fixed.fraction.size()) > min_fraction && fixed.fraction.back() == '0') {
    fixed.fraction.pop_back();
  }
  // Leading zeros go first, so a lone "0" survives only if the pattern demands it: 0.5 is ".5"
  // under "#.##" and "0.5" under "0.##".
  const size_t significant = fixed.integer.find_first_not_of('0');
  fixed.integer = significant == std::string::npos ? "" : fixed.integer.substr(significant);
  if (static_cast<int32_t>(fixed.integer.size()) < min_integer) {
    fixed.integer.insert(0, static_cast<size_t>(min_integer) - fixed.integer.size(), '0');
  }
  if (fixed.integer.empty() && fixed.fraction.empty()) fixed.negative = false;
  return Join(fixed, grouped);
}

std::string Hexadecimal(int64_t value, int32_t digits, bool upper) {
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // Negative values show their two's complement bits. Integer arguments are stored as int64_t, so
  // -1 gives sixteen F digits even when the caller passed a narrower type.
  uint64_t bits = static_cast<uint64_t>(value);
  std::string out;
  // The body runs once even for zero, which therefore gives "0" and not an empty text.
  do {
    out.insert(out.begin(), alphabet[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int32_t>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), '0');
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

template <typename Number>
std::string FormatNumber(Number value, std::string_view format) {
  if constexpr (std::is_same_v<Number, double>) {
    // Checked before the format is looked at, so NaN and the infinities ignore it, even a
    // malformed one.
    if (!std::isfinite(value)) return NonFinite(value);
  }
  if (format.empty()) {
    if constexpr (std::is_same_v<Number, double>) {
      return core::NumberText(value);
    } else {
      return std::to_string(value);
    }
  }
  // Patterns contain no letters, so this test must come before the first character is read as a
  // format letter.
  if (format.find_first_not_of("0#,.") == std::string_view::npos) return Custom(value, format);
  const char letter = format[0];
  std::optional<int32_t> precision;
  if (format.size() > 1) {
    size_t pos = 1;
    // No digits after the letter leaves the precision unset and each case picks its default, while
    // "N0" sets it to zero. Anything left after the digits, as in "N2x", is an error.
    precision = ReadNumber(format, pos, kMaxFormatPrecision);
    if (!precision || pos != format.size()) Fail(kBadFormat);
  }
  switch (letter) {
    case 'D':
    case 'd':
      if constexpr (std::is_same_v<Number, double>) {
        Fail(kBadFormat);
      } else {
        Fixed fixed = ToFixed(value, 0);
        const auto digits = static_cast<size_t>(precision.value_or(0));
        // The sign is not counted as a digit: -5 under "D3" becomes "-005".
        if (fixed.integer.size() < digits) fixed.integer.insert(0, digits - fixed.integer.size(), '0');
        return Join(fixed, false);
      }
    case 'X':
    case 'x':
      if constexpr (std::is_same_v<Number, double>) {
        Fail(kBadFormat);
      } else {
        return Hexadecimal(value, precision.value_or(0), letter == 'X');
      }
    case 'F':
    case 'f':
      return Join(ToFixed(value, precision.value_or(2)), false);
    case 'N':
    case 'n':
      return Join(ToFixed(value, precision.value_or(2)), true);
    case 'P':
    case 'p': {
      const double percent = static_cast<double>(value) * 100.0;
      // Multiplying by 100 can overflow a finite double to infinity, so the product needs its own
      // check before ToFixed.
      if (!std::isfinite(percent)) return NonFinite(percent);
      return Join(ToFixed(percent, precision.value_or(2)), true, " %");
    }
    case 'G':
    case 'g':
      if constexpr (std::is_same_v<Number, double>) {
        return core::NumberText(value);
      } else {
        return std::to_string(value);
      }
    default:
      Fail(kBadFormat);
  }
}

std::string FormatArgument(const LocalizationArgument& argument, std::string_view format) {
  return std::visit(
      [&](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, float>) {
          // Widening to double first would expose extra digits, 0.1f turning into
          // 0.10000000149011612, so the plain and general forms use the float directly. Other
          // formats widen it, as do non-finite values, which FormatNumber then names.
          if (std::isfinite(value) && (format.empty() || format == "G" || format == "g")) {
            return core::NumberText(value);
          }
          return FormatNumber(static_cast<double>(value), format);
        } else {
          return FormatNumber(value, format);
        }
      },
      argument.Get());
}

int32_t CodePoints(std::string_view text) {
  int32_t count = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts
    // once and alignment is not thrown off by accented text.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

// For "{0,8:N0}" with 12500, the index is 0, the alignment 8 and the item format "N0". The
// argument becomes "12,500", six characters, so two spaces go before it.
std::string FormatLocalizedText(std::string_view format, const LocalizationArguments& arguments) {
  std::string out;
  out.reserve(format.size());
  size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos];
    if (c == '}') {
      if (pos + 1 < format.size() && format[pos + 1] == '}') {
        out += '}';
        pos += 2;
        continue;
      }
      Fail(kBadFormat);
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 < format.size() && format[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }
    ++pos;
    // No spaces are skipped before the index, so "{ 0}" is malformed, while "{0 , -8 }" is
    // accepted.
    const std::optional<int32_t> index = ReadNumber(format, pos, std::numeric_limits<int32_t>::max() / 10);
    if (!index) Fail(kBadFormat);
    SkipSpaces(format, pos);
    int32_t alignment = 0;
    if (pos < format.size() && format[pos] == ',') {
      ++pos;
      SkipSpaces(format, pos);
      const bool left = pos < format.size() && format[pos] == '-';
      if (left) ++pos;
      const std::optional<int32_t> width = ReadNumber(format, pos, kMaxFormatAlignment);
      if (!width) Fail(kBadFormat);
      alignment = left ? -*width : *width;
      SkipSpaces(format, pos);
    }
    std::string_view item_format;
    if (pos < format.size() && format[pos] == ':') {
      const size_t start = ++pos;
      while (pos < format.size() && format[pos] != '}') {
        // Braces cannot be escaped inside an item format: the first '}' ends the placeholder and a
        // '{' is an error.
        if (format[pos] == '{') Fail(kBadFormat);
        ++pos;
      }
      item_format = format.substr(start, pos - start);
    }
    if (pos >= format.size() || format[pos] != '}') Fail(kBadFormat);
    ++pos;
    // Tested after the whole placeholder is parsed, so a malformed one reports the format error
    // even when its index is out of range too.
    if (static_cast<size_t>(*index) >= arguments.size()) Fail(kBadIndex);
    const std::string text = FormatArgument(arguments[static_cast<size_t>(*index)], item_format);
    // Text wider than the alignment gives zero or negative padding and is inserted whole, never
    // cut.
    const int32_t padding = std::abs(alignment) - CodePoints(text);
    if (alignment > 0 && padding > 0) out.append(static_cast<size_t>(padding), ' ');
    // Inserted text is not scanned again, so braces inside an argument appear as they are.
    out += text;
    if (alignment < 0 && padding > 0) out.append(static_cast<size_t>(padding), ' ');
  }
  return out;
}

std::string ApplyCaseRule(std::string_view text, LocalizationPreprocess rule, const std::string& culture) {
  if (rule == LocalizationPreprocess::None) return std::string(text);
  const icu::Locale locale(culture.c_str());
  switch (rule) {
    case LocalizationPreprocess::None:
      return std::string(text);
    case LocalizationPreprocess::AllUpperCase:
      // The locale matters here: under Turkish rules "i" becomes "İ". The length can change as
      // well, as "ß" becomes "SS".
      return Utf8(Unicode(text).toUpper(locale));
    case LocalizationPreprocess::AllLowerCase:
      return Utf8(Unicode(text).toLower(locale));
    case LocalizationPreprocess::FirstUpperCase: {
      const icu::UnicodeString whole = Unicode(text);
      if (whole.isEmpty()) return "";
      // The first character may take two UTF-16 units, so the cut follows its real length and does
      // not split a surrogate pair.
      const int32_t first = U16_LENGTH(whole.char32At(0));
      icu::UnicodeString head(whole, 0, first);
      icu::UnicodeString rest(whole, first);
      return Utf8(head.toUpper(locale)) + Utf8(rest.toLower(locale));
    }
    case LocalizationPreprocess::CamelCase:
      return core::ToTitleCase(text, culture);
  }
  throw std::out_of_range("preprocess");
}

}  // namespace services
