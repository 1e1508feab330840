/*
 * Runs a routine from enable to disable that ages out old points and appends the object's world
 * position once each frame has ended.
 */
#include "platform/engine/trail_renderer.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return points_[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::Positions() const {
  std::vector<Vector3> out;
  out.reserve(points_.size());
  for (const Point& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::OnEnable() { recorder_ = StartRoutine(Record()); }

void TrailRenderer::OnDisable() { StopRoutine(recorder_); }

Routine TrailRenderer::Record() {
  while (true) {
    co_await WaitEndOfFrame{};
    Sample();
  }
}

void TrailRenderer::Sample() {
  const double now = GetWorld().GetTime().GameTimeAsDouble();
  // A point exactly time_ old stays. With 0.06 and 1/60 s frames, ages up to 0.05 stay and 0.067
  // goes.
  std::erase_if(points_, [&](const Point& p) { return now - p.time > time_; });
  if (!emitting_) return;
  const Vector3 here = GetTransform().Position();
  // The empty test comes first because back() on an empty vector is undefined.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= min_vertex_distance_) {
    points_.push_back({here, now});
  }
}

}  // namespace engine
