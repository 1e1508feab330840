#pragma once

// PiggyBankSliderView slides in over the hub when a match has added points
// to the piggy bank: it shows the old percentage in the old state's
// gradients, slides to x = 0, counts the percentage up to the new value in
// `_incrementSteps` steps over one second (each value truncated, the new
// value last), waits, slides back to where it rested when it started, and
// calls the completion. Equal percentages, or a call while it runs, do
// nothing (no completion). The whole slide is one sequence eased in-out-sine
// and killed with the view's object. Frame-loop only.

#include <array>
#include <cstdint>
#include <functional>

#include "metagame/caches/piggy_bank_cache.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/shop/piggy_bank_widgets.h"

namespace shop {

class PiggyBankSliderView : public engine::Component, public main_hub::IPiggyBankSliderView {
 public:
  // ---- Template fields ----
  // The bar's gradients per state, indexed by PiggyBankState.
  std::array<PiggyBankStateGradients, 3> _assets;
  float _inDuration = 0.3f;
  float _animationDuration = 1.5f;
  float _outDuration = 0.3f;
  int32_t _incrementSteps = 10;
  // An IPiggyBankProgressBar.
  engine::Weak<engine::Component> _progressBar;

  void AnimateFill(metagame::PiggyBankState stateBefore, metagame::PiggyBankState stateAfter, int32_t fromPercentage,
                   int32_t toPercentage, std::function<void()> onAnimationComplete) override;
  // The percentage count alone.
  void PlayFillAnimation(int32_t from, int32_t to);

  bool IsAnimating() const { return _isAnimating; }

 protected:
  void Start() override;

 private:
  engine::Routine FillRoutine(int32_t from, int32_t to);
  void ShowPercentage(int32_t percentage);

  // Frame-loop state.
  bool _isAnimating = false;
  float _outPositionX = 0.0f;
};

}  // namespace shop
