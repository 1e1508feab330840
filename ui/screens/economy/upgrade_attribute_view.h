#pragma once

// UpgradeAttributeView is one improved attribute of the upgrade result
// popup: icon, upper-case name, the old value counting up to the new one
// and "+increment", and a bar that grows from the old to the new normalised
// width as the entry effect scales its interpolation rectangle from 0 to 1.
// Its parts start fully transparent; the entry effect fades them in and
// starts the count (AnimateNumbers), the skip effect writes the end
// (AnimationSkipNumbers). A tap opens its tooltip. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"

namespace economy {

class UpgradeAttributeView : public engine::Component {
 public:
  // Why 0.65 s: the count ends as the row's entry settles.
  static constexpr float kCountSeconds = 0.65f;

  // ---- Template fields ----
  engine::Weak<ui::Image> _imgAttributeIcon;
  engine::Weak<ui::Text> _lblAttributeName;
  engine::Weak<ui::Text> _lblAttributeValue;
  engine::Weak<ui::Text> _lblAttributeIncrement;
  engine::Weak<ui::RectTransform> _imgProgressBarBg;
  engine::Weak<ui::RectTransform> _imgProgressBar;
  engine::Weak<ui::RectTransform> _imgProgressBarInterpolationParameter;
  // The tooltip's template (a TooltipAttributeView on its root).
  std::string _tooltipTemplate;
  engine::Weak<framework::effects::FxActionPlayer> _animationEnter;
  engine::Weak<framework::effects::FxActionPlayer> _animationSkip;

  // Keeps the values, writes the texts and makes the parts transparent.
  void Setup(std::optional<engine::Sprite> sprite, const std::string& name, const std::string& description,
             int32_t value, int32_t increment, float oldNormalized, float newNormalized);
  // The entry effect after `delay`, then `completion` (may be empty).
  void Animate(double delay, std::function<void()> completion);
  // The entry effect completed at once, then the skip effect.
  void AnimationSkip();
  void AnimateNumbers();
  void AnimationSkipNumbers();
  void ShowTooltip();

  // ---- Test hooks ----
  int32_t Value() const { return _attributeValue; }
  int32_t Increment() const { return _attributeIncrement; }
  bool Counting() const { return _animAttributeNumber; }

 protected:
  void Update() override;

 private:
  void WriteValue(int32_t value);

  std::string _attributeDescription;
  int32_t _attributeValue = 0;
  int32_t _attributeIncrement = 0;
  float _attributeOldValueNormalized = 0.0f;
  float _attributeNewValueNormalized = 0.0f;
  bool _animAttributeNumber = false;
  float _animAttributeTime = 0.0f;
};

}  // namespace economy
