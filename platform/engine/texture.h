#pragma once

// Texture is the handle of an image asset. Nothing is drawn by the headless
// engine, so a texture is its name and pixel size, and, for the image of a
// render texture, that render texture: a texture value held by a material or
// the shader globals keeps its render texture from being handed out again by
// the pool of temporaries (render_texture.h). A value type compared by value.

#include <memory>
#include <string>

namespace engine {

class RenderTexture;

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  // Set only for the image of a render texture.
  std::shared_ptr<RenderTexture> renderTexture = nullptr;
  bool operator==(const Texture&) const = default;
};

}  // namespace engine
