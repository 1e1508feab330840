/*
 * Draws integers by reducing the advanced state to the requested width, and points by repeating
 * such draws over a shape's bounding box until one falls inside.
 */
#include "match/simulation/lockstep/rng.h"

#include <stdexcept>
#include <utility>

namespace lockstep {

int64_t Rng::Get(int64_t min, int64_t max) {
  Next();
  if (min == max) return min;
  if (max < min) std::swap(min, max);
  // Unsigned subtraction cannot overflow: [-4, 4] gives width 9. The full 64-bit range wraps to 0
  // and must bypass the modulo.
  const uint64_t width = static_cast<uint64_t>(max) - static_cast<uint64_t>(min) + 1;
  const uint64_t offset = width == 0 ? state_ : state_ % width;
  return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

Vec2 Rng::Get(const Shape& shape) {
  if (shape.Min() - shape.Max() == Vec2::Zero) return shape.center;
  const Vec2 min = shape.Min();
  const Vec2 max = shape.Max();
  if (!(min.x < max.x && min.y < max.y)) {
    throw std::invalid_argument("Rng::Get: the shape has no inside to draw a point from");
  }
  while (true) {
    const Fixp x = Get(shape.Min().x, shape.Max().x);
    const Fixp y = Get(shape.Min().y, shape.Max().y);
    const Vec2 point(x, y);
    if (shape.Contains(point)) return point;
  }
}

}  // namespace lockstep
