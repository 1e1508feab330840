/*
 * Shows a background image that can blend into a new sprite and fade in or out. SetupImage and
 * LerpImages drive the blend through the view's own copy of the material. Present, Dismiss and
 * OnDestroy call InterruptPresentation first, so an earlier fade is killed and its pending
 * completion delivered before they go on. Callbacks hold the view weakly, since it may be gone
 * when they run.
 */
#include "ui/framework/widgets/background_scene_view.h"

#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"

namespace framework::widgets {

engine::Material* BackgroundSceneView::ImageMaterial() const {
  ui::Image* image = imageBackground.Get();
  return image ? image->GetMaterial().get() : nullptr;
}

void BackgroundSceneView::SetupImage(const engine::Sprite& sprite, bool lerp) {
  ui::Image* image = imageBackground.Get();
  if (!image) return;
  if (!_inititalized) {
    if (!_imageMaterial) core::Logger::LogError("Background view {Name} has no blending material", Name());
    image->SetMaterial(_imageMaterial ? _imageMaterial->Copy() : nullptr);
    _inititalized = true;
    // The first call has no earlier sprite from this view to blend from, so it sets the sprite
    // directly.
    lerp = false;
  }
  if (engine::Material* material = ImageMaterial()) {
    material->SetTexture(kLerpTexture, sprite.texture);
    material->SetFloat(kLerpFactor, 0.0f);
  }
  if (lerp) {
    StartRoutine(LerpImages(sprite, kLerpSeconds));
  } else {
    image->SetSprite(sprite);
  }
}

engine::Routine BackgroundSceneView::LerpImages(engine::Sprite sprite, float duration) {
  float timer = 0.0f;
  while (timer < duration) {
    timer += GetWorld().GetTime().DeltaTime();
    if (engine::Material* material = ImageMaterial()) material->SetFloat(kLerpFactor, timer / duration);
    co_await engine::NextFrame{};
  }
  if (ui::Image* image = imageBackground.Get()) image->SetSprite(sprite);
  if (engine::Material* material = ImageMaterial()) material->SetFloat(kLerpFactor, 0.0f);
}

void BackgroundSceneView::Present(std::function<void()> completion) {
  InterruptPresentation();
  engine::Weak<BackgroundSceneView> self(this);
  presentCompletion = [self, completion = std::move(completion)] {
    if (completion) completion();
    if (BackgroundSceneView* view = self.Get()) view->presentCompletion = nullptr;
  };
  presenting = true;
  ui::Image* image = imageBackground.Get();
  if (!image) return;
  ui::Sequence fade = ui::Sequence::Create(GetWorld());
  fade.Append(ui::TweenAlpha(*image, 1.0f, kFadeSeconds)).AppendCallback([self] {
    BackgroundSceneView* view = self.Get();
    // Runs a copy, because the wrapper clears presentCompletion and would otherwise destroy itself
    // during its own call.
    if (view && view->presentCompletion) std::function<void()>(view->presentCompletion)();
  });
  // Lets the kill by target in InterruptPresentation find the whole sequence.
  fade.SetTarget(static_cast<const ui::Graphic*>(image));  // the alpha tweens' target
  fade.Play();
}

void BackgroundSceneView::InterruptPresentation() {
  if (ui::Image* image = imageBackground.Get()) {
    ui::TweenManager::Of(GetWorld()).Kill(static_cast<const ui::Graphic*>(image), true);
  }
  // Empties the member before the call, so an InterruptPresentation made from inside the
  // completion finds nothing to run again.
  if (presentCompletion) std::exchange(presentCompletion, nullptr)();
}

void BackgroundSceneView::Dismiss() {
  InterruptPresentation();
  ui::Image* image = imageBackground.Get();
  if (!image) return;
  engine::Weak<BackgroundSceneView> self(this);
  ui::TweenAlpha(*image, 0.0f, kFadeSeconds).OnComplete([self] {
    if (BackgroundSceneView* view = self.Get()) view->presenting = false;
  });
}

void BackgroundSceneView::ForceDismiss() {
  if (ui::Image* image = imageBackground.Get()) ui::TweenAlpha(*image, 0.0f, 0.0f);
}

void BackgroundSceneView::OnDestroy() {
  InterruptPresentation();
  MainCanvasView::OnDestroy();
}

}  // namespace framework::widgets
