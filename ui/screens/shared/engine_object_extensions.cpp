/*
 * Hands a scene object to the world it belongs to for destruction; null does nothing.
 */
#include "ui/screens/shared/engine_object_extensions.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace shared {

void EngineObjectExtensions::DestroyObject(engine::GameObject* object) {
  if (object) object->GetWorld().Destroy(object);
}

}  // namespace shared
