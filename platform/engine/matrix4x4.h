#pragma once
// Matrix4x4: a 4 x 4 single-precision matrix in column-major order (m[c * 4 +
// r]), the form of shader matrix values and of affine transforms: column 3
// holds the translation. A value type, thread-safe.
#include <array>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector4.h"

namespace engine {

class Transform;

struct Matrix4x4 {
  std::array<float, 16> m{};

  static Matrix4x4 Identity();
  // The rotation of the unit quaternion in the upper-left 3 x 3 block.
  static Matrix4x4 Rotate(Quaternion q);
  // The diagonal (x, y, z, 1).
  static Matrix4x4 Scale(Vector3 scale);
  // The identity with the offset in column 3.
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  float operator()(int row, int column) const { return m[column * 4 + row]; }
  float& operator()(int row, int column) { return m[column * 4 + row]; }
  Vector4 GetColumn(int column) const;
  void SetColumn(int column, Vector4 v);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  // The point with w = 1 (translation applied).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // The direction with w = 0 (no translation).
  Vector3 MultiplyVector(Vector3 v) const;
  bool operator==(const Matrix4x4&) const = default;
};

// The transform's local-to-world matrix: the products of every ancestor's
// local translation, rotation and scale, root first.
Matrix4x4 LocalToWorldMatrix(const Transform& transform);

}  // namespace engine
