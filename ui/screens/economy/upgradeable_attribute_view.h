#pragma once

// UpgradeableAttributeView is one attribute row: icon, upper-case name,
// value, a bar and an optional comparison or maximum drawn as a second bar
// with an arrow and a text. Three layouts: current (one value), comparison
// (a gain in the increasing colour with the arrow up, a loss in the
// decreasing colour with the arrow turned 180 degrees; near-equal values as
// current) and maximum. Bar widths are the base bar's width times the
// normalized value, set after the pending canvas layout has run. A tap on
// the row opens its tooltip (TooltipShow). Frame-loop only.

#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/upgradeable_attribute_view.h"

namespace economy {

class UpgradeableAttributeView : public framework::widgets::UpgradeableAttributeView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _attributeName;
  engine::Weak<ui::Text> _attributeValueText;
  engine::Weak<ui::Text> _attributeImprovementText;
  engine::Weak<ui::Image> _attributeIcon;
  engine::Weak<ui::Image> _attributeProgressBar;
  engine::Weak<ui::Image> _attributeImprovementBar;
  engine::Weak<ui::Image> _attributeImprovementIcon;
  engine::Weak<ui::RectTransform> _attributeBaseBar;
  engine::Color _attributeIncreasingColor = engine::Color::Green();
  engine::Color _attributeDecreasingColor = engine::Color::Red();
  engine::Color _attributeMaxColor = engine::Color::White();
  // Templates of the tooltip (a TooltipAttributeView on its root).
  std::string _tooltipTemplate;
  std::string _tooltipSideTemplate;

  // One value: current, comparison and maximum all the same; current layout.
  void SetupAttribute(std::optional<engine::Sprite> sprite, const std::string& name, const std::string& description,
                      const std::string& displayValue, float normalizedValue);
  // Current and comparison the same, the maximum given; current layout.
  void SetupAttribute(std::optional<engine::Sprite> sprite, const std::string& name, const std::string& description,
                      const std::string& displayValue, const std::string& maxDisplayValue, float normalizedValue,
                      float normalizedMaxValue);
  // All six; comparison layout.
  void SetupAttributeWithComparison(std::optional<engine::Sprite> sprite, const std::string& name,
                                    const std::string& description, const std::string& currentValue,
                                    const std::string& comparisonValue, const std::string& maxDisplayValue,
                                    float normalizedCurrentValue, float normalizedComparisonValue,
                                    float normalizedMaxValue) override;
  void HideImprovementAttributes() override;
  // True: the maximum layout; false: the comparison layout.
  void SetMaxStatsVisible(bool visible);
  void SetupTooltip(TooltipAnchor anchor, engine::GameObject* holder);
  void SetupTooltipSide(engine::GameObject* holder);
  // Opens the tooltip under the icon (moved under the holder when one is set).
  void TooltipShow();

  // Read back by the screens' tests.
  float NormalizedCurrentValue() const { return _normalizedCurrentValue; }

 private:
  void SetTexts(std::optional<engine::Sprite> sprite, const std::string& name, const std::string& description);
  void ApplyCurrentLayout();
  void ApplyComparisonLayout();
  void ApplyMaxLayout();
  void SetBar(const engine::Weak<ui::Image>& bar, float normalized);

  std::string _attributeDescription;
  std::string _currentDisplayValue, _comparisonDisplayValue, _maxDisplayValue;
  float _normalizedCurrentValue = 0.0f, _normalizedComparisonValue = 0.0f, _normalizedMaxValue = 0.0f;
};

}  // namespace economy
