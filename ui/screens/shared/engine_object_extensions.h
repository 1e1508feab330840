#pragma once

// EngineObjectExtensions destroys a scene object safely from any screen code:
// at the end of the frame, so that code still running this frame may read it.
// Frame-loop only.

namespace engine {
class GameObject;
}

namespace shared {

struct EngineObjectExtensions {
  // Null and already destroyed objects are ignored.
  static void DestroyObject(engine::GameObject* object);
};

}  // namespace shared
