#pragma once

// Distance from a rectangle to a point. Stateless value function.

#include <algorithm>
#include <cmath>

#include "platform/engine/rect.h"
#include "platform/engine/vector.h"

namespace core {

// sqrt(dx^2 + dy^2) with dx = max(xMin - px, px - xMax) and dy likewise. The
// excesses are not clamped at 0: a point inside still gets a positive value
// (from the nearer edges, measured inward) and a point beside the rectangle
// counts its inward depth along the other axis.
inline float Distance(engine::Rect rect, engine::Vector2 point) {
  const float dx = std::max(rect.XMin() - point.x, point.x - rect.XMax());
  const float dy = std::max(rect.YMin() - point.y, point.y - rect.YMax());
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace core
