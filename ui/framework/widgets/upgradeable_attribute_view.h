#pragma once

// UpgradeableAttributeView is one attribute bar with a comparison: the
// component on the root of an attribute bar template. The bag, card and
// economy screens own its look and layout; the widgets that show attribute
// bars (the cap-level popup) see only this interface, so it is declared
// here, below both. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"

namespace framework::widgets {

class UpgradeableAttributeView : public engine::Component {
 public:
  // Where the bar's tooltip opens beside it. Values are stored in templates.
  enum class TooltipAnchor : uint8_t { Top = 0, Left = 1, Right = 2 };

  // Sets the icon and the upper-case localized name, stores the texts and
  // normalised values and lays the comparison bar out.
  virtual void SetupAttributeWithComparison(std::optional<engine::Sprite> attributeSprite,
                                            const std::string& attributeName, const std::string& attributeDescription,
                                            const std::string& currentValue, const std::string& comparisonValue,
                                            const std::string& maxDisplayValue, float normalizedCurrentValue,
                                            float normalizedComparisonValue, float normalizedMaxValue) = 0;
  // Hides the improvement text and icon.
  virtual void HideImprovementAttributes() = 0;

  // ---- Template fields, also set by the popups that show the bar ----
  // The object under which the tooltip opens.
  engine::Weak<engine::GameObject> _tooltipHolder;
  TooltipAnchor _tooltipAnchor = TooltipAnchor::Top;
  bool _tooltipSide = false;
};

}  // namespace framework::widgets
