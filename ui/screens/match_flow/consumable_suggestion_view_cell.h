#pragma once

// ConsumableSuggestionViewCell is a string suggestion cell a matchmaking template may hold, though no screen sets it
// up: a tap reports its identifier and suggested id; it shows a string as equipped, to equip, or to buy with or
// without enough gems, its attribute icons and a favourite mark. Frame-loop only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace match_flow {

class ConsumableSuggestionViewCell : public engine::Component {
 public:
  using Click = std::function<void(const std::string& identifier, const std::string& suggestedId)>;
  static constexpr float kWidthWithoutAttributes = 300.0f;
  static constexpr float kWidthWithAttributes = 489.0f;
  static constexpr size_t kAttributeIcons = 4;
  static constexpr engine::Color32 kOwnedCountColor{38, 26, 79, 255};
  static constexpr engine::Color32 kMissingCountColor{208, 0, 0, 255};
  static constexpr const char* kCountFormat = "x{0:N0}";
  // Arguments: the pack's size, its gem cost.
  static constexpr const char* kBuyFormat = "+{0:N0} for {1:N0}";

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _rect;
  engine::Weak<ui::Button> _button;
  std::array<engine::Weak<ui::Image>, kAttributeIcons> _attributeIcons;
  engine::Weak<engine::GameObject> _equippedButton;
  engine::Weak<engine::GameObject> _equipButton;
  engine::Weak<engine::GameObject> _buyButton;
  engine::Weak<engine::GameObject> _notEnoughGemsButton;
  engine::Weak<ui::Text> _txAmount;
  engine::Weak<engine::GameObject> _amountBackground;
  engine::Weak<ui::Text> _txName;
  engine::Weak<ui::Text> _txBuy;
  engine::Weak<engine::GameObject> _favorite;

  void SetupCallback(Click click, std::string identifier, std::string suggestedId);
  // The cell's width: 300 without attributes, 489 with some; the first four icons shown, the others hidden.
  void SetAttributes(const std::vector<engine::Sprite>& attributeIcons);
  void SetupCellEquipped(int32_t owned, const std::string& name);
  void SetupCellToEquip(int32_t owned, const std::string& name);
  // The buy button, a count of 0 in red and "+size for cost".
  void SetupCellToBuyHasGems(int32_t packSize, int32_t gemCost);
  // The same with the not-enough-gems button.
  void SetupCellToBuyWithoutGems(int32_t packSize, int32_t gemCost);
  void SetFavorite();
  void SetNotFavorite();
  // Reports both ids (the button's press).
  void OnClick();

 protected:
  void Awake() override;

 private:
  // Shows only `button` of the four action buttons.
  void ShowButton(const engine::Weak<engine::GameObject>& button);
  void SetCount(int32_t count, engine::Color32 color);
  void SetupCellToBuy(const engine::Weak<engine::GameObject>& button, int32_t packSize, int32_t gemCost);

  Click _click;
  std::string _identifier;
  std::string _suggestedId;
};

}  // namespace match_flow
