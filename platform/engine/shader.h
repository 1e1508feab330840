#pragma once

// Shader is a shader asset as the headless engine knows it: its name and how
// many passes it has. ShaderLibrary::Of(world) holds the world's shaders by
// name (registered by whoever loads the assets: bundles, templates, tests),
// so code finds a shader by name as image effects do. Nothing is compiled
// or drawn. Frame-loop only.

#include <map>
#include <memory>
#include <string>

#include "platform/engine/material.h"

namespace engine {

class World;

struct Shader {
  std::string name;
  int passCount = 1;
};

class ShaderLibrary {
 public:
  static ShaderLibrary& Of(World& world);

  // A later registration of the same name replaces the pass count; earlier
  // answers of Find stay valid.
  const Shader& Register(const std::string& name, int pass_count = 1);
  // The shader of that name, or null when none is registered.
  const Shader* Find(const std::string& name) const;

  // A new material drawn by `shader`, named after it.
  static MaterialPtr CreateMaterial(const Shader& shader);

 private:
  std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

}  // namespace engine
