#pragma once

// TrailRenderer draws a fading trail behind its moving object. At the end of
// every frame in which it is enabled on an active object (after every
// LateUpdate), it drops the points older than Time seconds of game time and,
// while Emitting, adds its object's world position when that lies at least
// MinVertexDistance from the newest point (or there is none). Nothing is
// drawn by the headless engine; the points are kept, oldest first, so a test
// reads after any frame what the screen would show. Moving an object does not
// clear its trail: code that teleports an object calls Clear, so that no
// streak joins the old place to the new one. Frame-loop only.

#include <vector>

#include "platform/engine/gradient.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  // Adding new points; the old ones still age out while it is off.
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Seconds of game time a point lasts.
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float MinVertexDistance() const { return min_vertex_distance_; }
  void SetMinVertexDistance(float distance) { min_vertex_distance_ = distance; }
  float StartWidth() const { return start_width_; }
  void SetStartWidth(float width) { start_width_ = width; }
  float EndWidth() const { return end_width_; }
  void SetEndWidth(float width) { end_width_ = width; }
  // Colour along the trail, head (0) to tail (1).
  const Gradient& ColorGradient() const { return gradient_; }
  void SetColorGradient(Gradient gradient) { gradient_ = std::move(gradient); }
  // The head's colour, laid over the gradient's head.
  Color StartColor() const { return start_color_; }
  void SetStartColor(Color color) { start_color_ = color; }

  // Removes every point at once.
  void Clear() { points_.clear(); }
  int PositionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first; (0, 0, 0) for an index outside [0, PositionCount()).
  Vector3 GetPosition(int index) const;
  std::vector<Vector3> Positions() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    double time;
  };

  Routine Record();
  void Sample();

  bool emitting_ = true;
  Color start_color_ = Color::White();
  // The engine's defaults for a new trail.
  float time_ = 5.0f;
  float min_vertex_distance_ = 0.1f;
  float start_width_ = 1.0f;
  float end_width_ = 1.0f;
  Gradient gradient_;
  std::vector<Point> points_;
  RoutineHandle recorder_;
};

}  // namespace engine
