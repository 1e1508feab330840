#pragma once

// The deal-card buy popup: an item card offered among the shop's daily
// deals, as in a deck popup (art, rarity, level, copies towards the next
// level, new and equipped tags), its name, rarity and maximum level, the
// relevant attributes with a press-and-hold switch to their maximum-level
// values, the gem price, the copies the deal still sells, and a buy button
// replaced by a disabled one at the deal's limit. A purchase plays a card
// flight from a pool that grows only while every flight is busy. The popup
// buys nothing: the shop tab runs the purchase and fills it again. A
// refresh of the shop closes it as the close button does. Two templates
// ("ShopBuyCardsView", "ShopBuyCharacterView") share the view. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "core/event.h"
#include "gameplay_data/item_config.h"
#include "metagame/clients/shop_client.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shop/shop_buy_card_animation.h"

namespace shop {

class ShopBuyCardView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using Attributes = std::vector<assets::ItemAttributeData>;

  // The see-maximum area's tint while held and at rest.
  static constexpr float kHeldAlpha = 0.5f;
  static constexpr float kReleasedAlpha = 0.2f;
  // Flights the pool holds before it must grow.
  static constexpr size_t kFlightPoolCapacity = 8;

  // ---- Template fields ----
  engine::Weak<ui::Text> _cardName;
  engine::Weak<ui::Text> _cardPrice;
  engine::Weak<ui::Text> _cardPriceDisabled;
  engine::Weak<ui::Text> _cardsToDraw;
  engine::Weak<ui::Text> _maxLevelText;
  engine::Weak<economy::ItemCardView> _cardCellView;
  engine::Weak<engine::GameObject> _attributeHolder;
  // The bar's template (an economy::UpgradeableAttributeView).
  std::string _attributeTemplate;
  engine::Weak<engine::GameObject> _enabledBuyButton;
  engine::Weak<engine::GameObject> _disabledBuyButton;
  engine::Weak<ui::Image> _rarityBackground;
  engine::Weak<ui::Text> _rarityText;
  engine::Weak<ui::Image> _seeMaxStatsImage;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  // The flight's template (a ShopBuyCardAnimation) and where its copies go.
  std::string _animBuy;
  engine::Weak<engine::GameObject> _animBuyParent;

  ShopBuyCardView() { _animAvailable.reserve(kFlightPoolCapacity); }

  // The name, the price grouped ("{0:N0}") on both buttons, the maximum
  // level, the rarity tag and the card as in a deck popup.
  void SetupCard(const std::string& cardName, int32_t price, assets::SpritePromisePtr sprite,
                 gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel, int32_t copiesOwned,
                 int32_t copiesForNextLevel, bool isNew, bool isEquipped, const Attributes& attributes);
  // The price without separators on both buttons.
  void SetupCardPrice(int32_t price);
  // " " + "segmented_offers_purchases_left" with the count.
  void UpdateCardsToDraw(int32_t count);
  // The enabled buy button when true, the disabled one when false.
  void UnlockPurchase(bool canPurchase);
  // One bar per relevant attribute identifier (the first one wins), the
  // current value beside the maximum-level one at the same index; an index
  // the maximum list lacks gets no bar (logged).
  void SetupAttributes(const Attributes& current, const Attributes& maxLevel);
  void SetCallbacks(Action close, Action buy);
  // The first hidden flight of the pool, else a new one added to it; shown,
  // played at once, hidden again when it ends, then `completion`.
  void PlayBuyAnimation(Action completion);
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);
  // Bound to the controls in the template.
  void OnBuyCard();
  void OnClose();
  void OnPointerDownSeeMaxStats();
  void OnPointerUpSeeMaxStats();

  // ---- Test hooks ----
  std::vector<ShopBuyCardAnimation*> Flights() const;
  std::vector<economy::UpgradeableAttributeView*> Bars() const;

 private:
  void SetMaxStatsVisible(bool visible, float alpha);

  std::vector<engine::Weak<ShopBuyCardAnimation>> _animAvailable;
  std::map<gameplay_data::AttributeIdentifierType, engine::Weak<economy::UpgradeableAttributeView>> _attributeViewsMap;
  Action _onBuyCallback;
  Action _onCloseCallback;
};

class ShopBuyCardViewController final : public framework::ViewControllerImplementation<ShopBuyCardView> {
 public:
  using Action = std::function<void()>;
  using Attributes = ShopBuyCardView::Attributes;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). `wallet` may be null. REQUIRES: the shop client and a wallet
  // given outlive the popup.
  ShopBuyCardViewController(engine::World& world, const std::string& viewTemplate, metagame::IShopClient& shopClient,
                            shared::IWalletViewController* wallet);

  // Either may be empty.
  void SetCallbacks(Action close, Action buy);
  void SetupCard(const std::string& cardName, int32_t price, assets::SpritePromisePtr sprite,
                 gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel, int32_t copiesOwned,
                 int32_t copiesForNextLevel, int32_t copiesLeft, bool isNew, bool isEquipped, bool canPurchase,
                 const Attributes& attributes);
  void SetupCardPrice(int32_t price, int32_t copiesLeft, bool canPurchase);
  void SetupAttributes(const Attributes& current, const Attributes& maxLevel);
  void PlayBuyAnimation(Action completion);

  // The buy callback.
  void OnBuyClicked();
  // The entry effect in reverse, then the close callback.
  void OnCloseClicked();
  void Back() override { OnCloseClicked(); }
  // The wallet bar on the view, Back on the shop's refresh (once), the entry effect.
  void Present() override;
  // Off the refresh, the wallet bar off the view.
  void Dismiss() override;
  // The fly-in animator for missing gems: the wallet (null without one).
  main_hub::ICurrencyAnimator* CurrencyAnimator() const { return _wallet; }

 private:
  // Fixed after construction.
  metagame::IShopClient& _shopClient;
  shared::IWalletViewController* const _wallet;
  // Frame-loop state.
  Action _onBuyCallback;
  Action _onCloseCallback;
  core::Subscription _loadingShop;
  // The view's actions reach the controller only while it lives.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
