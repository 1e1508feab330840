#pragma once

// ShopConsumableInnerViewCell is one string pack in the string info popup:
// the pack's strings ("{0}"), its gem price ("{0:n0}"), the string's card,
// and one more background layer per position in the popup's list (the
// first pack shows one layer, the second two). A tap reports the pack to
// the click action, then runs the extra tap action when one is set.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/shop_consumable_info.h"

namespace economy {

class ShopConsumableInnerViewCell : public engine::Component {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _quantityText;
  engine::Weak<ui::Text> _priceText;
  engine::Weak<ConsumableCardView> _consumableCard;
  std::vector<engine::Weak<engine::GameObject>> _backgroundLayers;
  engine::Weak<ui::Button> _cellButton;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // `index` is the cell's place in the popup's list, from 0.
  void Setup(const ShopConsumableInfo& info, int32_t index);
  int32_t CardQuantity() const { return _info.cellQuantity; }
  const assets::SpritePromisePtr& CardIcon() const { return _info.cellImage; }
  const ShopConsumableInfo& Info() const { return _info; }
  void SetupCallback(ShopConsumableCellAction action) { _cellAction = std::move(action); }
  void SetupClickedCallback(Action action) { _clickedAction = std::move(action); }
  void Clicked();
  // The enter effect forward (exit: in reverse) after `delay`; the completion at once without one.
  void TransitionEnter(double delay, Action completion = nullptr);
  void TransitionExit(double delay, Action completion = nullptr);

 protected:
  void Awake() override;
  void OnDestroy() override { tap_.Reset(); }

 private:
  ShopConsumableInfo _info;
  ShopConsumableCellAction _cellAction;
  Action _clickedAction;
  engine::Subscription tap_;
};

}  // namespace economy
