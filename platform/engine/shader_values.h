#pragma once

// ShaderValues is a bag of named shader inputs (floats, integers, colours,
// vectors, vector arrays, textures) and enabled shader keywords, the state
// that materials, material property blocks and a world's global shader
// values hold. Nothing is drawn, so every value set is kept as set: a name
// the shader does not use is recorded like any other, never an error.
// Reading a name that holds another kind of value answers the fallback.
// A value type. Frame-loop only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector4.h"

namespace engine {

class World;
class ComputeBuffer;

class ShaderValues {
 public:
  using BufferPtr = std::shared_ptr<ComputeBuffer>;
  using Value =
      std::variant<float, int, Color, Vector4, std::vector<Vector4>, Texture, std::vector<float>, Matrix4x4, BufferPtr>;

  void SetFloat(const std::string& name, float value) { values_[name] = value; }
  void SetInt(const std::string& name, int value) { values_[name] = value; }
  void SetColor(const std::string& name, Color value) { values_[name] = value; }
  void SetVector(const std::string& name, Vector4 value) { values_[name] = value; }
  void SetVectorArray(const std::string& name, std::vector<Vector4> values) { values_[name] = std::move(values); }
  void SetTexture(const std::string& name, Texture texture) { values_[name] = std::move(texture); }
  void SetFloatArray(const std::string& name, std::vector<float> values) { values_[name] = std::move(values); }
  void SetMatrix(const std::string& name, const Matrix4x4& value) { values_[name] = value; }
  void SetBuffer(const std::string& name, BufferPtr buffer) { values_[name] = std::move(buffer); }

  // Whether a value of any kind was set under `name`.
  bool HasProperty(const std::string& name) const { return values_.count(name) != 0; }
  float GetFloat(const std::string& name, float fallback = 0.0f) const { return Get(name, fallback); }
  int GetInt(const std::string& name, int fallback = 0) const { return Get(name, fallback); }
  Color GetColor(const std::string& name, Color fallback = Color::White()) const { return Get(name, fallback); }
  Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const { return Get(name, fallback); }
  std::vector<Vector4> GetVectorArray(const std::string& name) const { return Get(name, std::vector<Vector4>()); }
  std::optional<Texture> GetTexture(const std::string& name) const;
  std::vector<float> GetFloatArray(const std::string& name) const { return Get(name, std::vector<float>()); }
  Matrix4x4 GetMatrix(const std::string& name) const { return Get(name, Matrix4x4()); }
  BufferPtr GetBuffer(const std::string& name) const { return Get(name, BufferPtr()); }
  const std::map<std::string, Value>& Values() const { return values_; }

  // Keywords are kept in the order first enabled.
  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  // Forgets every value and keyword.
  void Clear();
  bool IsEmpty() const { return values_.empty() && keywords_.empty(); }

 private:
  template <typename T>
  T Get(const std::string& name, T fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
  }

  std::map<std::string, Value> values_;
  std::vector<std::string> keywords_;
};

// The values one renderer lays over its materials for its own draws, without
// copying them.
class MaterialPropertyBlock : public ShaderValues {};

// A world's global shader values and keywords, seen by every material.
class ShaderGlobals : public ShaderValues {
 public:
  // The world's globals, made on first use.
  static ShaderGlobals& Of(World& world);
};

}  // namespace engine
