/*
 * Converts parsed JSON values to a fixed set of C++ types and throws an error quoting the value or
 * its key when that fails. Convert picks a path by target type, and the integer, float and date
 * helpers then work by the kind of value stored, reading strings as text where the target allows
 * it. FindMember reports a missing member and a null one alike, and FromNone gives the result for
 * such an absent value. IsExactly tests the stored kind without converting. Nothing here keeps
 * state between calls.
 */
#include "core/json/json_object_extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/json/number_text.h"

namespace core {
namespace detail {

// clang-format off
template <> std::string_view TypeName<bool>() { return "Boolean"; }
template <> std::string_view TypeName<int16_t>() { return "Int16"; }
template <> std::string_view TypeName<int32_t>() { return "Int32"; }
template <> std::string_view TypeName<int64_t>() { return "Int64"; }
template <> std::string_view TypeName<uint64_t>() { return "UInt64"; }
template <> std::string_view TypeName<float>() { return "Single"; }
template <> std::string_view TypeName<double>() { return "Double"; }
template <> std::string_view TypeName<std::string>() { return "String"; }
template <> std::string_view TypeName<DateTime>() { return "DateTime"; }
template <> std::string_view TypeName<Json>() { return "Object"; }
// clang-format on

namespace {

// The value model's kinds; nlohmann's unsigned numbers fold into kInt64 or,
// above the int64 range, into kDouble.
enum class Kind { kNull, kBool, kInt64, kDouble, kString, kObject, kArray };

Kind KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return Kind::kBool;
    case Json::value_t::number_integer:
      return Kind::kInt64;
    case Json::value_t::number_unsigned:
      // 9223372036854775807 is still kInt64, while 9223372036854775808 is kDouble. Code that needs
      // the exact digits must therefore look at is_number_unsigned() itself.
      return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? Kind::kInt64
                                                                                                 : Kind::kDouble;
    case Json::value_t::number_float:
      return Kind::kDouble;
    case Json::value_t::string:
      return Kind::kString;
    case Json::value_t::object:
      return Kind::kObject;
    case Json::value_t::array:
      return Kind::kArray;
    default:
      return Kind::kNull;
  }
}

// Text of a value for messages and for conversion to a string. Strings come without quotes, and
// only values stored as floats go through NumberText, so large unsigned integers keep all their
// digits.
std::string ValueText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_number_float() ? core::NumberText(value.get<double>()) : value.dump();
}

std::string At(std::string_view key) { return " at key '" + std::string(key) + "'"; }

// The three helpers separate the causes: a cast error for a kind that has no conversion to T, an
// overflow for a number outside T's range, and a format error for text that does not read as a T.
template <typename T>
[[noreturn]] void ThrowCast(const Json& value, std::string_view key) {
  throw JsonInvalidCastError("Value " + ValueText(value) + At(key) + " cannot be converted to " +
                             std::string(TypeName<T>()));
}

template <typename T>
[[noreturn]] void ThrowOverflow(const Json& value, std::string_view key) {
  throw JsonOverflowError("Value " + ValueText(value) + At(key) + " is out of the range of " +
                          std::string(TypeName<T>()));
}

template <typename T>
[[noreturn]] void ThrowFormat(const Json& value, std::string_view key) {
  throw JsonFormatError("Text '" + ValueText(value) + "'" + At(key) + " is not a valid " + std::string(TypeName<T>()));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  // Empty or all-space text ends here, since substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds ASCII letters only, independent of the locale. Texts of different lengths compare unequal
// because both ends are passed to std::equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// ---- integers

template <typename T>
T CheckedInteger(__int128 number, const Json& value, std::string_view key) {
  // __int128 holds every int64_t and uint64_t value, so the comparison cannot wrap: -1 converted
  // to uint64_t is reported as an overflow and does not become 18446744073709551615.
  if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
    ThrowOverflow<T>(value, key);
  }
  return static_cast<T>(number);
}

