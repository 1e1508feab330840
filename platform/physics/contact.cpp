/*
 * Reaches the other collider's object, which needs Collider's full definition.
 */
#include "platform/physics/contact.h"

#include "platform/physics/collider.h"

namespace physics {

engine::GameObject& Collision::GetGameObject() const { return other_.GetGameObject(); }

}  // namespace physics
