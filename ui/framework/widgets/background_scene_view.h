#pragma once

// BackgroundSceneView is the full-screen backdrop behind the hub's screens:
// the current tour's art, fading in with Present and out with Dismiss, and
// cross-fading (0.25 s) to another tour's art through its own copy of a
// blending material ("_LerpTexture", "_LerpFactor": 0 shows the sprite, 1
// the texture). A presentation's completion runs exactly once, whether its
// fade ends by itself or is interrupted (by Dismiss, a later Present or the
// view's destruction). Frame-loop only.

#include <functional>

#include "platform/engine/material.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "ui/framework/main_canvas_view.h"

namespace framework::widgets {

class BackgroundSceneView : public MainCanvasView {
 public:
  static constexpr const char* kLerpTexture = "_LerpTexture";
  static constexpr const char* kLerpFactor = "_LerpFactor";
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kLerpSeconds = 0.25f;

  // ---- Template fields ----
  engine::Weak<ui::Image> imageBackground;
  engine::MaterialPtr _imageMaterial;

  // The first call shows `sprite` at once whatever `lerp` says.
  void SetupImage(const engine::Sprite& sprite, bool lerp);
  // Interrupts any running presentation first.
  void Present(std::function<void()> completion = nullptr);
  void Dismiss();
  // Alpha 0 at the tweens' next update; IsPresenting does not change.
  void ForceDismiss();
  // Completes the image's tweens at once, then the pending completion.
  void InterruptPresentation();
  bool IsPresenting() const { return presenting; }

 protected:
  void OnDestroy() override;

 private:
  engine::Routine LerpImages(engine::Sprite sprite, float duration);
  engine::Material* ImageMaterial() const;

  // Frame-loop state.
  bool _inititalized = false;
  std::function<void()> presentCompletion;
  bool presenting = false;
};

}  // namespace framework::widgets