template <typename T>
T IntegerFromDouble(double number, const Json& value, std::string_view key) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double rounded = std::nearbyint(number);
  // A power of two is exact as a double, whereas the largest int64_t is not, hence the exclusive
  // bound. For int16_t it is 32768: 32767.4 rounds to 32767 and passes, 32767.5 rounds to 32768
  // and overflows.
  const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);  // exclusive
  const double lower = std::is_signed_v<T> ? -upper : 0.0;
  // The condition is written as a negation so that NaN, which fails both comparisons, also ends in
  // the overflow error instead of reaching the cast.
  if (!(rounded >= lower && rounded < upper)) ThrowOverflow<T>(value, key);
  return static_cast<T>(rounded);
}

// Accepts surrounding space, one optional sign and decimal digits, so "1.5" and "1e3" are format
// errors even though the numbers 1.5 and 1e3 would convert.
template <typename T>
T IntegerFromText(const Json& value, std::string_view key) {
  std::string_view text = Trim(value.get_ref<const std::string&>());
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) ThrowFormat<T>(value, key);
  uint64_t magnitude = 0;
  // The text is known to be all digits by now, so the only possible failure is a magnitude above
  // the uint64_t range. Reading the magnitude unsigned also lets "-9223372036854775808" through,
  // whose digits alone exceed int64_t.
  if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc()) {
    ThrowOverflow<T>(value, key);
  }
  const __int128 number = negative ? -static_cast<__int128>(magnitude) : static_cast<__int128>(magnitude);
  return CheckedInteger<T>(number, value, key);
}

template <typename T>
T ConvertInteger(const Json& value, std::string_view key) {
  // Must come before the switch: KindOf calls values above the int64_t range kDouble, and as a
  // double 18446744073709551615 rounds up to 2^64, which would overflow uint64_t although the
  // value fits.
  if (value.is_number_unsigned()) return CheckedInteger<T>(value.get<uint64_t>(), value, key);
  switch (KindOf(value)) {
    case Kind::kInt64:
      return CheckedInteger<T>(value.get<int64_t>(), value, key);
    case Kind::kDouble:
      return IntegerFromDouble<T>(value.get<double>(), value, key);
    case Kind::kString:
      return IntegerFromText<T>(value, key);
    case Kind::kBool:
      return value.get<bool>() ? 1 : 0;
    default:
      ThrowCast<T>(value, key);
  }
}

// ---- floating point

template <typename T>
T FloatFromText(const Json& value, std::string_view key) {
  std::string_view text = Trim(value.get_ref<const std::string&>());
  // from_chars takes a minus sign but no plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  T result{};
  const auto [stop, error] = std::from_chars(text.data(), end, result, std::chars_format::general);
  // from_chars stops at the first character it cannot use, so "1.5x" leaves stop short of end and
  // is refused. A number out of range is still consumed whole and goes on to the next check.
  if (text.empty() || stop != end) ThrowFormat<T>(value, key);
  if (error == std::errc::result_out_of_range) {
    // Either beyond the range or below the smallest subnormal: the latter is zero.
    long double wide = 0;
    // The wider type tells the two cases apart. For float, "1e-60" reads as a tiny value and gives
    // zero with its sign kept, while "1e60" is not below 1 and overflows.
    if (std::from_chars(text.data(), end, wide, std::chars_format::general).ec == std::errc() &&
        std::fabs(wide) < 1.0L) {
      return std::signbit(wide) ? -T{0} : T{0};
    }
    ThrowOverflow<T>(value, key);
  }
  // from_chars also accepts "inf" and "nan", which are refused here as malformed text.
  if (error != std::errc() || !std::isfinite(result)) ThrowFormat<T>(value, key);
  return result;
}

template <typename T>
T ConvertFloat(const Json& value, std::string_view key) {
  switch (value.type()) {
    case Json::value_t::number_integer:
      // Integers beyond T's precision are rounded without an error: 16777217 becomes 16777216 as a
      // float.
      return static_cast<T>(value.get<int64_t>());
    case Json::value_t::number_unsigned:
      return static_cast<T>(value.get<uint64_t>());
    case Json::value_t::number_float: {
      const double number = value.get<double>();
      const T result = static_cast<T>(number);
      // Catches a finite double that is too large for float, such as 1e300. A value that was
      // already infinite or NaN passes through unchanged.
      if (std::isinf(result) && std::isfinite(number)) ThrowOverflow<T>(value, key);
      return result;
    }
    case Json::value_t::string:
      return FloatFromText<T>(value, key);
    case Json::value_t::boolean:
      return value.get<bool>() ? T{1} : T{0};
    default:
      ThrowCast<T>(value, key);
  }
}

