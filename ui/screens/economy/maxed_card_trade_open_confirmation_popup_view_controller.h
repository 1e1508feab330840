#pragma once

// The maxed-card trade's open confirmation: the surplus card and how many
// copies go, with close and trade. Both play the enter effect in reverse
// before their callback. A card the catalogue lacks is logged and shown
// blank. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/maxed_card_view.h"

namespace economy {

class MaxedCardTradeOpenConfirmationPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<MaxedCardView> maxedCardView;
  engine::Weak<ui::Text> quantityText;
  engine::Weak<framework::effects::FxActionPlayer> transitionEnter;
  engine::Weak<framework::widgets::AnimatedButton> closeButton;
  engine::Weak<framework::widgets::AnimatedButton> tradeButton;

  // The quantity in plain digits, and the card.
  void Setup(Action close, Action trade, const MaxedCardViewParameters& card, int32_t quantity);
  void CloseClicked();
  void TradeClicked();

 protected:
  void Awake() override;

 private:
  Action _closeAction;
  Action _tradeAction;
};

// What the popup reads; every reference outlives it.
struct MaxedCardTradeOpenConfirmationDependencies {
  telemetry::IMaxedCardsTradeAnalytics& analytics;
  const gameplay_data::IItemConfigCollection& itemConfigs;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::ItemAttributeFactory& itemAttributes;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IMaxedCardTradeCacheReadOnly& tradeCache;
};

class MaxedCardTradeOpenConfirmationPopupViewController final
    : public framework::ViewControllerImplementation<MaxedCardTradeOpenConfirmationPopupView> {
 public:
  using Action = std::function<void()>;

  MaxedCardTradeOpenConfirmationPopupViewController(engine::World& world, const std::string& viewTemplate,
                                                    MaxedCardTradeOpenConfirmationDependencies deps);

  // The card of `itemConfigKey` with the trade's surplus quantity.
  void Setup(Action closeCallback, Action tradeCallback, const std::string& itemConfigKey);

  // The enter effect, then the seen event.
  void Present() override;
  void Dismiss() override {}
  void Back() override { Close(); }

  // The card as the popup shows it; blank for a key the catalogue lacks (logged).
  MaxedCardViewParameters CardParameters(const std::string& itemConfigKey) const;

 private:
  void Close();
  void Trade();

  MaxedCardTradeOpenConfirmationDependencies _deps;
  Action _closeCallback;
  Action _tradeCallback;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
