#pragma once

// Sprite is a picture cut from a texture: its name, the texture, its size in
// texture pixels, how many pixels make one world unit, its pivot and the
// borders that sliced and tiled images keep unstretched. A value type
// compared by value.

#include <string>
#include <utility>

#include "platform/engine/texture.h"
#include "platform/engine/vector.h"
#include "platform/engine/vector4.h"

namespace engine {

struct Sprite {
  std::string name;
  Texture texture;
  // Size in texture pixels of the sprite's part of the texture.
  Vector2 size;
  // Why 100: the engine's import default.
  float pixels_per_unit = 100.0f;
  // The point the sprite is placed by, as fractions of its size; the centre by default.
  Vector2 pivot{0.5f, 0.5f};
  // Left, bottom, right and top borders in texture pixels (x, y, z, w).
  Vector4 border;
  bool operator==(const Sprite&) const = default;

  // A sprite covering a whole texture of the same name.
  static Sprite Named(std::string name, float width = 100.0f, float height = 100.0f) {
    Sprite s;
    s.texture = {name, static_cast<int>(width), static_cast<int>(height)};
    s.name = std::move(name);
    s.size = {width, height};
    return s;
  }
};

}  // namespace engine
