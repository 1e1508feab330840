#pragma once

// The shop's piggy-bank section: the miniature with level and fill, a
// summary of the rewards it holds, the gem price of opening it ("{0:N0}")
// and an info button. A full bank lists its rewards in FullLayoutPriority
// up to the summary's capacity; any other bank lists them in
// NotFullLayoutPriority without gems up to one cell less, then its gems
// reward last (whatever the amount; none without one) and the extra-prizes
// label. A reward whose maximum is 0 gets no cell; types outside the order
// are not shown. An empty bank shows neither glow nor buy button (the
// disabled price instead, when the template has one). Buy and panel clicks
// report PiggyBankClickSuccess ("shopPanel", "Shop") before they reach the
// owner; the buy carries the popup to close (none from the section's own
// button). The shop owns the section: it places it under its title, wires
// the three events and rebuilds it on every change of the bank.
// Frame-loop only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/piggy_bank_assets.h"
#include "core/event.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/shop/piggy_bank_widgets.h"
#include "ui/screens/shop/shop_tab_neighbours.h"

namespace shop {

class PiggyBankShopView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  // The bank's art; null: the state changes neither bar nor background.
  std::shared_ptr<const assets::PiggyBankAssets> _piggyBankAssets;
  engine::Weak<ui::Image> _background;
  // An IPiggyBankMiniature and an IPiggyBankRewardsSummary.
  engine::Weak<engine::Component> _piggyBankView;
  engine::Weak<engine::Component> _rewardsSummaryView;
  engine::Weak<engine::GameObject> _buyButton;
  engine::Weak<engine::GameObject> _disabledBuyButton;
  engine::Weak<ui::Text> _price;
  // May be null.
  engine::Weak<ui::Text> _disabledPrice;
  engine::Weak<ui::Image> _glow;
  // May be null: the section then enters without an effect.
  engine::Weak<framework::effects::FxActionPlayer> _enterTransition;
  engine::Weak<framework::effects::FxActionPlayer> _buyButtonTransition;

  core::Event<main_hub::IPiggyBankPopupViewController*> OnBuyClicked;
  core::Event<> OnInfoClicked;
  core::Event<> OnPanelClick;

  IPiggyBankRewardsSummary* RewardsSummary() const { return WidgetOf<IPiggyBankRewardsSummary>(_rewardsSummaryView); }
  void SetPercentageFull(int32_t percentage);
  void SetLevel(int32_t level);
  void SetState(metagame::PiggyBankState state);
  void SetPrice(int32_t price);
  // Nothing without an enter effect; else the enter effect, and after
  // `delay` the buy button's with `onComplete`.
  void TransitionEnter(double delay, Action onComplete);
  engine::Vector3 GetCenter() const;
  float GetHeight() const;
  // Bound to the template's controls.
  void HandleInfoClicked() { OnInfoClicked.Raise(); }
  void HandleBuyClicked(main_hub::IPiggyBankPopupViewController* popup) { OnBuyClicked.Raise(popup); }
  void HandlePanelClick() { OnPanelClick.Raise(); }
};

// REQUIRES: everything outlives the section.
struct PiggyBankShopServices {
  const metagame::IPiggyBankCacheReadonly& piggyBankCache;
  assets::IBasicItemAssetFactory& basicItemAssetFactory;
  telemetry::IAnalytics& analytics;
  // The bank's art for the view and its summary; may be null.
  std::shared_ptr<const assets::PiggyBankAssets> assets = nullptr;
};

class PiggyBankShopViewController final : public framework::ViewControllerImplementation<PiggyBankShopView>,
                                          public IShopPiggyBankSection {
 public:
  static constexpr const char* Type = "shopPanel";
  static constexpr const char* Location = "Shop";
  static const std::array<const char*, 8> FullLayoutPriority;
  static const std::array<const char*, 8> NotFullLayoutPriority;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does) and sets it up.
  PiggyBankShopViewController(engine::World& world, const std::string& viewTemplate, PiggyBankShopServices services);

  void Setup();
  void Present() override;
  void Dismiss() override {}
  void SetSectionTitle(ShopSectionTitle* title) override { _sectionTitle = title; }
  ShopSectionTitle* SectionTitle() const { return _sectionTitle; }
  // A quarter of the background's height above its centre.
  engine::Vector2 GetCurrencySpawnPoint() const;

  std::function<void(main_hub::IPiggyBankPopupViewController* popup)> OnBuyClicked;
  std::function<void()> OnInfoClicked;
  std::function<void()> OnPanelClick;

 private:
  void FillRewards(IPiggyBankRewardsSummary& summary);
  void AddReward(IPiggyBankRewardsSummary& summary, const metagame::PiggyBankReward& reward);
  // The priority filling: per entry the first max and current reward of the type; a cell while there is room.
  void Fill(IPiggyBankRewardsSummary& summary, std::vector<metagame::PiggyBankReward> current,
            std::vector<metagame::PiggyBankReward> max, const std::array<const char*, 8>& priority, int32_t room,
            const char* skipped);

  // Fixed after construction.
  const PiggyBankShopServices _services;
  core::Subscription _buy, _info, _panel;
  // Frame-loop state.
  ShopSectionTitle* _sectionTitle = nullptr;
};

}  // namespace shop
