#pragma once

// Material is a named rendering material: its shader values and keywords
// (shader_values.h). Materials are shared by pointer, so "the same material"
// means the same object and a change reaches every renderer or widget that
// holds it; Copy makes an independent one. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/shader_values.h"

namespace engine {

// What an asset's owner hides: kHideAndDontSave is neither shown in the
// editor's lists nor saved with the scene (materials made by code at run time).
enum class HideFlags : uint8_t { kNone = 0, kHideAndDontSave = 61 };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material : public ShaderValues {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}
  static MaterialPtr Create(std::string name) { return std::make_shared<Material>(std::move(name)); }
  // A new material with this one's name, values and keywords.
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The name of the shader that draws it ("" when none was set).
  const std::string& Shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  HideFlags GetHideFlags() const { return hide_flags_; }
  void SetHideFlags(HideFlags flags) { hide_flags_ = flags; }
  // Render-pipeline tags; "" for a tag never set.
  void SetOverrideTag(const std::string& tag, std::string value) { tags_[tag] = std::move(value); }
  std::string GetTag(const std::string& tag) const {
    const auto it = tags_.find(tag);
    return it == tags_.end() ? std::string() : it->second;
  }

 private:
  std::string name_;
  std::string shader_;
  std::map<std::string, std::string> tags_;
  HideFlags hide_flags_ = HideFlags::kNone;
};

}  // namespace engine
