#pragma once

// The value formatters of attribute rows, card icons, a character's height,
// shop quantities and tournament percentages. Each turns one single-precision
// value into the text shown, in the culture it was given (decimal and group
// separators, minus sign). Whole-number texts truncate toward zero where the
// formatter says so; every other rounding is half away from zero, applied to
// the value's shortest decimal digits (so 1.005f shows as 1.01 with two
// decimals). A negative value keeps its sign. Immutable after construction;
// safe to share between records.

#include <string>

#include "platform/engine/culture_info.h"

namespace assets {

class IAttributeDisplayer {
 public:
  virtual ~IAttributeDisplayer() = default;
  virtual std::string GetDisplayFormatted(float value) const = 0;
};

// Shared by the formatters: the culture they write in.
class CultureDisplayer : public IAttributeDisplayer {
 public:
  explicit CultureDisplayer(engine::CultureInfo culture = engine::CultureInfo::Invariant())
      : culture_(std::move(culture)) {}

 protected:
  const engine::CultureInfo& Culture() const { return culture_; }

 private:
  engine::CultureInfo culture_;
};

// The value truncated toward zero: 1234.567 -> "1234", -9.99 -> "-9".
class IntegerDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// Metres with two decimals and "m": "1234.57m".
class DistanceDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// One decimal: "1234.6".
class FloatDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// Rounded, with group separators: "1,235".
class IntegerThousandSeparatorFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// Seconds shown as rounded milliseconds (scaled in single precision): "1234567 ms".
class MillisecondsDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// A fraction as a truncated percentage: 0.129 -> "12%".
class PercentageDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// Truncated with a leading plus: "+1234", -3 -> "+-3".
class PlusDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// Rounded to a whole number, not scaled: "1235".
class ResponseAndRecoverDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// Rounded to a whole number: "1235".
class SpeedDisplayFormatter final : public CultureDisplayer {
 public:
  using CultureDisplayer::CultureDisplayer;
  std::string GetDisplayFormatted(float value) const override;
};

// The value truncated toward zero into 32 bits; NaN gives 0 and values beyond the range the nearest limit.
int32_t TruncateToInt32(float value);
// A whole number in the culture, without group separators.
std::string IntegerText(int64_t value, const engine::CultureInfo& culture);
// `value` rounded half away from zero to `decimals` places (0 to 9), with group separators when `grouped`.
std::string FixedText(float value, int decimals, bool grouped, const engine::CultureInfo& culture);

}  // namespace assets
