#pragma once

// CanvasAlphaTweener fades its object's canvas group in whenever the object
// is enabled: from `startAlpha` to `endAlpha` over `tweenTime` seconds of
// game time, restarting on every enabling. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tween.h"

namespace economy {

class CanvasAlphaTweener : public engine::Component {
 public:
  // ---- Template fields ----
  float tweenTime = 1.0f;
  float startAlpha = 0.5f;
  float endAlpha = 1.0f;
  engine::Weak<ui::CanvasGroup> canvasGroup;

 protected:
  void OnEnable() override;
  void OnDestroy() override { fade_.Kill(); }

 private:
  ui::Tween fade_;
};

}  // namespace economy
