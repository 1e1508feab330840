/*
 * Forwards values from scene events to one named property of a renderer's material. Awake looks up
 * the renderer, and each setter then goes through Own, which yields null without a renderer and so
 * turns the call into a no-op. The name is read at every call, so changing paramName redirects the
 * calls that follow.
 */
#include "assets/effects/set_material_param.h"

#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"

namespace effects {

namespace {
// Maps r, g, b, a to x, y, z, w without converting the values.
engine::Vector4 AsVector(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

void SetMaterialParam::Awake() { myRenderer = GetComponent<engine::Renderer>(); }

engine::Material* SetMaterialParam::Own() {
  if (!myRenderer) return nullptr;
  // GetMaterial, unlike the shared materials, gives this renderer's own instance, so other objects
  // with the same asset keep their look.
  const engine::MaterialPtr material = myRenderer->GetMaterial();
  return material.get();
}

void SetMaterialParam::SetInt(int value) {
  if (engine::Material* m = Own()) m->SetInt(paramName, value);
}
void SetMaterialParam::SetFloat(float value) {
  if (engine::Material* m = Own()) m->SetFloat(paramName, value);
}
void SetMaterialParam::SetColor(engine::Color value) {
  if (engine::Material* m = Own()) m->SetColor(paramName, value);
}
void SetMaterialParam::SetVector(engine::Vector4 value) {
  if (engine::Material* m = Own()) m->SetVector(paramName, value);
}
void SetMaterialParam::SetTexture(engine::Texture value) {
  if (engine::Material* m = Own()) m->SetTexture(paramName, std::move(value));
}
void SetMaterialParam::SetMatrix(const engine::Matrix4x4& value) {
  if (engine::Material* m = Own()) m->SetMatrix(paramName, value);
}
void SetMaterialParam::SetFloatArray(const std::vector<float>& values) {
  if (engine::Material* m = Own()) m->SetFloatArray(paramName, values);
}
void SetMaterialParam::SetVectorArray(const std::vector<engine::Vector4>& values) {
  if (engine::Material* m = Own()) m->SetVectorArray(paramName, values);
}
void SetMaterialParam::SetColorArray(const std::vector<engine::Color>& values) {
  std::vector<engine::Vector4> vectors;
  // The colours go to the material as a vector array, so each is converted first, in order.
  for (const engine::Color& c : values) vectors.push_back(AsVector(c));
  if (engine::Material* m = Own()) m->SetVectorArray(paramName, std::move(vectors));
}
void SetMaterialParam::SetOffset(engine::Vector2 offset) {
  engine::Material* m = Own();
  if (!m) return;
  // Offset and scale share one vector, so the present value is read first and only zw is replaced:
  // (2, 2, 0, 0) with offset (0.5, 0) becomes (2, 2, 0.5, 0). The fallback means scale 1 and no
  // offset.
  const engine::Vector4 st = m->GetVector(paramName + "_ST", {1, 1, 0, 0});
  m->SetVector(paramName + "_ST", {st.x, st.y, offset.x, offset.y});
}
void SetMaterialParam::SetScale(engine::Vector2 scale) {
  engine::Material* m = Own();
  if (!m) return;
  const engine::Vector4 st = m->GetVector(paramName + "_ST", {1, 1, 0, 0});
  // The mirror of SetOffset: xy is replaced, and the offset in zw is written back as read.
  m->SetVector(paramName + "_ST", {scale.x, scale.y, st.z, st.w});
}
void SetMaterialParam::SetOverrideTag(const std::string& tag) {
  // Here paramName serves as the tag's name, not as a shader property.
  if (engine::Material* m = Own()) m->SetOverrideTag(paramName, tag);
}

}  // namespace effects
