#pragma once

// BallEllipse is the ball's landing ellipse as the review camera receives it:
// where it stands, which way its long axis points, and its two semi-axes.
// A plain value.

#include "platform/engine/vector.h"

namespace core {

struct BallEllipse {
  engine::Vector2 Alignment;
  engine::Vector2 Position;
  float P = 0.0f;
  float Q = 0.0f;

  bool operator==(const BallEllipse&) const = default;
};

}  // namespace core
