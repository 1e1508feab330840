#pragma once

// Vec2 is the lockstep kit's plane vector of two Fixp components. Every
// product and quotient of components is the Fixp one, so results are
// bit-identical on every peer. Lengths use the approximation of Magnitude
// (never a square root): exact along the axes, about 1 % off elsewhere. A
// plain value: any thread may use it.

#include <cstdint>
#include <string>

#include "match/simulation/lockstep/fixp.h"

namespace lockstep {

// A plain two-component float vector, the bridge to floating-point code.
struct Float2 {
  float x = 0.0f;
  float y = 0.0f;
};

// A plain three-component float vector.
struct Float3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

struct Vec2 {
  static const Vec2 Zero;
  // Coefficient of the length approximation: 28025/65536.
  static constexpr Fixp Magic = Fixp::FromRawData(448400);

  constexpr Vec2() = default;
  constexpr Vec2(Fixp x_value, Fixp y_value) : x(x_value), y(y_value) {}
  // Each component converted as Fixp(float).
  constexpr explicit Vec2(Float2 v) : x(v.x), y(v.y) {}

  constexpr Float2 ToFloat2() const { return {x.Float(), y.Float()}; }
  // (x, height, y): the plane's y becomes the third component.
  constexpr Float3 ToVector3(float height) const { return {x.Float(), height, y.Float()}; }

  friend constexpr Vec2 operator+(Vec2 v, Vec2 w) { return {v.x + w.x, v.y + w.y}; }
  friend constexpr Vec2 operator-(Vec2 v, Vec2 w) { return {v.x - w.x, v.y - w.y}; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  // Component by component.
  friend constexpr Vec2 operator*(Vec2 v, Vec2 w) { return {v.x * w.x, v.y * w.y}; }
  friend constexpr Vec2 operator*(Vec2 v, Fixp f) { return {v.x * f, v.y * f}; }
  friend constexpr Vec2 operator/(Vec2 v, Fixp f) { return {v.x / f, v.y / f}; }
  constexpr Vec2& operator+=(Vec2 w) { return *this = *this + w; }
  constexpr Vec2& operator-=(Vec2 w) { return *this = *this - w; }
  friend constexpr bool operator==(Vec2 v, Vec2 w) = default;
  constexpr bool Equals(Vec2 other) const { return *this == other; }

  constexpr Vec2 Abs() const { return {x.Abs(), y.Abs()}; }
  constexpr Vec2 Perp() const { return {y, -x}; }

  // max + Magic x min^2 / max, each step a Fixp operation in this order:
  // q = min / max, t = q x min, u = Magic x t. Zero for (0, 0).
  static constexpr Fixp Magnitude(Fixp x, Fixp y) {
    const Fixp a = x.Abs();
    const Fixp b = y.Abs();
    const Fixp m = b < a ? a : b;
    if (m == Fixp::Zero) return Fixp::Zero;
    const Fixp s = (a + b) - m;
    const Fixp q = s / m;
    const Fixp t = q * s;
    const Fixp u = Magic * t;
    return m + u;
  }
  constexpr Fixp Length() const { return Magnitude(x, y); }
  constexpr Fixp Distance(Vec2 other) const { return (*this - other).Length(); }
  constexpr Vec2 Towards(Vec2 other) const { return other - *this; }
  constexpr Vec2 Towards(Vec2 other, Fixp length) const { return (other - *this).Normalized() * length; }
  // Without maximize_length the result is no longer than the distance to other.
  constexpr Vec2 Towards(Vec2 other, Fixp length, bool maximize_length) const {
    if (maximize_length) return Towards(other, length);
    const Vec2 d = other - *this;
    const Fixp distance = d.Length();
    return d.Normalized() * (length < distance ? length : distance);
  }
  constexpr Fixp Dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr Fixp NormalizedDot(Vec2 other) const { return Normalized().Dot(other.Normalized()); }
  // Unchanged when the length is zero.
  constexpr Vec2 Normalized() const {
    const Fixp length = Length();
    return length == Fixp::Zero ? *this : *this / length;
  }
  // The complex product: this rotated and scaled by right.
  constexpr Vec2 Project(Vec2 right) const { return {x * right.x - y * right.y, x * right.y + y * right.x}; }
  static constexpr Vec2 Lerp(Vec2 one, Vec2 two, Fixp ratio) { return one * (Fixp::One - ratio) + two * ratio; }

  // (low 32 bits of x.raw) + (low 32 bits of y.raw) x 1500450271, wrapping.
  constexpr int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(x.GetHashCode()) +
                                static_cast<uint32_t>(y.GetHashCode()) * 1500450271u);
  }
  // "Vec2 (x, y)" with the components as floats.
  std::string ToString() const;

  Fixp x;
  Fixp y;
};

inline constexpr Vec2 Vec2::Zero{};

}  // namespace lockstep
