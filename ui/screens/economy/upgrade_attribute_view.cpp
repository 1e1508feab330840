/*
 * Shows one attribute of an upgrade with its value, its increment and a bar growing from the old
 * to the new level. Setup stores the numbers and makes the parts transparent, Animate plays the
 * entry effect, and AnimateNumbers starts a count that Update carries on until the full sum is
 * written. The two skip calls jump to the end of the entry effect and of the count.
 */
#include "ui/screens/economy/upgrade_attribute_view.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/ui/canvas.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

void UpgradeAttributeView::Setup(std::optional<engine::Sprite> sprite, const std::string& name,
                                 const std::string& description, int32_t value, int32_t increment, float oldNormalized,
                                 float newNormalized) {
  _attributeDescription = description;
  _attributeValue = value;
  _attributeIncrement = increment;
  _attributeOldValueNormalized = oldNormalized;
  _attributeNewValueNormalized = newNormalized;
  // Stops a count left from an earlier Setup, which would otherwise overwrite the value written
  // below.
  _animAttributeNumber = false;
  _animAttributeTime = 0.0f;
  if (ui::Image* icon = _imgAttributeIcon.Get()) icon->SetSprite(std::move(sprite));
  SetText(_lblAttributeName, ToUpperLocalized(GetWorld(), name));
  WriteValue(value);
  SetText(_lblAttributeIncrement, "+" + std::to_string(increment));
  // The entry effect fades each part in from nothing.
  engine::GameObject* parts[] = {
      _imgAttributeIcon.Get() ? &_imgAttributeIcon.Get()->GetGameObject() : nullptr,
      _lblAttributeName.Get() ? &_lblAttributeName.Get()->GetGameObject() : nullptr,
      _imgProgressBarBg.Get() ? &_imgProgressBarBg.Get()->GetGameObject() : nullptr,
      _lblAttributeValue.Get() ? &_lblAttributeValue.Get()->GetGameObject() : nullptr,
      _lblAttributeIncrement.Get() ? &_lblAttributeIncrement.Get()->GetGameObject() : nullptr};
  for (engine::GameObject* part : parts) {
    if (!part) continue;
    ui::CanvasGroup* group = part->GetComponent<ui::CanvasGroup>();
    // Added only where missing, so a repeated Setup reuses the group.
    if (!group) group = part->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(0.0f);
  }
}

void UpgradeAttributeView::WriteValue(int32_t value) { SetText(_lblAttributeValue, std::to_string(value)); }

// Without an entry effect the completion runs inside this call and the delay is ignored, so a
// caller that chains steps is not left waiting.
void UpgradeAttributeView::Animate(double delay, std::function<void()> completion) {
  if (auto* enter = _animationEnter.Get()) {
    enter->Play(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

void UpgradeAttributeView::AnimationSkip() {
  if (auto* enter = _animationEnter.Get()) enter->Complete();
  if (auto* skip = _animationSkip.Get()) skip->Play();
}

// Calling this during a count starts it over from the stored value.
void UpgradeAttributeView::AnimateNumbers() {
  _animAttributeNumber = true;
  _animAttributeTime = 0.0f;
}

void UpgradeAttributeView::AnimationSkipNumbers() {
  _animAttributeNumber = false;
  WriteValue(_attributeValue + _attributeIncrement);
}

void UpgradeAttributeView::ShowTooltip() {
  ui::Image* icon = _imgAttributeIcon.Get();
  // The tooltip is created under the icon, so without one there is nowhere to put it.
  if (!icon || !GetWorld().HasTemplate(_tooltipTemplate)) return;
  auto* tooltip =
      GetWorld().Instantiate<framework::widgets::TooltipAttributeView>(_tooltipTemplate, &icon->GetGameObject());
  if (!tooltip) return;
  const ui::Text* name = _lblAttributeName.Get();
  tooltip->Setup(icon->GetSprite(), name ? name->GetText() : std::string(), _attributeDescription,
                 framework::widgets::TooltipAttributeView::Anchor::Left);
  tooltip->GetGameObject().SetActive(true);
}

void UpgradeAttributeView::Update() {
  const ui::RectTransform* background = _imgProgressBarBg.Get();
  const ui::RectTransform* parameter = _imgProgressBarInterpolationParameter.Get();
  if (ui::RectTransform* bar = _imgProgressBar.Get(); bar && background && parameter) {
    const float width = background->GetRect().width;
    // The parameter's x scale is the progress. For a width of 200 and levels 0.25 and 0.75, a
    // scale of 0.5 gives 50 + 100 * 0.5 = 100.
    const float t = parameter->GetTransform().LocalScale().x;
    const float from = width * _attributeOldValueNormalized;
    const float to = width * _attributeNewValueNormalized;
    bar->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, from + (to - from) * t);
  }
  // The bar follows its parameter even when no number is counting, so this return has to stay
  // below it.
  if (!_animAttributeNumber) return;
  _animAttributeTime += GetWorld().GetTime().DeltaTime();
  if (_animAttributeTime >= kCountSeconds) {
    // Ending through the skip writes the exact sum and clears the flag.
    AnimationSkipNumbers();
    return;
  }
  // Rounds down to whole points: 100 with an increment of 15 shows 107 halfway, from 107.5.
  WriteValue(
      static_cast<int32_t>(std::floor(static_cast<float>(_attributeValue) +
                                      _animAttributeTime / kCountSeconds * static_cast<float>(_attributeIncrement))));
}

}  // namespace economy
