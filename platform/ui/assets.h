#pragma once

// The art handles the interface refers to. Nothing is rendered here, so a
// texture, sprite or font is only its name and the sizes layout needs, and a
// material is a named bag of shader values that widgets share or copy.
// Texture, Sprite and Font are value types compared by value; a Material is
// shared by pointer (a null MaterialPtr is a graphic's default material), so
// "the same material" means the same object. Frame-loop only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/vector.h"

namespace ui {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  bool operator==(const Texture&) const = default;
};

struct Sprite {
  std::string name;
  Texture texture;
  // Size in texture pixels of the sprite's part of the texture.
  engine::Vector2 size;
  // Why 100: the engine's import default.
  float pixels_per_unit = 100.0f;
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

struct Font {
  std::string name;
  // Device fonts a dynamic font was made from, in preference order.
  std::vector<std::string> os_font_names;
  int size = 16;
  bool dynamic = false;
  bool operator==(const Font&) const = default;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  using Value = std::variant<float, int, engine::Color, engine::Vector3, std::string>;

  explicit Material(std::string name) : name_(std::move(name)) {}
  static MaterialPtr Create(std::string name) { return std::make_shared<Material>(std::move(name)); }
  // A new material with this one's name, values and keywords.
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  const std::string& Name() const { return name_; }

  void SetFloat(const std::string& key, float v) { values_[key] = v; }
  void SetInt(const std::string& key, int v) { values_[key] = v; }
  void SetColor(const std::string& key, engine::Color v) { values_[key] = v; }
  void SetVector(const std::string& key, engine::Vector3 v) { values_[key] = v; }
  // Textures are bound by name.
  void SetTexture(const std::string& key, std::string texture) { values_[key] = std::move(texture); }
  bool HasProperty(const std::string& key) const { return values_.count(key) != 0; }
  // The stored value of that type, or `fallback` when unset or of another type.
  float GetFloat(const std::string& key, float fallback = 0.0f) const { return Get(key, fallback); }
  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  engine::Color GetColor(const std::string& key, engine::Color fallback = engine::Color::White()) const {
    return Get(key, fallback);
  }
  engine::Vector3 GetVector(const std::string& key, engine::Vector3 fallback = {}) const { return Get(key, fallback); }
  std::string GetTexture(const std::string& key) const { return Get(key, std::string()); }

  void EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
  }
  void DisableKeyword(const std::string& keyword) { std::erase(keywords_, keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const {
    for (const auto& k : keywords_) {
      if (k == keyword) return true;
    }
    return false;
  }

 private:
  template <typename T>
  T Get(const std::string& key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
  }

  std::string name_;
  std::map<std::string, Value> values_;
  std::vector<std::string> keywords_;
};

}  // namespace ui
