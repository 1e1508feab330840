/*
 * Scales one game-time reading four ways: t = 10 gives (0.5, 10, 20, 30).
 */
#include "platform/engine/shader_clock.h"

#include "platform/engine/world.h"

namespace engine {

Vector4 ShaderTime(const World& world) {
  const float t = world.GetTime().GameTime();
  return Vector4{t / 20.0f, t, 2.0f * t, 3.0f * t};
}

}  // namespace engine
