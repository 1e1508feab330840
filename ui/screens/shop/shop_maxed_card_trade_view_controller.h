#pragma once

// The maxed-card trade section of the shop tab: one button whose look
// follows the trade cache (trade, refresh for gems, or unavailable, the
// last whenever the player holds no maxed card), and the flows behind it:
// the trade (a confirmation popup, the request opening the trade bag, the
// prism bag and the request confirming the chosen option), the refresh for
// gems, and the rules popup. Popups are presented over the hub and
// dismissed and destroyed by the section; the prism bag ends itself.
// Failures reach analytics as "Error: code = <code>" and the player only
// through the prism bag; lacking gems, the section hands the shop tab the
// popup and the gems missing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/metagame_cache.h"
#include "metagame/caches/maxed_card_trade_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/maxed_card_trade_client.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shop/shop_section_title.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace shop {

class ShopMaxedCardTradeView : public framework::RegularView {
 public:
  using Action = std::function<void()>;
  enum class ButtonActionState : int32_t { Trade = 0, Refresh = 1, TradeUnavailable = 2 };

  // ---- Template fields ----
  engine::Weak<engine::GameObject> tradeButton;
  engine::Weak<engine::GameObject> unavailableTradeButton;
  engine::Weak<engine::GameObject> refreshTradeButton;
  engine::Weak<ui::Text> refreshGemsQuantity;

  void Setup(Action trade, Action refresh, Action info);
  // The look of `state`; the refresh look shows `cost` in plain digits.
  void UpdateButtonView(ButtonActionState state, int32_t cost);
  // Bound to the buttons in the template.
  void TradeClicked();
  void BuyRefreshClicked();
  void InfoClicked();
  void SetSectionTitle(ShopSectionTitle* title) { _sectionTitle = title; }
  ShopSectionTitle* GetSectionTitle() const { return _sectionTitle.Get(); }
  // The title's entry only; the completion is not called.
  void TransitionEnter(double delay, Action completion);

 private:
  Action _onTradeCallback;
  Action _onBuyRefreshCallback;
  Action _onInfoCallback;
  engine::Weak<ShopSectionTitle> _sectionTitle;
};

// What the section works with; every reference outlives it.
struct ShopMaxedCardTradeDependencies {
  // Presents the popups and the prism bag.
  framework::IViewController& mainHub;
  telemetry::IAnalytics& analytics;
  // The section's own client. REQUIRES: set.
  std::shared_ptr<metagame::IMaxedCardTradeClient> tradeClient;
  metagame::IMaxedCardTradeCacheReadOnly& tradeCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  IShopViewControllerFactory& screens;
};

class ShopMaxedCardTradeViewController final : public framework::ViewControllerImplementation<ShopMaxedCardTradeView> {
 public:
  using ButtonActionState = ShopMaxedCardTradeView::ButtonActionState;
  // The popup that lacks gems and the gems missing.
  using BuyGemsCallback = std::function<void(framework::IViewController& popup, int32_t gemsMissing)>;

  // The clock title's colours the shop tab gives this section.
  static constexpr engine::Color clockTitleColor{24.0f / 255.0f, 5.0f / 255.0f, 38.0f / 255.0f, 1.0f};
  static constexpr engine::Color clockSubtitleColor{239.0f / 255.0f, 1.0f, 0.9866667f, 1.0f};

  // Builds the view from `viewTemplate` (throws as the base does) and binds its three taps.
  ShopMaxedCardTradeViewController(engine::World& world, const std::string& viewTemplate,
                                   ShopMaxedCardTradeDependencies deps);
  ~ShopMaxedCardTradeViewController() override;

  void SetSectionTitle(ShopSectionClockTitle* title);
  ShopSectionTitle* GetSectionTitle() const;
  // Kept; the entry does not use it.
  void SetTransitionDelay(double seconds) { _transitionDelay = seconds; }
  void SetBuyGemsCallback(BuyGemsCallback callback) { _buyGemsCallback = std::move(callback); }

  // The title's entry, then the button follows the trade cache.
  void Present() override;
  void Dismiss() override;

  void UpdateView(const metagame::IMaxedCardTradeCacheReadOnly& cache);
  ButtonActionState GetButtonActionState() const;
  void DismissPopup(const framework::ViewControllerPtr& popup);
  static std::string FormatError(const std::string& errorCode) { return "Error: code = " + errorCode; }

  void OnOpenTradePopupClicked();
  void OnOpenBuyRefreshPopupClicked();
  void OnTradeInfoClicked();

 private:
  void Trade(const std::weak_ptr<framework::IViewController>& popup);
  void SetupTradeBagOpenAnimation();
  void ConfirmOption(const std::weak_ptr<economy::IPrismBagOpenViewController>& bag, const std::string& optionId);
  void BuyRefresh(const std::weak_ptr<framework::IViewController>& popup, int32_t cost);
  void StopObserving();
  // `action` while the section lives.
  std::function<void()> Guarded(std::function<void()> action);

  ShopMaxedCardTradeDependencies _deps;
  BuyGemsCallback _buyGemsCallback;
  double _transitionDelay = 0.0;
  core::CacheObserver<metagame::IMaxedCardTradeCacheReadOnly> _tradeObserver;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
