/*
 * Shows one attribute as a value text and two bars whose widths are fractions of a base bar. Each
 * setup method stores the current, comparison and maximum values and draws the fitting layout;
 * SetMaxStatsVisible later switches layouts from those stored values, so a setup has to run first.
 * The tooltip is configured separately and built on demand from the icon and name on display and
 * the stored description.
 */
#include "ui/screens/economy/upgradeable_attribute_view.h"

#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/layout.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

void UpgradeableAttributeView::SetTexts(std::optional<engine::Sprite> sprite, const std::string& name,
                                        const std::string& description) {
  if (ui::Image* icon = _attributeIcon.Get()) icon->SetSprite(std::move(sprite));
  // TooltipShow reads the name back from this label, so the tooltip gets the upper-case form too.
  SetText(_attributeName, ToUpperLocalized(GetWorld(), name));
  _attributeDescription = description;
}

void UpgradeableAttributeView::SetupAttribute(std::optional<engine::Sprite> sprite, const std::string& name,
                                              const std::string& description, const std::string& displayValue,
                                              float normalizedValue) {
  SetTexts(std::move(sprite), name, description);
  // With all three values equal, every later layout switch shows the same number and widths; only
  // the maximum's colour differs.
  _currentDisplayValue = _comparisonDisplayValue = _maxDisplayValue = displayValue;
  _normalizedCurrentValue = _normalizedComparisonValue = _normalizedMaxValue = normalizedValue;
  ApplyCurrentLayout();
}

void UpgradeableAttributeView::SetupAttribute(std::optional<engine::Sprite> sprite, const std::string& name,
                                              const std::string& description, const std::string& displayValue,
                                              const std::string& maxDisplayValue, float normalizedValue,
                                              float normalizedMaxValue) {
  SetTexts(std::move(sprite), name, description);
  // The comparison copies the current value, so leaving the maximum layout ends in the current
  // layout and not in a comparison.
  _currentDisplayValue = _comparisonDisplayValue = displayValue;
  _maxDisplayValue = maxDisplayValue;
  _normalizedCurrentValue = _normalizedComparisonValue = normalizedValue;
  _normalizedMaxValue = normalizedMaxValue;
  ApplyCurrentLayout();
}

void UpgradeableAttributeView::SetupAttributeWithComparison(
    std::optional<engine::Sprite> sprite, const std::string& name, const std::string& description,
    const std::string& currentValue, const std::string& comparisonValue, const std::string& maxDisplayValue,
    float normalizedCurrentValue, float normalizedComparisonValue, float normalizedMaxValue) {
  SetTexts(std::move(sprite), name, description);
  _currentDisplayValue = currentValue;
  _comparisonDisplayValue = comparisonValue;
  _maxDisplayValue = maxDisplayValue;
  _normalizedCurrentValue = normalizedCurrentValue;
  _normalizedComparisonValue = normalizedComparisonValue;
  _normalizedMaxValue = normalizedMaxValue;
  ApplyComparisonLayout();
}

void UpgradeableAttributeView::HideImprovementAttributes() {
  SetVisible(_attributeImprovementText, false);
  SetVisible(_attributeImprovementIcon, false);
}

void UpgradeableAttributeView::SetMaxStatsVisible(bool visible) {
  if (visible) {
    ApplyMaxLayout();
  } else {
    // Also right for attributes without a comparison, as ApplyComparisonLayout falls back to the
    // current layout when both values match.
    ApplyComparisonLayout();
  }
}

void UpgradeableAttributeView::SetBar(const engine::Weak<ui::Image>& bar, float normalized) {
  ui::Image* image = bar.Get();
  ui::RectTransform* base = _attributeBaseBar.Get();
  if (!image || !base) return;
  // A base 200 wide and a value of 0.43 give 86. The value is not clamped, so anything above 1
  // makes the bar longer than its base.
  ui::RectTransform::Of(image->GetGameObject())
      ->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, base->GetRect().width * normalized);
}

void UpgradeableAttributeView::ApplyCurrentLayout() {
  // The base bar's width is only right once the pending layout has run.
  ui::layout_rebuilder::RebuildPending(GetWorld());
  SetText(_attributeValueText, _currentDisplayValue);
  SetColor(_attributeValueText, engine::Color::White());
  // White undoes the tint that a comparison or maximum layout may have left on the bar.
  SetColor(_attributeImprovementBar, engine::Color::White());
  SetBar(_attributeProgressBar, _normalizedCurrentValue);
  // Both bars get the same width, so neither reaches past the other and no difference shows.
  SetBar(_attributeImprovementBar, _normalizedCurrentValue);
  HideImprovementAttributes();
}

