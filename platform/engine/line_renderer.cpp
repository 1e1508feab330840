/*
 * Stores and returns the line's points, checking each count or index before the vector is touched,
 * so that a bad one never reaches it.
 */
#include "platform/engine/line_renderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
