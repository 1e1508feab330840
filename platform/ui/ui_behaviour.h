#pragma once

// UiBehaviour is the base of the interface components: an engine component
// that the interface layer also tells when the rectangle of its object
// changes size. Frame-loop only.

#include "platform/engine/component.h"

namespace ui {

class UiBehaviour : public engine::Component {
 public:
  // Called on every UiBehaviour of an object right after its rectangle's
  // width or height changed (not for moves).
  virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace ui
