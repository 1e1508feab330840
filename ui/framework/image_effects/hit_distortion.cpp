/*
 * Each render turns the game time since the trigger into a fraction of the duration and samples
 * both curves with it. The on-screen radius comes from projecting two world points, the centre and
 * one beside it, and measuring the distance between them.
 */
#include "ui/framework/image_effects/hit_distortion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace framework::image_effects {

void HitDistortion::Awake() {
  FindShader("Hidden/HitDistortion", true);
  const engine::Screen& screen = GetWorld().GetScreen();
  // A screen without width leaves the aspect at its default of 1 instead of dividing by zero.
  if (screen.Width() > 0) aspect = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
}

void HitDistortion::TriggerDistortion(engine::Vector3 point) {
  position = point;
  startTime = GetWorld().GetTime().GameTime();
  SetEnabled(true);
}

void HitDistortion::OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) {
  const bool haveMaterial = EnsureMaterial(material);
  const float t = GetWorld().GetTime().GameTime() - startTime;
  engine::Camera* camera = GetComponent<engine::Camera>();
  // Tested before readiness, so the effect switches itself off even without a shader or a camera.
  // It also keeps a zero duration away from the division below.
  if (!(duration > 0.0f && t < duration)) {
    Render().Blit(source, destination);
    SetEnabled(false);
    return;
  }
  if (!ReadyElseCopy(haveMaterial && camera, source, destination)) return;
  const float u = t / duration;
  const float s = sizeAnim.Evaluate(u);
  const float k = intensityAnim.Evaluate(u);
  const engine::Vector3 p = camera->WorldToScreenPoint(position);
  const engine::Vector3 right = camera->GetGameObject().GetTransform().Right();
  // Half the diameter along the camera's right axis keeps the offset parallel to the view.
  const engine::Vector3 e = camera->WorldToScreenPoint(position + right * (size * 0.5f));
  const engine::Screen& screen = GetWorld().GetScreen();
  const float inv_w = 1.0f / static_cast<float>(std::max(1, screen.Width()));
  const float inv_h = 1.0f / static_cast<float>(std::max(1, screen.Height()));
  const float px = p.x * inv_w;
  const float py = p.y * inv_h;
  const float dx = e.x * inv_w - px;
  const float dy = e.y * inv_h - py;
  const float d = std::sqrt(dx * dx + dy * dy);
  material->SetVector("_ScreenPos", engine::Vector4(px, py, p.z, 0));
  material->SetFloat("_Aspect", aspect);
  // The distance is a radius, hence d + d. With d = 0.05625 and s = 2 this gives 0.226.
  material->SetFloat("_Size", 0.001f + s * (d + d));
  material->SetFloat("_Intensity", k * intensity);
  material->SetTexture("_NormalTex", distortionTex.value_or(engine::Texture{}));
  Render().Blit(source, destination, material);
}

}  // namespace framework::image_effects
