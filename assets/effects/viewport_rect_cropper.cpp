/*
 * Enabling and size changes both end in UpdateViewportRect, which does nothing until the camera,
 * the own rectangle and the container are all there.
 */
#include "assets/effects/viewport_rect_cropper.h"

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/ui/rect_transform.h"

namespace effects {

// A failed lookup is not kept, so the next call tries again.
ui::RectTransform* ViewportRectCropper::RectTransform() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  return rectTransform;
}

void ViewportRectCropper::UpdateViewportRect() {
  ui::RectTransform* own = RectTransform();
  if (!targetCamera || !own || !containerRectTransform) return;
  const float own_width = own->GetRect().width;
  // An own width of 0 leaves the share undefined: keep the whole screen.
  const float c = own_width > 0.0f
                      ? engine::mathf::Clamp01((own_width - containerRectTransform->GetRect().width) / own_width)
                      : 0.0f;
  // An own width of 1000 and a container of 800 give c = 0.2: x 0.1 and width 0.8, with an equal
  // strip of 0.1 on both sides.
  targetCamera->SetViewportRect(engine::Rect(c * 0.5f, 0.0f, 1.0f - c, 1.0f));
}

}  // namespace effects
