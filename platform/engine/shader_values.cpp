/*
 * Looks up textures and maintains the keyword list, in which a keyword appears at most once.
 */
#include "platform/engine/shader_values.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace engine {

std::optional<Texture> ShaderValues::GetTexture(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  // get_if answers null when the name holds another kind of value, so that case reads like an
  // unset name.
  const Texture* texture = std::get_if<Texture>(&it->second);
  return texture ? std::optional<Texture>(*texture) : std::nullopt;
}

void ShaderValues::EnableKeyword(const std::string& keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

// Disabling an absent keyword does nothing; enabling one again later puts it at the end.
void ShaderValues::DisableKeyword(const std::string& keyword) { std::erase(keywords_, keyword); }

bool ShaderValues::IsKeywordEnabled(const std::string& keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void ShaderValues::Clear() {
  values_.clear();
  keywords_.clear();
}

ShaderGlobals& ShaderGlobals::Of(World& world) { return world.PerWorld<ShaderGlobals>(); }

}  // namespace engine
