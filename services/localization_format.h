#pragma once

// The formatting of localized texts. FormatLocalizedText fills numbered
// placeholders: {0}, {1}, ... insert the arguments by position, with an
// optional alignment after a comma ({0,8} pads on the left to 8 characters,
// {0,-8} on the right) and an optional format after a colon ({0:N0}); {{ and
// }} stand for single braces. Numbers are written culture-invariant (point
// for decimals, comma for thousands) whatever the device's locale. Formats
// of a number:
//   D[n]  integer, at least n digits         F[n]  fixed, n decimals (2)
//   N[n]  grouped thousands, n decimals (2)  P[n]  times 100, n decimals (2), " %"
//   X[n]  hexadecimal (x: lower case)        G[n]  general (shortest text)
//   a custom pattern of '0', '#', ',' and '.' ("00", "#,##0.0")
// A text argument ignores its format. ApplyCaseRule applies a case rule with
// an ICU culture. Stateless and thread-safe.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "services/localization_language.h"

namespace services {

// An unbalanced brace, a malformed placeholder, a placeholder whose number has no argument, or a
// format that does not apply to its argument.
class LocalizationFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a lookup: a text, an integer or a real number. Implicit, so that callers pass
// plain values: GetLocalizedString("coins", 12500, "Ana"). A float keeps its own shortest text
// ("0.1", not the double's digits).
class LocalizationArgument {
 public:
  using Value = std::variant<std::string, int64_t, double, float>;

  LocalizationArgument(std::string text) : value_(std::move(text)) {}
  LocalizationArgument(std::string_view text) : value_(std::string(text)) {}
  LocalizationArgument(const char* text) : value_(std::string(text)) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  LocalizationArgument(T number) : value_(static_cast<int64_t>(number)) {}
  LocalizationArgument(double number) : value_(number) {}
  LocalizationArgument(float number) : value_(number) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

using LocalizationArguments = std::vector<LocalizationArgument>;

// Why 1000: wider than any label; a downloaded text cannot make a lookup allocate without bound.
inline constexpr int32_t kMaxFormatAlignment = 1000;
// Why 99: the widest number a format can ask for; more digits than any screen shows.
inline constexpr int32_t kMaxFormatPrecision = 99;

// `format` with its placeholders filled (rules above). Every text is formatted, also without
// arguments. Throws LocalizationFormatError.
std::string FormatLocalizedText(std::string_view format, const LocalizationArguments& arguments);

// `text` under `rule` with the case rules of `culture` (an ICU locale name; "" the invariant one):
// upper case, lower case, first character upper and the rest lower, or the whole text lower and
// the first letter of each word upper. Throws std::out_of_range naming "preprocess" for a value
// outside the enumeration.
std::string ApplyCaseRule(std::string_view text, LocalizationPreprocess rule, const std::string& culture);

}  // namespace services
