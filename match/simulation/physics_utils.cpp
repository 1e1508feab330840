/*
 * Averages contact normals and walks a transform tree by recursion.
 */
#include "match/simulation/physics_utils.h"

namespace simulation {

engine::Vector3 PhysicsUtils::CalculateAverageContactNormal(const physics::Collision& collision) {
  engine::Vector3 sum;
  for (const physics::ContactPoint& contact : collision.Contacts()) sum += contact.normal;
  const int count = collision.ContactCount();
  return count > 0 ? sum / static_cast<float>(count) : engine::Vector3::Zero();
}

void TransformExtensions::VisitHierarchy(engine::Transform& root,
                                         const std::function<void(engine::Transform&)>& visitor) {
  visitor(root);
  // ChildCount is read again on every turn, after the visitor has run, so children it appends to
  // this node are visited too.
  for (int i = 0; i < root.ChildCount(); ++i) VisitHierarchy(root.GetChild(i), visitor);
}

}  // namespace simulation
