#pragma once

// AnalyticsValue is one parameter value of an analytics event before it
// becomes text: null, a string, a 32- or 64-bit integer, a float, a double,
// a bool, an enumeration member or a date and time. AnalyticsValueText
// renders it in a culture: integers with the culture's negative sign, floats
// at 7 and doubles at 15 significant digits (rounded; exponent form "E+07",
// "E-05" below 1e-4 or from 1e7, resp. 1e15, up) with the culture's decimal
// separator, bools as "True"/"False", enumeration members by name (the
// decimal number when the member has none), dates (UTC) in the culture's
// short date and long time. Stateless.

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/culture_info.h"

namespace telemetry {

// An enumeration member: its name, empty when the number names no member.
struct AnalyticsEnum {
  int64_t number = 0;
  std::string name;
};

using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, AnalyticsEnum,
                                    std::chrono::system_clock::time_point>;

// Parameters in the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;
using AnalyticsObjectParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// A null (std::monostate) gives ""; callers leave nulls out before.
std::string AnalyticsValueText(const AnalyticsValue& value, const engine::CultureInfo& culture);

// Members by name for an enum with a table of (member, name) pairs.
template <typename E, typename Names>
AnalyticsEnum EnumValue(E value, const Names& names) {
  for (const auto& [member, name] : names) {
    if (member == value) return {static_cast<int64_t>(value), name};
  }
  return {static_cast<int64_t>(value), ""};
}

}  // namespace telemetry
