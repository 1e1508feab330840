#pragma once

// OnboardingBarriers groups the tutorial's barrier objects in front of the
// bot's goal: a root whose children are the barriers, and the three named
// ones the target step shows one at a time. The match shows or hides the
// whole group by a step's settings. Any object may be missing; whoever uses
// a missing one skips it. Frame-loop only.

#include "platform/engine/component.h"

namespace engine {
class GameObject;
}

namespace front_end {

class OnboardingBarriers final : public engine::Component {
 public:
  // None owned; each may be null.
  void Setup(engine::GameObject* barriersRoot, engine::GameObject* leftBarrier, engine::GameObject* sidesBarrier,
             engine::GameObject* rightBarrier) {
    _barriersRoot = barriersRoot;
    _leftBarrier = leftBarrier;
    _sidesBarrier = sidesBarrier;
    _rightBarrier = rightBarrier;
  }

  engine::GameObject* BarriersRoot() const { return _barriersRoot; }
  engine::GameObject* LeftBarrier() const { return _leftBarrier; }
  engine::GameObject* SidesBarrier() const { return _sidesBarrier; }
  engine::GameObject* RightBarrier() const { return _rightBarrier; }

 private:
  engine::GameObject* _barriersRoot = nullptr;
  engine::GameObject* _leftBarrier = nullptr;
  engine::GameObject* _sidesBarrier = nullptr;
  engine::GameObject* _rightBarrier = nullptr;
};

}  // namespace front_end
