/*
 * Holds the larger vector, quaternion and colour calculations and the stream output of the math
 * types. Angles enter and leave in degrees and become radians only around the trigonometric calls.
 * The rotation builders rest on each other: LookRotation goes through a basis matrix,
 * FromToRotation through AngleAxis, and RotateTowards through Angle and Slerp. Input without a
 * direction, such as a zero vector, gets a fixed answer (zero, identity or the target) before a
 * division could fail.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector.h"

namespace engine {

namespace {

// Rounding can push the cosine of parallel vectors just above 1, where acos returns NaN; the clamp
// turns that into 0 degrees.
float SafeAcosDeg(float cosine) { return std::acos(mathf::Clamp(cosine, -1.0f, 1.0f)) * kRad2Deg; }

}  // namespace

float Vector2::Angle(Vector2 from, Vector2 to) {
  // One root of the product of squared lengths equals the product of both lengths.
  const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  return SafeAcosDeg(Dot(from, to) / denom);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The 2D cross product tells the side: (1, 0) to (0, 1) gives 1, so +90, and the reverse gives
  // -90. Zero counts as positive, so opposite vectors give +180.
  const float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
  return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float max_length) {
  const float sq = v.SqrMagnitude();
  // Comparing squares avoids a root, and a zero vector always returns here, which keeps the
  // division below from dividing by zero.
  if (sq <= max_length * max_length) return v;
  return v / std::sqrt(sq) * max_length;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float max_delta) {
  const Vector2 d = target - current;
  const float dist = d.Magnitude();
  // The first test prevents overshoot. The second matters for a negative max_delta, which fails
  // the first even at distance 0.
  if (dist <= max_delta || dist == 0.0f) return target;
  return current + d / dist * max_delta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 on_normal) {
  // Dividing by the squared length means the normal need not have length 1.
  const float sq = on_normal.SqrMagnitude();
  if (sq < 1e-15f) return Zero();
  return on_normal * (Dot(v, on_normal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 plane_normal) { return v - Project(v, plane_normal); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  return SafeAcosDeg(Dot(from, to) / denom);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float angle = Angle(from, to);
  // A zero dot product, as for parallel vectors, keeps the angle positive.
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float max_length) {
  const float sq = v.SqrMagnitude();
  if (sq <= max_length * max_length) return v;
  return v / std::sqrt(sq) * max_length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float max_delta) {
  const Vector3 d = target - current;
  const float dist = d.Magnitude();
  if (dist <= max_delta || dist == 0.0f) return target;
  return current + d / dist * max_delta;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Quaternion Quaternion::Euler(float x_deg, float y_deg, float z_deg) {
  // A quaternion holds the sine and cosine of half the angle: 90 degrees about y gives (0, 0.7071,
  // 0, 0.7071).
  const float hx = x_deg * kDeg2Rad * 0.5f, hy = y_deg * kDeg2Rad * 0.5f, hz = z_deg * kDeg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  // The rightmost factor acts first, so the turns go z, x, y. EulerAngles takes rotations apart in
  // this same order, so the two must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle_deg, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  const float h = angle_deg * kDeg2Rad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

namespace {

// Rotation from an orthonormal basis given as the matrix columns r, u, f.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch first recovers a component that is large and divides by four times its value,
  // which keeps the divisor away from 0. A half turn about x has trace 1 - 1 - 1 = -1 and m00 = 1,
  // so s = 4 and x = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Vector3 AnyPerpendicular(Vector3 v) {
  // Expects a unit vector, since 0.9 is compared with its x. A vector close to the x axis is
  // crossed with y instead, because nearly parallel vectors give a useless product.
  const Vector3 c = Vector3::Cross(v, std::fabs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up());
  return c.Normalized();
}

}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // An up vector parallel to forward, or zero, leaves no right direction, so one is picked.
  if (r == Vector3::Zero()) r = AnyPerpendicular(f);
  // Up is rebuilt from the other two axes, so a tilted input still gives an orthonormal basis.
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized(), b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d > 1.0f - 1e-6f) return Identity();
  // Opposite vectors have no usable cross product, but a half turn about any perpendicular axis
  // joins them.
  if (d < -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(a));
  return AngleAxis(SafeAcosDeg(d), Vector3::Cross(a, b));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, hence the absolute value. A dot product of 0.7071 is a half
  // angle of 45 degrees, so the result is 90.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-15f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = mathf::Clamp01(t);
  float d = Dot(a, b);
  // Negating one end keeps its rotation but makes the blend take the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) is close to 0, so the linear blend replaces the division
  // by it.
  if (d > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(d);
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and 30 allowed, t is 1/3; a larger allowance is capped at the target.
  return Slerp(from, to, std::min(1.0f, max_degrees / angle));
}

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  auto wrap = [](float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself, which must read as 0.
    return d >= 360.0f ? 0.0f : d;
  };
  float ex, ey, ez;
  if (std::fabs(m12) < 0.99999f) {
    ex = std::asin(-m12);
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  } else {
    // With x at 90 degrees up or down, y and z turn about the same axis and can't be told apart,
    // so z is set to 0 and y takes the whole turn.
    ex = m12 < 0.0f ? kPi / 2 : -kPi / 2;
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0.0f;
  }
  return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

Color32 Color32::From(Color c) {
  // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
  auto ch = [](float v) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
std::ostream& operator<<(std::ostream& os, Rect r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ")";
}

}  // namespace engine
