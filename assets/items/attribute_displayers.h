#pragma once

// The value formatters of attribute rows, card icons, a character's height,
// shop quantities and tournament percentages. Each turns one single-precision
// value into the text shown, in the culture it was given (decimal and group
// separators, minus sign). Whole-number texts truncate toward zero where the
// formatter says so; every other rounding is half away from zero, applied to
// the value's shortest decimal digits (so 1.005f shows as 1.01 with two
// decimals). A negative value keeps its sign. Immutable after construction;
// safe to share between records.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/culture_info.h"

namespace assets {

class IAttributeDisplayer {
 public:
  virtual ~IAttributeDisplayer() = default;
  virtual std::string GetDisplayFormatted(float value) const = 0;
};

// One formatter: `Format` applied in the culture given at construction.
template <std::string (*Format)(float value, const engine::CultureInfo& culture)>
class CultureDisplayFormatter final : public IAttributeDisplayer {
 public:
  explicit CultureDisplayFormatter(engine::CultureInfo culture = engine::CultureInfo::Invariant())
      : culture_(std::move(culture)) {}
  std::string GetDisplayFormatted(float value) const override { return Format(value, culture_); }

 private:
  engine::CultureInfo culture_;
};

// The texts of the formatters below, for the value 1234.567 in an English culture.
std::string IntegerText(float value, const engine::CultureInfo& culture);            // "1234" (-9.99: "-9")
std::string DistanceText(float value, const engine::CultureInfo& culture);           // "1234.57m"
std::string FloatText(float value, const engine::CultureInfo& culture);              // "1234.6"
std::string ThousandSeparatorText(float value, const engine::CultureInfo& culture);  // "1,235"
std::string MillisecondsText(float value, const engine::CultureInfo& culture);       // "1234567 ms"
std::string PercentageText(float value, const engine::CultureInfo& culture);         // "123456%" (0.129: "12%")
std::string PlusText(float value, const engine::CultureInfo& culture);               // "+1234" (-3: "+-3")
std::string WholeText(float value, const engine::CultureInfo& culture);              // "1235"

// Truncated: every attribute row and the card icons.
using IntegerDisplayFormatter = CultureDisplayFormatter<&IntegerText>;
// A character's height in metres, two decimals.
using DistanceDisplayFormatter = CultureDisplayFormatter<&DistanceText>;
using FloatDisplayFormatter = CultureDisplayFormatter<&FloatText>;
// Shop quantities and prices, rounded with group separators.
using IntegerThousandSeparatorFormatter = CultureDisplayFormatter<&ThousandSeparatorText>;
// Seconds as rounded milliseconds (scaled in single precision).
using MillisecondsDisplayFormatter = CultureDisplayFormatter<&MillisecondsText>;
// A tournament's qualification zone: the fraction x 100, truncated.
using PercentageDisplayFormatter = CultureDisplayFormatter<&PercentageText>;
using PlusDisplayFormatter = CultureDisplayFormatter<&PlusText>;
// Rounded, not scaled.
using ResponseAndRecoverDisplayFormatter = CultureDisplayFormatter<&WholeText>;
using SpeedDisplayFormatter = CultureDisplayFormatter<&WholeText>;

// The value truncated toward zero into 32 bits; NaN gives 0 and values beyond the range the nearest limit.
int32_t TruncateToInt32(float value);
// A whole number in the culture, without group separators.
std::string WholeNumberText(int64_t value, const engine::CultureInfo& culture);
// `value` rounded half away from zero to `decimals` places (0 to 9), with group separators when `grouped`.
std::string FixedText(float value, int decimals, bool grouped, const engine::CultureInfo& culture);

}  // namespace assets
