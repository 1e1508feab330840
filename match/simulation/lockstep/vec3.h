#pragma once

// Vec3 is the lockstep kit's space vector of three Fixp components, with the
// same exact arithmetic as Vec2. Its length chains the Vec2 approximation:
// Magnitude(Magnitude(x, y), z). A plain value: any thread may use it.

#include <cstdint>
#include <string>

#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

struct Vec3 {
  static const Vec3 Zero;

  constexpr Vec3() = default;
  constexpr Vec3(Fixp x_value, Fixp y_value, Fixp z_value) : x(x_value), y(y_value), z(z_value) {}
  // Each component converted as Fixp(float).
  constexpr explicit Vec3(Float3 v) : x(v.x), y(v.y), z(v.z) {}

  constexpr Float3 ToFloat3() const { return {x.Float(), y.Float(), z.Float()}; }

  friend constexpr Vec3 operator+(Vec3 v, Vec3 w) { return {v.x + w.x, v.y + w.y, v.z + w.z}; }
  friend constexpr Vec3 operator-(Vec3 v, Vec3 w) { return {v.x - w.x, v.y - w.y, v.z - w.z}; }
  friend constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
  // Component by component.
  friend constexpr Vec3 operator*(Vec3 v, Vec3 w) { return {v.x * w.x, v.y * w.y, v.z * w.z}; }
  friend constexpr Vec3 operator*(Vec3 v, Fixp f) { return {v.x * f, v.y * f, v.z * f}; }
  friend constexpr Vec3 operator/(Vec3 v, Fixp f) { return {v.x / f, v.y / f, v.z / f}; }
  constexpr Vec3& operator+=(Vec3 w) { return *this = *this + w; }
  constexpr Vec3& operator-=(Vec3 w) { return *this = *this - w; }
  friend constexpr bool operator==(Vec3 v, Vec3 w) = default;
  constexpr bool Equals(Vec3 other) const { return *this == other; }

  constexpr Vec3 Abs() const { return {x.Abs(), y.Abs(), z.Abs()}; }
  constexpr Fixp Length() const { return Vec2::Magnitude(Vec2::Magnitude(x, y), z); }
  constexpr Fixp Distance(Vec3 other) const { return (*this - other).Length(); }
  static constexpr Fixp Dot(Vec3 left, Vec3 right) { return left.x * right.x + left.y * right.y + left.z * right.z; }
  constexpr Fixp Dot(Vec3 other) const { return Dot(*this, other); }
  // Unchanged when the length is zero.
  constexpr Vec3 Normalized() const {
    const Fixp length = Length();
    return length == Fixp::Zero ? *this : *this / length;
  }
  static constexpr Vec3 Lerp(Vec3 one, Vec3 two, Fixp ratio) { return one * (Fixp::One - ratio) + two * ratio; }

  // The Vec2 hash of x and y; z takes no part.
  constexpr int32_t GetHashCode() const { return Vec2(x, y).GetHashCode(); }
  // "Vec3 (x, y, z)" with the components as floats.
  std::string ToString() const;

  Fixp x;
  Fixp y;
  Fixp z;
};

inline constexpr Vec3 Vec3::Zero{};

}  // namespace lockstep
