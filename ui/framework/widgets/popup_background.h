#pragma once

// PopupBackground is the blurred backdrop of a popup, on a child of the
// popup's root. When it starts it hides the whole popup (the root's canvas
// group, added when missing, at alpha 0), gives its image its own copy of
// the static blur material and blurs one render of its blur camera; when
// the blurred image is ready, the popup shows again in one step with the
// image bound to "_UIBlurTex". Without a blur camera (or one without a
// camera) the popup shows at once, unblurred, with an error logged (else it
// would stay invisible).
// Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "ui/framework/image_effects/blur_camera.h"

namespace framework::widgets {

class PopupBackground : public engine::Component {
 public:
  static constexpr const char* kBlurTextureProperty = "_UIBlurTex";

  // ---- Template fields ----
  engine::Weak<image_effects::BlurCamera> _blurCamera;
  engine::Weak<ui::Image> _image;
  engine::MaterialPtr _staticBlurMaterial;

  // Hides the popup and blurs one render; the popup shows when it is ready.
  void UpdateBlurTexture();
  ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

 protected:
  void Start() override;

 private:
  // Frame-loop state.
  engine::Weak<engine::GameObject> _parentObject;
  engine::Weak<ui::CanvasGroup> _canvasGroup;
};

}  // namespace framework::widgets
