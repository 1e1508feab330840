/*
 * Pins down Fixp results bit for bit where rounding, wrapping or saturation could go more than one
 * way. A raw value counts steps of 2^-20, so One is 1048576 and DeltaUnit is 1. Many cases compare
 * RawData(), which makes an error of a single step visible. The tests share no state.
 */
#include "match/simulation/lockstep/fixp.h"

#include <gtest/gtest.h>

#include <limits>

namespace lockstep {
namespace {

constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinRaw = std::numeric_limits<int64_t>::min();

// Takes the bits unscaled: Raw(1) is 2^-20, while Fixp(1) has the raw value 2^20.
Fixp Raw(int64_t raw) { return Fixp::FromRawData(raw); }

TEST(Fixp, ProductsRoundTowardMinusInfinity) {
  EXPECT_EQ(Fixp(1.5) * Fixp(1.5), Fixp(2.25));
  EXPECT_EQ(Fixp::DeltaUnit * Fixp::DeltaUnit, Fixp::Zero);
  // -1 / 2^20 floors to -1; truncation would give 0.
  EXPECT_EQ((-Fixp::DeltaUnit * Fixp::DeltaUnit).RawData(), -1);
  EXPECT_EQ((Fixp(-3) * Fixp(2.5)).RawData(), Fixp(-7.5).RawData());
}

TEST(Fixp, QuotientsTruncateTowardZero) {
  EXPECT_EQ((Fixp::One / Fixp(3)).RawData(), 349525);
  // 1048576 / 3 is 349525.33, so a floor would give -349526 here. Quotients and products round
  // negative results differently.
  EXPECT_EQ((-Fixp::One / Fixp(3)).RawData(), -349525);
  EXPECT_EQ((Fixp::One / Fixp(-3)).RawData(), -349525);
  EXPECT_EQ(Fixp(7) / Fixp(2), Fixp(3.5));
}

TEST(Fixp, DivisionByZeroSaturatesBySignOfDividend) {
  EXPECT_EQ((Fixp(5) / Fixp::Zero).RawData(), kMaxRaw);
  EXPECT_EQ((Fixp(-5) / Fixp::Zero).RawData(), kMinRaw);
  EXPECT_EQ(Fixp::Zero / Fixp::Zero, Fixp::Zero);
  // The one quotient beyond the range wraps instead of trapping.
  EXPECT_EQ((Raw(int64_t{-1} << 43) / Raw(-1)).RawData(), kMinRaw);
}

TEST(Fixp, ArithmeticWrapsModulo2To64) {
  EXPECT_EQ((Raw(kMaxRaw) + Fixp::DeltaUnit).RawData(), kMinRaw);
  EXPECT_EQ((Raw(kMinRaw) - Fixp::DeltaUnit).RawData(), kMaxRaw);
  // The minimum has no positive counterpart in 64 bits, so negation and Abs() both return it,
  // still negative.
  EXPECT_EQ((-Raw(kMinRaw)).RawData(), kMinRaw);
  EXPECT_EQ(Raw(kMinRaw).Abs().RawData(), kMinRaw);
  EXPECT_EQ(Fixp(int64_t{1} << 43).RawData(), kMinRaw);
  // 2^23 squared is 2^46: the raw product 2^86 wraps to zero.
  EXPECT_EQ(Fixp(1 << 23) * Fixp(1 << 23), Fixp::Zero);
}

TEST(Fixp, FloatingPointConversionsTruncateTowardZero) {
  EXPECT_EQ(Fixp(0.1f).RawData(), 104857);
  EXPECT_EQ(Fixp(-0.1f).RawData(), -104857);
  EXPECT_EQ(Fixp(0.1).RawData(), 104857);
  EXPECT_EQ(Fixp(2.5f).Float(), 2.5f);
  EXPECT_EQ(Fixp::DeltaUnit.Double(), 9.5367431640625e-07);
  // Floating-point input saturates and NaN becomes zero, whereas the integer constructor wraps. A
  // bare C++ cast to an integer would be undefined for these three inputs.
  EXPECT_EQ(Fixp(std::numeric_limits<double>::quiet_NaN()), Fixp::Zero);
  EXPECT_EQ(Fixp(std::numeric_limits<float>::infinity()).RawData(), kMaxRaw);
  EXPECT_EQ(Fixp(-1e30).RawData(), kMinRaw);
}

TEST(Fixp, IntAndLongAreTheFloor) {
  EXPECT_EQ(Fixp(-0.5).Int(), -1);
  EXPECT_EQ(Fixp(-0.5).Long(), -1);
  EXPECT_EQ(Fixp(2.75).Int(), 2);
  EXPECT_EQ(Fixp(int64_t{1} << 33).Int(), 0);  // low 32 bits
  EXPECT_EQ(Fixp(int64_t{1} << 33).Long(), int64_t{1} << 33);
}

TEST(Fixp, Rounding) {
  struct Case {
    double value;
    Fixp (Fixp::*op)() const;
    double expected;
  };
  // Round sends halves upward, not away from zero: 2.5 gives 3 but -2.5 gives -2.
  const Case cases[] = {
      {-1.5, &Fixp::Floor, -2},       {-1.5, &Fixp::Ceil, -1},    {2.5, &Fixp::Round, 3},
      {-2.5, &Fixp::Round, -2},       {-2.6, &Fixp::Round, -3},   {-1.5, &Fixp::Truncated, -1},
      {-1.5, &Fixp::TruncatedUp, -2}, {1.5, &Fixp::Truncated, 1}, {1.5, &Fixp::TruncatedUp, 2},
      {0, &Fixp::Truncated, 0},       {0, &Fixp::TruncatedUp, 0}, {3, &Fixp::Ceil, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((Fixp(c.value).*c.op)(), Fixp(c.expected)) << c.value;
  }
}

TEST(Fixp, ClampTestsTheUpperBoundFirst) {
  // The arguments are lower bound, upper bound, value. With crossed bounds 3 and 1, the value 2
  // exceeds the upper bound and gives 1; testing the lower bound first would give 3.
  EXPECT_EQ(Fixp::Clamp(Fixp(3), Fixp(1), Fixp(2)), Fixp(1));
  EXPECT_EQ(Fixp::Clamp(Fixp(3), Fixp(1), Fixp(0)), Fixp(3));
  EXPECT_EQ(Fixp::Clamp(Fixp(1), Fixp(3), Fixp(2)), Fixp(2));
  EXPECT_EQ(Fixp::Max(Fixp(1), Fixp(2)), Fixp(2));
  EXPECT_EQ(Fixp::Min(Fixp(1), Fixp(2)), Fixp(1));
}

TEST(Fixp, LerpIsTwoProductsAndASum) {
  EXPECT_EQ(Fixp::Lerp(Fixp(2), Fixp(4), Fixp(0.5)), Fixp(3));
  EXPECT_EQ(Fixp::Lerp(Fixp(2), Fixp(4), Fixp(2)), Fixp(6));  // not clamped
  // One third of the way rounds each product down on its own.
  const Fixp third = Fixp::One / Fixp(3);
  // Both sides have the raw value 3 x 349525 = 1048575, one step below One.
  EXPECT_EQ(Fixp::Lerp(Fixp::Zero, Fixp(3), third), Fixp(3) * third);
}

TEST(Fixp, ComparisonHashAndText) {
  EXPECT_LT(Fixp(-1), Fixp::Zero);
  EXPECT_EQ(Fixp(1).CompareTo(Fixp(2)), -1);
  EXPECT_EQ(Fixp(2).CompareTo(Fixp(2)), 0);
  EXPECT_EQ(Fixp(3).CompareTo(Fixp(2)), 1);
  // The high word 7 leaves no trace in the hash; folding it in by xor would give 2.
  EXPECT_EQ(Raw((int64_t{7} << 32) | 5).GetHashCode(), 5);
  EXPECT_EQ(Fixp(2.5).ToString(), "2.5");
  EXPECT_EQ(Fixp(-3).ToString(), "-3");
}

}  // namespace
}  // namespace lockstep
