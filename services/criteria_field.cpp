/*
 * Turns texts and source values into one tagged value and orders two such values. Construction
 * settles the kind once, through the readers, and the operators then work on the stored kind
 * without parsing again, except when a text meets a double. The three basic comparison operators
 * go through Compare, whose empty result makes each of them false.
 */
#include "services/criteria_field.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

namespace services {

namespace {

std::string_view Trim(std::string_view text) {
  // The cast is needed because isspace is undefined for negative char values, which bytes above
  // 127 can be.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Succeeds only if the whole trimmed text is one number that fits T. "9223372036854775808"
// overflows int64_t and is refused here, so the field constructor goes on to read it as a double.
template <typename T>
std::optional<T> ReadNumber(std::string_view text) {
  text = Trim(text);
  // from_chars refuses a leading "+".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Checking `end` refuses trailing characters: "1,5" stops at the comma and yields nothing. A "+"
  // before "-" was left in place, so "+-5" fails as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Absent counts as 0 and booleans as 1 or 0. Integers beyond 2^53 may be rounded by the cast.
std::optional<double> AsDouble(const std::optional<CriteriaValue>& value) {
  if (!value) return 0.0;
  if (const bool* b = std::get_if<bool>(&*value)) return *b ? 1.0 : 0.0;
  if (const int64_t* i = std::get_if<int64_t>(&*value)) return static_cast<double>(*i);
  if (const double* d = std::get_if<double>(&*value)) return *d;
  // An enumeration name "12" therefore equals the double 12.0, though it does not compare with the
  // integer 12.
  return ReadCriteriaDouble(std::get<std::string>(*value));
}

bool IsDouble(const std::optional<CriteriaValue>& value) { return value && std::holds_alternative<double>(*value); }

// -1, 0 or 1; none when the two do not compare.
std::optional<int> Compare(const std::optional<CriteriaValue>& left, const std::optional<CriteriaValue>& right) {
  // Must come before the absence checks: an absent field against 0.5 compares as 0 < 0.5, whereas
  // against an integer it takes the rules below.
  if (IsDouble(left) || IsDouble(right)) {
    const std::optional<double> a = AsDouble(left);
    const std::optional<double> b = AsDouble(right);
    // Without the NaN checks both tests in the next line would be false and NaN would count as
    // equal to everything.
    if (!a || !b || std::isnan(*a) || std::isnan(*b)) return std::nullopt;
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
  }
  if (!left) return std::nullopt;
  if (!right) return 1;
  // Equal indexes also guarantee that std::get in the visitor finds the same alternative and
  // cannot throw.
  if (left->index() != right->index()) return std::nullopt;
  return std::visit(
      [&](const auto& a) -> int {
        const auto& b = std::get<std::decay_t<decltype(a)>>(*right);
        return a < b ? -1 : (b < a ? 1 : 0);
      },
      *left);
}

}  // namespace

std::optional<bool> ReadCriteriaBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<int64_t> ReadCriteriaInt64(std::string_view text) { return ReadNumber<int64_t>(text); }

std::optional<double> ReadCriteriaDouble(std::string_view text) {
  const std::optional<double> value = ReadNumber<double>(text);
  // from_chars accepts "inf" and "nan"; refusing them here leaves such words as texts.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// The integer is tried before the double because the double reader would accept "5" too, and a
// double follows other comparison rules.
CriteriaField::CriteriaField(std::string_view text) {
  if (const auto b = ReadCriteriaBool(text)) {
    value_ = *b;
  } else if (const auto i = ReadCriteriaInt64(text)) {
    value_ = *i;
  } else if (const auto d = ReadCriteriaDouble(text)) {
    value_ = *d;
  } else {
    // Keeps the text as given: blanks are trimmed only for the readers, so " abc " retains them.
    value_ = std::string(text);
  }
}

// A bool passed to the constructors would be ambiguous between int64_t and double, so it is stored
// directly.
CriteriaField CriteriaField::FromBool(bool value) {
  CriteriaField field;
  field.value_ = value;
  return field;
}

CriteriaField CriteriaField::FromValue(const LiveOpsValue& value) {
  struct Visitor {
    CriteriaField operator()(std::monostate) const { return {}; }
    CriteriaField operator()(bool b) const { return FromBool(b); }
    // The cast picks the integer constructor; a bare int32_t converts equally well to int64_t and
    // double.
    CriteriaField operator()(int32_t i) const { return CriteriaField(static_cast<int64_t>(i)); }
    CriteriaField operator()(int64_t i) const { return CriteriaField(i); }
    CriteriaField operator()(float) const { return {}; }
    CriteriaField operator()(double d) const { return CriteriaField(d); }
    // Goes through the text reader, so a source text "12" becomes an integer.
    CriteriaField operator()(const std::string& s) const { return CriteriaField(std::string_view(s)); }
    CriteriaField operator()(const EnumName& e) const {
      CriteriaField field;
      field.value_ = e.name;
      return field;
    }
  };
  return std::visit(Visitor{}, value);
}

std::string CriteriaField::Text() const {
  if (!value_) return "";
  if (const bool* b = std::get_if<bool>(&*value_)) return *b ? "True" : "False";
  if (const int64_t* i = std::get_if<int64_t>(&*value_)) return std::to_string(*i);
  if (const double* d = std::get_if<double>(&*value_)) {
    if (std::isnan(*d)) return "NaN";
    if (std::isinf(*d)) return *d > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // At 15 digits the rounding noise of binary fractions disappears, so 0.1 prints as "0.1", but
    // the text may not read back to the identical double.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), *d, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text) c = c == 'e' ? 'E' : c;
    return text;
  }
  return std::get<std::string>(*value_);
}

size_t CriteriaField::Hash() const {
  if (!value_) return 0;
  return std::visit([](const auto& v) { return std::hash<std::decay_t<decltype(v)>>{}(v); }, *value_);
}

// An empty optional equals no number, so for values that do not compare this is false and != is
// true.
bool CriteriaField::operator==(const CriteriaField& other) const { return Compare(value_, other.value_) == 0; }
bool CriteriaField::operator<(const CriteriaField& other) const { return Compare(value_, other.value_) == -1; }
bool CriteriaField::operator>(const CriteriaField& other) const { return Compare(value_, other.value_) == 1; }

}  // namespace services