// ---- dates

// Reads `count` digits at `pos` into `out`; false when they are not digits.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
  if (pos + count > text.size()) return false;
  out = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!IsDigit(text[pos + i])) return false;
    out = out * 10 + (text[pos + i] - '0');
  }
  // The position moves only after all digits were read, so a failed read leaves it where it was,
  // though `out` may have changed.
  pos += count;
  return true;
}

// Consumes `c` only when it is there, so the same call serves for required characters and, with
// the result tested or ignored, for optional ones.
bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// Reads yyyy-MM-dd, then optionally a time after 'T', 't' or a space, and then optionally 'Z' or
// an offset. Seconds and their fraction may be left out, and an offset may follow a bare date.
// Gives none on anything else.
std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
  using namespace std::chrono;
  text = Trim(text);
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d)) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // The digits alone allow impossible dates; this refuses 2023-02-29 or month 13.
  if (!date.ok()) return std::nullopt;
  DateTicks fraction{0};
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
    ++pos;
    if (!ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi)) return std::nullopt;
    if (Expect(text, pos, ':')) {
      if (!ReadDigits(text, pos, 2, s)) return std::nullopt;
      if (Expect(text, pos, '.')) {
        constexpr int kTickDigits = 7;
        int64_t ticks = 0;
        int digits = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) {
          if (digits < kTickDigits) ticks = ticks * 10 + (text[pos] - '0');  // finer digits are dropped
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to seven digits: ".25" is read as 25 and padded to 2500000
        // ticks, a quarter of a second.
        for (int i = digits; i < kTickDigits; ++i) ticks *= 10;
        fraction = DateTicks{ticks};
      }
    }
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  }
  // Text without an offset keeps zero here and is thus read as UTC.
  minutes offset{0};
  if (pos < text.size()) {
    if (text[pos] == 'Z' || text[pos] == 'z') {
      ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
      const int sign = text[pos++] == '-' ? -1 : 1;
      int oh = 0, om = 0;
      if (!ReadDigits(text, pos, 2, oh)) return std::nullopt;
      // The result is ignored because the colon is optional: "+02:00" and "+0200" mean the same.
      Expect(text, pos, ':');
      if (!ReadDigits(text, pos, 2, om) || oh > 14 || om > 59) return std::nullopt;
      offset = minutes{sign * (oh * 60 + om)};
    }
  }
  // Whatever is left unread makes the whole text invalid, such as a trailing word or a second
  // offset.
  if (pos != text.size()) return std::nullopt;
  // The offset is subtracted to get from local time to UTC: 12:00+02:00 becomes 10:00. This can
  // carry a date near either limit out of range, so the range is checked afterwards.
  const DateTime instant = DateTime{sys_days{date}} + hours{h} + minutes{mi} + seconds{s} + fraction - offset;
  if (instant < kMinDateTime || instant > kMaxDateTime) return std::nullopt;
  return instant;
}

}  // namespace

void RequireObject(const Json& object) {
  if (!object.is_object()) throw JsonInvalidCastError("Json value " + ValueText(object) + " is not an object");
}

// Returns a pointer into `object`, valid only while that member stays in place, or nullptr when
// the key is missing or its value is null. Throws when `object` is not an object.
const Json* FindMember(const Json& object, std::string_view key) {
  RequireObject(object);
  // Linear like the ordered map itself, but without building a key string.
  for (const auto& member : object.get_ref<const Json::object_t&>()) {
    if (member.first == key) return member.second.is_null() ? nullptr : &member.second;
  }
  return nullptr;
}

