#pragma once

// Small geometry helpers of the match: the average contact normal of a
// collision, the flattening of a vector onto the ground plane, and the
// depth-first visit of a scene-node hierarchy. Stateless; the visit is
// frame-loop only like the hierarchy it walks.

#include <functional>

#include "match/front_end/presentation/vector_extensions.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/physics/contact.h"

namespace simulation {

class PhysicsUtils {
 public:
  // The sum of the contact normals divided by their count; not of unit
  // length in general. A record without contacts gives zero.
  static engine::Vector3 CalculateAverageContactNormal(const physics::Collision& collision);
};

using front_end::Vector3Extensions;

class TransformExtensions {
 public:
  // Calls `visitor` once per node of the root's subtree: the root first, each
  // node before its children, children in index order.
  static void VisitHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& visitor);
};

}  // namespace simulation
