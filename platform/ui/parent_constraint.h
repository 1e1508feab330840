#pragma once

// ParentConstraint is the engine's parent constraint as screens drive it: the object follows its sources as if
// parented to them, to the extent of its weight (0: not at all, 1: fully). Nothing moves here; the weight is kept
// for what reads it. Frame-loop only.

#include "platform/engine/component.h"

namespace ui {

class ParentConstraint final : public engine::Component {
 public:
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }

 private:
  float weight_ = 1.0f;
};

}  // namespace ui
