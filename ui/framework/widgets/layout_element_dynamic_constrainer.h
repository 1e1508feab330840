#pragma once

// LayoutElementDynamicConstrainer keeps the preferred size of the layout
// element on its object near its rectangle's size delta: it starts equal to
// it when the object wakes, and after each resize an axis whose preferred
// size left the tolerance band around the size delta is set to the size
// delta plus the tolerance. Frame-loop only.

#include "platform/ui/ui_behaviour.h"

namespace ui {
class LayoutElement;
class RectTransform;
}  // namespace ui

namespace framework::widgets {

class LayoutElementDynamicConstrainer final : public ui::UiBehaviour {
 public:
  float _widthTolerance = 0.0f;
  float _heightTolerance = 0.0f;

 protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

 private:
  ui::LayoutElement* _layoutElement = nullptr;
  ui::RectTransform* _myRectTransform = nullptr;
};

}  // namespace framework::widgets
