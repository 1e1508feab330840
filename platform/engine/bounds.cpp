/*
 * Encloses a transformed box by running its corners through the matrix.
 */
#include "platform/engine/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  const Vector3 lo = Min(), hi = Max();
  Vector3 out_lo, out_hi;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 gives (hi.x, lo.y, hi.z).
    const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const Vector3 p = m.MultiplyPoint3x4(corner);
    // The first corner seeds both limits, so their starting values never enter the result.
    out_lo = i == 0 ? p : Vector3::Min(out_lo, p);
    out_hi = i == 0 ? p : Vector3::Max(out_hi, p);
  }
  Bounds b;
  b.SetMinMax(out_lo, out_hi);
  return b;
}

}  // namespace engine
