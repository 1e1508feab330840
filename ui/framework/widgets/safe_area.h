#pragma once

// SafeArea keeps a panel inside the screen's safe area: when it wakes and
// every frame after, if the safe area (or its canvas's scale factor) changed,
// each enabled side's offset of the panel becomes that side's inset, in
// canvas units (the pixel insets divided by the canvas's scale factor),
// optionally capped by a limit and negated. Sides not enabled keep the
// panel's offset. Frame-loop only.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"

namespace ui {
class RectTransform;
}

namespace framework::widgets {

class SafeArea final : public engine::Component {
 public:
  enum class Platform : int32_t { Both = 0, iOS = 1, Android = 2 };
  struct MaxOffset {
    Platform platform = Platform::Both;
    bool enabled = false;
    float value = 0.0f;
  };
  struct Side {
    bool enabled = false;
    bool reverse = false;
    MaxOffset maxOffset;
  };

  void Refresh();
  void ApplySafeArea(engine::Rect safe_area);

  Side top;
  Side bottom;
  Side left;
  Side right;

  engine::Rect LastSafeArea;
  ui::RectTransform* Panel = nullptr;

 protected:
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  float ScaleFactor() const;

  float last_scale_factor_ = 0.0f;
};

}  // namespace framework::widgets
