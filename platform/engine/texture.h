#pragma once

// Texture is the handle of an image asset. Nothing is drawn by the headless
// engine, so a texture is its name and pixel size. A value type compared by
// value.

#include <string>

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  bool operator==(const Texture&) const = default;
};

}  // namespace engine