void UpgradeableAttributeView::ApplyComparisonLayout() {
  // The normalised values decide, not the display strings: texts that differ over nearly equal
  // values are drawn as no change.
  if (engine::mathf::Approximately(_normalizedCurrentValue, _normalizedComparisonValue)) {
    ApplyCurrentLayout();
    return;
  }
  ui::layout_rebuilder::RebuildPending(GetWorld());
  SetText(_attributeValueText, _currentDisplayValue);
  SetColor(_attributeValueText, engine::Color::White());
  SetText(_attributeImprovementText, _comparisonDisplayValue);
  const bool increasing = _normalizedComparisonValue > _normalizedCurrentValue;
  // The progress bar takes the smaller value and the improvement bar the larger, so the part
  // between them is the change. Both 0.4 to 0.6 and 0.6 to 0.4 give widths of 0.4 and 0.6; only
  // the colour and the arrow tell a gain from a loss.
  SetBar(_attributeProgressBar, increasing ? _normalizedCurrentValue : _normalizedComparisonValue);
  SetBar(_attributeImprovementBar, increasing ? _normalizedComparisonValue : _normalizedCurrentValue);
  const engine::Color color = increasing ? _attributeIncreasingColor : _attributeDecreasingColor;
  SetColor(_attributeImprovementBar, color);
  SetColor(_attributeImprovementIcon, color);
  SetColor(_attributeImprovementText, color);
  if (ui::Image* arrow = _attributeImprovementIcon.Get()) {
    // The angle is written in both cases, so an arrow turned for an earlier loss is upright again
    // for a gain.
    arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, increasing ? 0.0f : 180.0f});
  }
  // An earlier current or maximum layout may have hidden both parts.
  SetVisible(_attributeImprovementText, true);
  SetVisible(_attributeImprovementIcon, true);
}

void UpgradeableAttributeView::ApplyMaxLayout() {
  ui::layout_rebuilder::RebuildPending(GetWorld());
  SetText(_attributeValueText, _maxDisplayValue);
  SetColor(_attributeValueText, _attributeMaxColor);
  SetColor(_attributeImprovementBar, _attributeMaxColor);
  // The progress bar stays at the current value while the improvement bar reaches to the maximum,
  // so the gap is what is left to gain. The value text already holds the maximum, which is why the
  // improvement text and icon are hidden.
  SetBar(_attributeProgressBar, _normalizedCurrentValue);
  SetBar(_attributeImprovementBar, _normalizedMaxValue);
  HideImprovementAttributes();
}

// This and SetupTooltipSide overwrite the same fields, so the last call decides the template,
// anchor and holder.
void UpgradeableAttributeView::SetupTooltip(TooltipAnchor anchor, engine::GameObject* holder) {
  _tooltipHolder = holder;
  _tooltipAnchor = anchor;
  _tooltipSide = false;
}

void UpgradeableAttributeView::SetupTooltipSide(engine::GameObject* holder) {
  _tooltipHolder = holder;
  _tooltipAnchor = TooltipAnchor::Top;
  _tooltipSide = true;
}

void UpgradeableAttributeView::TooltipShow() {
  ui::Image* icon = _attributeIcon.Get();
  if (!icon) return;
  // Created under the icon so that it starts from the icon's place; a holder, if set, then takes
  // it over below with its world position kept.
  engine::GameObject* root =
      GetWorld().Instantiate(_tooltipSide ? _tooltipSideTemplate : _tooltipTemplate, &icon->GetGameObject());
  auto* tooltip = root ? root->GetComponentInChildren<framework::widgets::TooltipAttributeView>(true) : nullptr;
  if (!tooltip) return;
  if (engine::GameObject* holder = _tooltipHolder.Get()) root->GetTransform().SetParent(&holder->GetTransform(), true);
  const ui::Text* name = _attributeName.Get();
  // The cast goes by number, so TooltipAnchor and the widget's Anchor must list their values in
  // the same order.
  tooltip->Setup(icon->GetSprite(), name ? name->GetText() : std::string(), _attributeDescription,
                 static_cast<framework::widgets::TooltipAttributeView::Anchor>(_tooltipAnchor));
  tooltip->Show();
}

}  // namespace economy
