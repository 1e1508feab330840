#pragma once

// DPIDragThreshold is a scene component that, when created, sets the UI event
// system's pixel drag threshold from a distance in millimetres and the
// screen's density, so a drag starts after the same finger travel on every
// screen: the pixels rounded half to even, at least 2, else 1. Later density
// changes are not followed. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/event_system.h"

namespace assets {

class DPIDragThreshold final : public engine::Component {
 public:
  static constexpr float kDefaultDragThresholdMm = 2.5f;
  static constexpr double _mmToInches = 0.0393701009452343;

  // The editor-filled event system to set (none: nothing is set) and the distance.
  explicit DPIDragThreshold(ui::EventSystem* event_system = nullptr, float millimetres = kDefaultDragThresholdMm)
      : _eventSystem(event_system), _mmDragTreshold(millimetres) {}

  // The pixel threshold for `millimetres` at `dpi`.
  static int DragThresholdPixels(float millimetres, float dpi);

 protected:
  void Awake() override;

 private:
  engine::Weak<ui::EventSystem> _eventSystem;
  float _mmDragTreshold;
};

}  // namespace assets
