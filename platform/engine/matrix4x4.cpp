/*
 * Builds affine matrices, multiplies them and applies them to points and directions. Matrices act
 * on column vectors, so the right factor of a product acts first; TRS and LocalToWorldMatrix both
 * depend on that order. Most code goes through the (row, column) operator, while GetColumn and
 * SetColumn index the column-major array directly.
 */
#include "platform/engine/matrix4x4.h"

#include "platform/engine/transform.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // For (0, 0, 0.7071, 0.7071), zz and wz are both 1, so column 0 becomes (0, 1, 0): x turns to y.
  // The formulas hold only for a unit quaternion.
  const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 r = Identity();
  r(0, 0) = 1.0f - (yy + zz);
  r(1, 0) = xy + wz;
  r(2, 0) = xz - wy;
  r(0, 1) = xy - wz;
  r(1, 1) = 1.0f - (xx + zz);
  r(2, 1) = yz + wx;
  r(0, 2) = xz + wy;
  r(1, 2) = yz - wx;
  r(2, 2) = 1.0f - (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  Matrix4x4 r = Identity();
  r(0, 0) = scale.x;
  r(1, 1) = scale.y;
  r(2, 2) = scale.z;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
  Matrix4x4 r = Identity();
  r.SetColumn(3, Vector4(offset, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int c = 0; c < 3; ++c) {
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
    // rotation, along the object's own axes, without a full product.
    for (int row = 0; row < 3; ++row) r(row, c) *= s[c];
  }
  r.SetColumn(3, Vector4(position, 1.0f));
  return r;
}

Vector4 Matrix4x4::GetColumn(int column) const {
  // Column 3, the translation, starts at element 12.
  return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
  m[column * 4] = v.x;
  m[column * 4 + 1] = v.y;
  m[column * 4 + 2] = v.z;
  m[column * 4 + 3] = v.w;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // The sums go into a separate matrix, so m * m reads unchanged operands.
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
      r(row, c) = sum;
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  // The bottom row is ignored and nothing is divided by w, so this fits affine matrices, not
  // perspective ones.
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
  const Matrix4x4 local = Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
  const Transform* parent = transform.Parent();
  // The recursion ends at the root. With the parent on the left, a point passes through its own
  // local matrix first.
  return parent ? LocalToWorldMatrix(*parent) * local : local;
}

}  // namespace engine
