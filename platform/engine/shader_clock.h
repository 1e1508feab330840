#pragma once

// The shader clock "_Time" as shaders see it in the current frame: the
// world's game time t as (t / 20, t, 2t, 3t). Frame-loop only.

#include "platform/engine/vector4.h"

namespace engine {

class World;

Vector4 ShaderTime(const World& world);

}  // namespace engine
