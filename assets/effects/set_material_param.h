#pragma once
// SetMaterialParam sets the shader property `paramName` on its renderer's own
// material instance (made on first access, so the shared material asset never
// changes), for scene events and animation events. Needs a renderer on its
// object. Frame-loop only.
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector.h"
#include "platform/engine/vector4.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace effects {

class SetMaterialParam : public engine::Component {
 public:
  std::string paramName;

  void SetInt(int value);
  void SetFloat(float value);
  void SetColor(engine::Color value);
  void SetVector(engine::Vector4 value);
  void SetTexture(engine::Texture value);
  void SetMatrix(const engine::Matrix4x4& value);
  void SetColorArray(const std::vector<engine::Color>& values);
  void SetFloatArray(const std::vector<float>& values);
  void SetVectorArray(const std::vector<engine::Vector4>& values);
  // The texture property's offset and scale ("<name>_ST": scale in xy, offset in zw).
  void SetOffset(engine::Vector2 offset);
  void SetScale(engine::Vector2 scale);
  void SetOverrideTag(const std::string& tag);

 protected:
  void Awake() override;

 private:
  // The renderer's own first material, copied on first access.
  engine::Material* Own();

  engine::Renderer* myRenderer = nullptr;
};

}  // namespace effects
