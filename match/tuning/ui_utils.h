#pragma once

// UIUtils holds the size of the match's interface canvas, so that positions
// stored as fractions of the canvas can be turned into canvas units. One per
// world; before SetCanvasDimension the canvas is 1125 x 2436.

#include "match/tuning/tuning_types.h"

namespace tuning {

class UIUtils {
 public:
  // Stores the canvas size (w x scale, h x scale).
  void SetCanvasDimension(float w, float h, float scale) {
    canvas_w_ = w * scale;
    canvas_h_ = h * scale;
  }
  float CanvasW() const { return canvas_w_; }
  float CanvasH() const { return canvas_h_; }
  // (v.x x CanvasW, v.y x CanvasH, v.z).
  Vector3 TransformScreenCoordinates(Vector3 v) const { return {v.x * canvas_w_, v.y * canvas_h_, v.z}; }
  // (v.x x CanvasW, v.y x CanvasH).
  Vector2 TransformScreenCoordinates(Vector2 v) const { return {v.x * canvas_w_, v.y * canvas_h_}; }

 private:
  // The reference phone canvas the interface was laid out on.
  float canvas_w_ = 1125.0f;
  float canvas_h_ = 2436.0f;
};

}  // namespace tuning
