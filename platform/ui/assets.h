#pragma once

// The art handles the interface refers to. Nothing is rendered here, so a
// texture, sprite or font is only its name and the sizes layout needs, and a
// material is a named bag of shader values that widgets share or copy; the
// texture, sprite and material are the engine's, shared with its renderers.
// Texture, Sprite and Font are value types compared by value; a Material is
// shared by pointer (a null MaterialPtr is a graphic's default material), so
// "the same material" means the same object. Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"

namespace ui {

using Texture = engine::Texture;
using Sprite = engine::Sprite;

struct Font {
  std::string name;
  // Device fonts a dynamic font was made from, in preference order.
  std::vector<std::string> os_font_names;
  int size = 16;
  bool dynamic = false;
  bool operator==(const Font&) const = default;
};

using Material = engine::Material;
using MaterialPtr = engine::MaterialPtr;

}  // namespace ui
