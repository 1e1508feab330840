#pragma once

// CriteriaField is one value of a remote-actions criteria: absent, or a
// boolean, a 64-bit integer, a double or a text, with the comparison rules
// of the criteria (a double on either side compares both as numbers; other
// values compare only with their own kind; kinds that do not compare make
// <, > and == false). Texts from outside are read in one fixed order
// (boolean, integer, double, else text) and numbers are read and written
// culture-invariant (the point is always "."). Texts compare by code point.
// Immutable value type; thread-safe.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace services {

using CriteriaValue = std::variant<bool, int64_t, double, std::string>;

// The name of an enumeration value: kept as text, never read as a number.
struct EnumName {
  std::string name;
};
// What a source may deliver; float has no place in a field and becomes absent.
using LiveOpsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, EnumName>;

class CriteriaField {
 public:
  CriteriaField() = default;
  explicit CriteriaField(int64_t value) : value_(value) {}
  explicit CriteriaField(double value) : value_(value) {}
  // Read as boolean, integer or double when it is one.
  explicit CriteriaField(std::string_view text);
  static CriteriaField FromValue(const LiveOpsValue& value);
  static CriteriaField FromBool(bool value);

  const std::optional<CriteriaValue>& Value() const { return value_; }
  bool HasValue() const { return value_.has_value(); }
  // "True"/"False", decimal integers, doubles with up to 15 significant digits, texts unchanged, "" when absent.
  std::string Text() const;
  size_t Hash() const;

  bool operator==(const CriteriaField& other) const;
  bool operator!=(const CriteriaField& other) const { return !(*this == other); }
  bool operator<(const CriteriaField& other) const;
  bool operator>(const CriteriaField& other) const;
  bool operator<=(const CriteriaField& other) const { return *this == other || *this < other; }
  bool operator>=(const CriteriaField& other) const { return *this == other || *this > other; }
  bool Equals(const CriteriaField& other) const { return *this == other; }

 private:
  std::optional<CriteriaValue> value_;
};

// Culture-invariant readers of outside texts; surrounding blanks allowed.
std::optional<bool> ReadCriteriaBool(std::string_view text);
std::optional<int64_t> ReadCriteriaInt64(std::string_view text);
// Finite numbers only.
std::optional<double> ReadCriteriaDouble(std::string_view text);

}  // namespace services