template <typename T>
T Convert(const Json& value, std::string_view key) {
  // bool has to be tested before the integral branch, because std::is_integral_v is true for it as
  // well.
  if constexpr (std::is_same_v<T, bool>) {
    switch (KindOf(value)) {
      case Kind::kBool:
        return value.get<bool>();
      case Kind::kInt64:
        // Any nonzero number is true, but as text only "true" and "false" are accepted, so the
        // string "1" is a format error.
        return !(value.is_number_unsigned() ? value.get<uint64_t>() == 0 : value.get<int64_t>() == 0);
      case Kind::kDouble:
        return value.get<double>() != 0.0;
      case Kind::kString: {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        ThrowFormat<T>(value, key);
      }
      default:
        ThrowCast<T>(value, key);
    }
  } else if constexpr (std::is_integral_v<T>) {
    return ConvertInteger<T>(value, key);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ConvertFloat<T>(value, key);
  } else if constexpr (std::is_same_v<T, std::string>) {
    switch (KindOf(value)) {
      case Kind::kString:
        return value.get<std::string>();
      case Kind::kInt64:
      case Kind::kDouble:
        // 18446744073709551615 arrives here as kDouble, yet it is stored as an integer, so its
        // text has every digit.
        return ValueText(value);
      case Kind::kBool:
        return value.get<bool>() ? "true" : "false";
      default:
        ThrowCast<T>(value, key);
    }
  } else if constexpr (std::is_same_v<T, DateTime>) {
    if (!value.is_string()) ThrowCast<T>(value, key);
    const auto date = ParseIsoDateTime(value.get_ref<const std::string&>());
    if (!date) ThrowFormat<T>(value, key);
    return *date;
  } else {
    static_assert(std::is_same_v<T, Json>);
    // The value is copied whole, a JSON null included.
    return value;
  }
}

template <typename T>
T FromNone(std::string_view key) {
  // Only strings and Json have an empty value to stand for absence. A number, bool or date throws,
  // so a missing member is not mistaken for 0 or false.
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
    return T{};
  } else {
    throw JsonInvalidCastError("Value" + At(key) + " is missing or null and cannot be converted to " +
                               std::string(TypeName<T>()));
  }
}

template <typename T>
bool IsExactly(const Json& value) {
  if constexpr (std::is_same_v<T, bool>) return value.is_boolean();
  // Goes by kind and not by storage: an unsigned 5 counts as int64_t, and one above the int64_t
  // range counts as double. Types not tested here, such as int32_t or float, are false for every
  // value.
  if constexpr (std::is_same_v<T, int64_t>) return KindOf(value) == Kind::kInt64;
  if constexpr (std::is_same_v<T, double>) return KindOf(value) == Kind::kDouble;
  if constexpr (std::is_same_v<T, std::string>) return value.is_string();
  if constexpr (std::is_same_v<T, Json>) return !value.is_null();
  return false;  // no other type exists in the value model
}

void ThrowNotOfType(const Json& element, std::string_view type_name) {
  throw JsonError("Value " + ValueText(element) + " in list is not of type " + std::string(type_name) + "!");
}

void ThrowNotArray(std::string_view key) {
  throw JsonError("Object at key " + std::string(key) + " is not a json array!");
}

void ThrowDuplicateKey(std::string_view key) {
  throw JsonError("Duplicate key " + std::string(key) + " in dictionary");
}

// The templates are defined only in this source file, so callers elsewhere link against these
// explicit instantiations. A new target type needs a line in this list, a TypeName specialisation
// and a branch in Convert that accepts it.
#define DP_JSON_TARGET(T)                               \
  template T Convert<T>(const Json&, std::string_view); \
  template T FromNone<T>(std::string_view);             \
  template bool IsExactly<T>(const Json&);
DP_JSON_TARGET(bool)
DP_JSON_TARGET(int16_t)
DP_JSON_TARGET(int32_t)
DP_JSON_TARGET(int64_t)
DP_JSON_TARGET(uint64_t)
DP_JSON_TARGET(float)
DP_JSON_TARGET(double)
DP_JSON_TARGET(std::string)
DP_JSON_TARGET(DateTime)
DP_JSON_TARGET(Json)
#undef DP_JSON_TARGET

}  // namespace detail
}  // namespace core
