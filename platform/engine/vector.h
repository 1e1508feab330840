/*
 * Builds length, distance and interpolation for points, directions and offsets on a small set of
 * component-wise operators. Vector2 widens to Vector3 implicitly with z = 0, while the way back
 * must be written as a cast because it drops z. Comparison is exact, so code that has to allow for
 * rounding should compare a distance or use a tolerance. Functions without a body here, the stream
 * operators among them, are defined out of line.
 */
#pragma once

// Vector2 and Vector3: plain single-precision value vectors (y is up in 3D)
// with the arithmetic the game uses. Value types, thread-safe, allocation-free.

#include <cmath>
#include <ostream>

#include "platform/engine/mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked: dividing by 0 gives infinities or NaN under IEEE arithmetic, which
  // is why Normalized tests the length first.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // The compound forms go through the binary operators, so both spellings give the same result.
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Exact, component by component: 0 equals -0, and a vector holding NaN is not equal even to
  // itself.
  constexpr bool operator==(const Vector2&) const = default;

  // Avoids the square root, so a comparison against a squared limit is cheaper than one using
  // Magnitude().
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for a vector too short to normalise.
  Vector2 Normalized() const {
    const float m = Magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8); (0.000001, 0) is below the limit and becomes
    // zero. Callers that need a unit vector must allow for the zero result.
    return m > 1e-5f ? *this / m : Zero();
  }

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // From 0 to 10 with t = 1.5, Lerp stops at 10 and LerpUnclamped goes on to 15. At t = 1 the sum
  // a + (b - a) may differ from b by rounding.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * mathf::Clamp01(t); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  // Unsigned angle in degrees between the two directions; 0 when one is zero.
  static float Angle(Vector2 from, Vector2 to);
  // Signed angle in degrees, counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 ClampMagnitude(Vector2 v, float max_length);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float max_delta);
};

// Lets the scalar stand on the left, which the member operator can't offer.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Lets a Vector2 be passed wherever a Vector3 is expected, placing it in the z = 0 plane.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine's
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector3&) const = default;

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for a vector too short to normalise.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }

  // Component-wise product, which Transform uses to apply a scale with a separate factor for each
  // axis.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments matters: Right() with Up() gives Forward(), and swapping them gives
  // Back(). Parallel vectors, or a zero one, give zero.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * mathf::Clamp01(t); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Project(Vector3 v, Vector3 on_normal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 plane_normal);
  // The normal must have unit length: (1, -1, 0) off (0, 1, 0) has a dot product of -1 and gives
  // (1, 1, 0). With a normal of length 2 the correction would be four times too large.
  static Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
  }
  // Unsigned angle in degrees; 0 when one is zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle in degrees, signed by the side of `axis` the rotation turns around.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 ClampMagnitude(Vector3 v, float max_length);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float max_delta);
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// GoogleTest also uses these operators to print the vectors when an expectation fails.
std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace engine
