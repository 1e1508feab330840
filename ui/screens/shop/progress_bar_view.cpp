/*
 * Writes a percentage or bare fraction and the state gradients onto the bar's template parts. Each
 * gradient setter goes through Apply, which first reduces the gradient to two colours with
 * StartEndGradient. Each part is a weak reference checked on its own, so a template lacking one
 * still gets the rest drawn.
 */
#include "ui/screens/shop/progress_bar_view.h"

#include <string>

#include "ui/screens/economy/card_parts.h"

namespace shop {

namespace {

void Apply(const engine::Weak<framework::widgets::CustomRotatedGradient>& target, const engine::Gradient& gradient) {
  if (auto* graphic = target.Get()) graphic->SetGradient(StartEndGradient(gradient));
}

}  // namespace

engine::Gradient StartEndGradient(const engine::Gradient& gradient) {
  const auto& keys = gradient.ColorKeys();
  engine::Gradient result;
  if (keys.empty()) return result;
  const engine::Color start = keys[0].color;
  const engine::Color end = keys.size() > 1 ? keys[1].color : start;
  result.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return result;
}

void ProgressBarView::SetPercentage(int32_t percent) {
  // Stored before the parts are checked, so Percentage() answers even when the fill or the text is
  // gone.
  _percent = percent;
  if (ui::Image* fill = _fill.Get()) fill->SetFillAmount(static_cast<float>(percent) / 100.0f);
  ui::Text* text = _percentage.Get();
  if (!text) return;
  text->SetText(percent > kFullAbovePercent
                    ? economy::ToUpperLocalized(GetWorld(), economy::Localized(GetWorld(), "full"))
                    : std::to_string(percent) + "%");
}

void ProgressBarView::SetFillGradient(const engine::Gradient& gradient) { Apply(_fillGradient, gradient); }

void ProgressBarView::SetOutGradient(const engine::Gradient& gradient) {
  Apply(_outGradient, gradient);
  Apply(_outGradientBg, gradient);
}

void ProgressBarView::SetOutermostGradient(const engine::Gradient& gradient) { Apply(_outermostGradient, gradient); }

// Leaves _percent alone: Percentage() still answers the last SetPercentage value.
void ProgressBarView::SetupWithoutText(float fraction, const engine::Gradient& border, const engine::Gradient& fill,
                                       const engine::Gradient& emptySpace) {
  if (ui::Text* text = _percentage.Get()) text->SetText("");
  if (ui::Image* image = _fill.Get()) image->SetFillAmount(fraction);
  Apply(_fillGradient, fill);
  Apply(_outGradient, emptySpace);
  Apply(_outermostGradient, border);
}

}  // namespace shop
