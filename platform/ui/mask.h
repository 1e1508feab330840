#pragma once

// Clipping. RectMask2D clips what lies below it to its rectangle; Mask clips
// to the shape of the graphic on its object (here: its rectangle) and may
// hide that graphic. Nothing is drawn headlessly, so clipping shows in hit
// testing: a point outside a mask's rectangle reaches nothing below it.
// Frame-loop only.

#include "platform/ui/ui_behaviour.h"

namespace ui {

class RectMask2D : public UiBehaviour {};

class Mask : public UiBehaviour {
 public:
  bool ShowMaskGraphic() const { return show_mask_graphic_; }
  void SetShowMaskGraphic(bool value) { show_mask_graphic_ = value; }

 private:
  bool show_mask_graphic_ = true;
};

}  // namespace ui
