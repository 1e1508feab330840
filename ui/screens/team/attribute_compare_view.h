#pragma once

// The two-sided attribute row of the compare screens and of the deck
// comparison panel: on each side an icon, the value, a bar over its
// background and a maximum bar; the attribute's name between them, arrows
// on the side with the larger value (the right one mirrored), and a tooltip
// with the description on tap. Each side is half the row less half the
// centre panel and kSideMargin. Frame-loop only.

#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/attribute_compare_view.h"

namespace team {

class AttributeCompareView final : public framework::widgets::AttributeCompareView {
 public:
  static constexpr float kSideMargin = 8.0f;
  static constexpr engine::Color32 kArrowColor{85, 254, 87, 255};
  // The maximum bar of a full set-up, light grey.
  static constexpr engine::Color kFullBarColor{0.69f, 0.72f, 0.77f, 1.0f};

  // One side's template fields.
  struct Side {
    engine::Weak<ui::RectTransform> panel;
    engine::Weak<ui::Image> icon;
    engine::Weak<ui::Text> value;
    engine::Weak<ui::RectTransform> barBackground;
    engine::Weak<ui::RectTransform> bar;
    engine::Weak<ui::Image> maxBar;
    engine::Weak<ui::Image> arrow;
    engine::Weak<framework::effects::FxActionPlayer> panelEffect;
    engine::Weak<framework::effects::FxActionPlayer> arrowEffect;
  };

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _mainPanel;
  engine::Weak<ui::RectTransform> _centerPanel;
  Side _left;
  Side _right;
  engine::Weak<ui::Text> _attributeName;
  // Tapping it opens the tooltip.
  engine::Weak<ui::Button> _tooltipButton;
  // The tooltip's template (a TooltipAttributeView on or under its root).
  std::string _tooltipTemplate;
  engine::Color _normalTextColor = engine::Color::White();
  engine::Color _maxTextColor = engine::Color::White();
  // Stored; nothing reads it.
  bool AlwaysDisplayArrow = true;

  void ResetAtttributes(std::optional<engine::Sprite> icon) override;
  void SetupLeftAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                          bool animPlay) override;
  void SetupRightAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                           bool animPlay) override;
  void SetupLeftFullAttribute(float value, float normalizedValue) override;
  void SetupRightFullAttribute(float value, float normalizedValue) override;
  void SetupLeftMaxAttribute(float value, float normalizedValue);
  void SetupRightMaxAttribute(float value, float normalizedValue);
  void SetupAttributeInfo(const std::string& name, const std::string& description) override;
  // The object the tooltip is moved under (null: it stays under the name).
  void SetupTooltip(engine::GameObject* holder) { _tooltipHolder = holder; }
  void SetMaxStatsVisible(bool visible);
  void SetupMaxLayout();
  void SetupCurrentLayout();
  void UpdateArrows(bool animPlay) override;
  void UpdateArrowsWithMax();
  void ShowTooltip();

  float SideWidth() const;
  float LeftValue() const { return _leftValues.value; }
  float RightValue() const { return _rightValues.value; }

 protected:
  void Awake() override;

 private:
  struct Values {
    float value = 0.0f, normalized = 0.0f, max = 0.0f, maxNormalized = 0.0f;
  };
  void SetupSide(Side& side, Values& values, std::optional<engine::Sprite> icon, float value, float normalized,
                 bool animPlay);
  // The maximum bar of `side`, as wide as `otherBackground` times `normalized`.
  void SetupMax(Side& side, Values& values, const Side& other, float value, float normalized);
  void ShowArrows(float left, float right, bool animPlay);

  std::string _description;
  Values _leftValues, _rightValues;
  engine::Weak<engine::GameObject> _tooltipHolder;
};

}  // namespace team
