#pragma once

// LineRenderer draws a polyline through its positions, in order: world
// points, a width from its start to its end, and a colour gradient along it.
// Nothing is drawn by the headless engine; the points are kept as set, so a
// test reads after any frame what the screen would show while the renderer is
// enabled. Positions are indexed from 0; the count is set first (as the
// preview does with its point slots) and may be cut again. Frame-loop only.

#include <cstddef>
#include <vector>

#include "platform/engine/gradient.h"
#include "platform/engine/renderer.h"
#include "platform/engine/vector.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // New slots hold (0, 0, 0); a smaller count cuts the end; a negative count
  // counts as 0.
  void SetPositionCount(int count);
  // Ignored for an index outside [0, PositionCount()).
  void SetPosition(int index, Vector3 position);
  // (0, 0, 0) for an index outside [0, PositionCount()).
  Vector3 GetPosition(int index) const;
  // Replaces the points and their count.
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return positions_; }

  float StartWidth() const { return start_width_; }
  void SetStartWidth(float width) { start_width_ = width; }
  float EndWidth() const { return end_width_; }
  void SetEndWidth(float width) { end_width_ = width; }
  // Colour along the line, start (0) to end (1).
  const Gradient& ColorGradient() const { return gradient_; }
  void SetColorGradient(Gradient gradient) { gradient_ = std::move(gradient); }

 private:
  std::vector<Vector3> positions_;
  float start_width_ = 1.0f;
  float end_width_ = 1.0f;
  Gradient gradient_;
};

}  // namespace engine
