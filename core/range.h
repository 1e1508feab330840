#pragma once

// Range<T> is a minimum and a maximum of an ordered type with inclusive
// containment tests. Nothing is enforced on construction: a range whose
// minimum is above its maximum exists and reports !IsValid(). Floating-point
// bounds and values compare in the total order where NaN is below every
// number and equal to itself.

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json/number_text.h"

namespace core {

template <typename T>
class Range {
 public:
  Range() = default;
  Range(T minimum, T maximum) : minimum_(minimum), maximum_(maximum) {}

  const T& Minimum() const { return minimum_; }
  const T& Maximum() const { return maximum_; }
  void SetMinimum(T value) { minimum_ = value; }
  void SetMaximum(T value) { maximum_ = value; }

  bool IsValid() const { return Compare(minimum_, maximum_) <= 0; }
  bool ContainsValue(const T& value) const { return Compare(minimum_, value) <= 0 && Compare(value, maximum_) <= 0; }
  // Both valid, and `other` holds this range's minimum and maximum.
  bool IsInsideRange(const Range& other) const {
    return IsValid() && other.IsValid() && other.ContainsValue(minimum_) && other.ContainsValue(maximum_);
  }
  // Both valid, and this range holds the other's minimum and maximum.
  bool ContainsRange(const Range& other) const { return other.IsInsideRange(*this); }

  // "[minimum, maximum]", each in its ordinary text form ("[0.4, 4]").
  std::string ToString() const { return "[" + Text(minimum_) + ", " + Text(maximum_) + "]"; }

 private:
  static int Compare(const T& x, const T& y) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(x)) return std::isnan(y) ? 0 : -1;
      if (std::isnan(y)) return 1;
    }
    return x < y ? -1 : (y < x ? 1 : 0);
  }

  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      return NumberText(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }

  T minimum_{};
  T maximum_{};
};

}  // namespace core
