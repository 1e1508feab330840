#pragma once

// Fixp is a signed 64-bit fixed-point number with 20 fraction bits, the number
// type of the lockstep kit. Every operation is integer arithmetic on the raw
// value, so peers that apply the same operations to the same inputs get the
// same bits on any processor; only the conversions from and to floating point
// touch floats. Sums, differences, products and the shifted dividend of a
// quotient wrap modulo 2^64 of the raw value; products round toward minus
// infinity, quotients toward zero. Division by zero is defined (see
// operator/). A plain value: any thread may use it.

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace lockstep {

class Fixp {
 public:
  // Number of fraction bits.
  static constexpr int Bits = 20;
  // Raw value of 1.0.
  static constexpr int64_t Unit = int64_t{1} << Bits;
  // Raw value of 0.5.
  static constexpr int64_t HalfUnit = Unit >> 1;
  // Raw value of the largest fraction below 1.0 (every fraction bit set).
  static constexpr int64_t MaxLessThanUnit = Unit - 1;
  static const Fixp One;
  static const Fixp Zero;
  // The smallest step, 2^-20.
  static const Fixp DeltaUnit;

  constexpr Fixp() = default;
  // Exact: n times 2^20.
  constexpr explicit Fixp(int32_t n) : raw_(int64_t{n} * Unit) {}
  // n shifted left by 20 in 64 bits: wraps for |n| >= 2^43.
  constexpr explicit Fixp(int64_t n) : raw_(Wrap(static_cast<uint64_t>(n) << Bits)) {}
  // Widened to double, then as Fixp(double).
  constexpr explicit Fixp(float f) : Fixp(static_cast<double>(f)) {}
  // d times 2^20 truncated toward zero. Not a number gives Zero; a value
  // beyond the raw range saturates to the largest or smallest raw value.
  constexpr explicit Fixp(double d) : raw_(TruncateToRaw(d * static_cast<double>(Unit))) {}

  static constexpr Fixp FromRawData(int64_t raw) {
    Fixp f;
    f.raw_ = raw;
    return f;
  }

  constexpr int64_t RawData() const { return raw_; }
  // Floor of the value, low 32 bits.
  constexpr int32_t Int() const { return static_cast<int32_t>(raw_ >> Bits); }
  // Floor of the value.
  constexpr int64_t Long() const { return raw_ >> Bits; }
  constexpr double Double() const { return static_cast<double>(raw_) * (1.0 / static_cast<double>(Unit)); }
  constexpr float Float() const { return static_cast<float>(Double()); }
  // Float() in the shortest text that reads back as the same float.
  std::string ToString() const;

  friend constexpr Fixp operator+(Fixp a, Fixp b) {
    return FromRawData(Wrap(static_cast<uint64_t>(a.raw_) + static_cast<uint64_t>(b.raw_)));
  }
  friend constexpr Fixp operator-(Fixp a, Fixp b) {
    return FromRawData(Wrap(static_cast<uint64_t>(a.raw_) - static_cast<uint64_t>(b.raw_)));
  }
  friend constexpr Fixp operator-(Fixp a) { return FromRawData(Wrap(0 - static_cast<uint64_t>(a.raw_))); }
  // The wrapped 64-bit product of the raw values, shifted right by 20: the
  // floor of the exact product while |a x b| < 2^23.
  friend constexpr Fixp operator*(Fixp a, Fixp b) {
    return FromRawData(Wrap(static_cast<uint64_t>(a.raw_) * static_cast<uint64_t>(b.raw_)) >> Bits);
  }
  // a.raw shifted left by 20 (wrapping for |a| >= 2^23), divided by b.raw
  // truncating toward zero. Dividing by Zero saturates by the sign of that
  // shifted dividend: the largest raw value above zero, the smallest below,
  // Zero for Zero. The one quotient that does not fit (smallest raw value by
  // raw -1) wraps to the smallest raw value.
  friend constexpr Fixp operator/(Fixp a, Fixp b) {
    const int64_t dividend = Wrap(static_cast<uint64_t>(a.raw_) << Bits);
    if (b.raw_ == 0) {
      if (dividend == 0) return FromRawData(0);
      return FromRawData(dividend > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
    }
    if (b.raw_ == -1) return FromRawData(Wrap(0 - static_cast<uint64_t>(dividend)));
    return FromRawData(dividend / b.raw_);
  }
  constexpr Fixp& operator+=(Fixp b) { return *this = *this + b; }
  constexpr Fixp& operator-=(Fixp b) { return *this = *this - b; }
  constexpr Fixp& operator*=(Fixp b) { return *this = *this * b; }
  constexpr Fixp& operator/=(Fixp b) { return *this = *this / b; }

  friend constexpr bool operator==(Fixp a, Fixp b) = default;
  friend constexpr auto operator<=>(Fixp a, Fixp b) = default;
  constexpr bool Equals(Fixp other) const { return raw_ == other.raw_; }
  // The low 32 bits of the raw value.
  constexpr int32_t GetHashCode() const { return static_cast<int32_t>(raw_); }
  constexpr int CompareTo(Fixp other) const { return raw_ < other.raw_ ? -1 : (raw_ > other.raw_ ? 1 : 0); }

  // Two's-complement absolute value: the smallest raw value stays as it is.
  constexpr Fixp Abs() const { return raw_ < 0 ? -*this : *this; }
  // Toward minus infinity.
  constexpr Fixp Floor() const { return FromRawData(raw_ & ~MaxLessThanUnit); }
  // Toward plus infinity.
  constexpr Fixp Ceil() const { return (*this + FromRawData(MaxLessThanUnit)).Floor(); }
  // Nearest whole number, halves toward plus infinity.
  constexpr Fixp Round() const { return (*this + FromRawData(HalfUnit)).Floor(); }
  // Toward zero.
  constexpr Fixp Truncated() const { return raw_ > 0 ? Floor() : Ceil(); }
  // Away from zero.
  constexpr Fixp TruncatedUp() const { return raw_ > 0 ? Ceil() : Floor(); }

  static constexpr Fixp Max(Fixp f1, Fixp f2) { return f1 > f2 ? f1 : f2; }
  static constexpr Fixp Min(Fixp f1, Fixp f2) { return f1 < f2 ? f1 : f2; }
  // The upper bound is tested first: when min lies above max, max wins for
  // values above max.
  static constexpr Fixp Clamp(Fixp min, Fixp max, Fixp v) { return v > max ? max : (v < min ? min : v); }
  // valueA x (One - ratio) + valueB x ratio; ratio is not clamped.
  static constexpr Fixp Lerp(Fixp value_a, Fixp value_b, Fixp ratio);

 private:
  // Two's-complement reinterpretation (well defined since C++20).
  static constexpr int64_t Wrap(uint64_t bits) { return static_cast<int64_t>(bits); }
  static constexpr int64_t TruncateToRaw(double scaled) {
    if (scaled != scaled) return 0;
    // 2^63 is exactly representable; every double below it converts.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (scaled >= kTwoTo63) return std::numeric_limits<int64_t>::max();
    if (scaled < -kTwoTo63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(scaled);
  }

  int64_t raw_ = 0;
};

inline constexpr Fixp Fixp::One = Fixp::FromRawData(Fixp::Unit);
inline constexpr Fixp Fixp::Zero = Fixp::FromRawData(0);
inline constexpr Fixp Fixp::DeltaUnit = Fixp::FromRawData(1);

constexpr Fixp Fixp::Lerp(Fixp value_a, Fixp value_b, Fixp ratio) { return value_a * (One - ratio) + value_b * ratio; }

}  // namespace lockstep
