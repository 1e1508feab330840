/*
 * Keeps one heap-allocated Shader per name for each world and makes materials that carry a shader
 * by its name.
 */
#include "platform/engine/shader.h"

#include "platform/engine/world.h"

namespace engine {

ShaderLibrary& ShaderLibrary::Of(World& world) { return world.PerWorld<ShaderLibrary>(); }

const Shader& ShaderLibrary::Register(const std::string& name, int pass_count) {
  std::unique_ptr<Shader>& slot = shaders_[name];
  // Only a new name allocates. Registering it again updates the same object, which keeps earlier
  // pointers and references valid.
  if (!slot) slot = std::make_unique<Shader>(Shader{name, pass_count});
  slot->passCount = pass_count;
  return *slot;
}

const Shader* ShaderLibrary::Find(const std::string& name) const {
  const auto it = shaders_.find(name);
  return it == shaders_.end() ? nullptr : it->second.get();
}

MaterialPtr ShaderLibrary::CreateMaterial(const Shader& shader) {
  MaterialPtr material = Material::Create(shader.name);
  material->SetShader(shader.name);
  return material;
}

}  // namespace engine
