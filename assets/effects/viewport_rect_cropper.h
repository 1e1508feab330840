#pragma once
// ViewportRectCropper crops its camera's viewport to the central share of the
// screen that its container takes of its own UI rectangle's width: with
// c = clamp01((own width - container width) / own width) the viewport is
// x = c / 2, y 0, width 1 - c, height 1. A container at least as wide, or an
// own rectangle of width 0, keeps the full viewport. It crops when enabled and
// whenever its rectangle changes size. Frame-loop only.
#include "platform/ui/ui_behaviour.h"

namespace engine {
class Camera;
}  // namespace engine
namespace ui {
class RectTransform;
}  // namespace ui

namespace effects {

class ViewportRectCropper : public ui::UiBehaviour {
 public:
  engine::Camera* targetCamera = nullptr;
  ui::RectTransform* containerRectTransform = nullptr;

  // The own rectangle, found on first use.
  ui::RectTransform* RectTransform();
  void UpdateViewportRect();
  void OnRectTransformDimensionsChange() override { UpdateViewportRect(); }

 protected:
  void OnEnable() override { UpdateViewportRect(); }

 private:
  ui::RectTransform* rectTransform = nullptr;
};

}  // namespace effects
