#pragma once

// ProgressBarView is the fill bar of the piggy bank (its popup, its shop
// section and its fill slider) and of the champion-badge button: a filled
// image with the percentage written over it, and the gradients of the fill,
// of the bar around it (drawn twice: the outline and its background) and of
// the outermost border. Every gradient setter takes the gradient's first and
// second colour keys as its start and end colours. Percentage p fills p/100
// of the bar and reads "full" (localized, upper case) above 99, "{p}%"
// otherwise. Frame-loop only.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/shop/piggy_bank_widgets.h"

namespace shop {

// The gradient from `gradient`'s first colour key to its second (a single
// key at both ends; none leaves it white).
engine::Gradient StartEndGradient(const engine::Gradient& gradient);

class ProgressBarView : public engine::Component, public IPiggyBankProgressBar {
 public:
  // Why 99: a bank a rounding short of full already reads as full.
  static constexpr int32_t kFullAbovePercent = 99;

  // ---- Template fields ----
  engine::Weak<ui::Text> _percentage;
  engine::Weak<ui::Image> _fill;
  engine::Weak<framework::widgets::CustomRotatedGradient> _fillGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _outGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _outGradientBg;
  engine::Weak<framework::widgets::CustomRotatedGradient> _outermostGradient;

  void SetPercentage(int32_t percent) override;
  int32_t Percentage() const { return _percent; }
  void SetFillGradient(const engine::Gradient& gradient) override;
  // The outline and its background.
  void SetOutGradient(const engine::Gradient& gradient) override;
  void SetOutermostGradient(const engine::Gradient& gradient) override;
  // No text; the fill at `fraction` (0..1), `border` outermost, `fill` on
  // the fill and `emptySpace` on the outline.
  void SetupWithoutText(float fraction, const engine::Gradient& border, const engine::Gradient& fill,
                        const engine::Gradient& emptySpace) override;

 private:
  int32_t _percent = 0;
};

}  // namespace shop
