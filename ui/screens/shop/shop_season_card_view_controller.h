#pragma once

// The shop's season section: a card of the current season in the season's
// own look (its background, character and logo, the season's name where
// there is no logo), whose tap the shop tab turns into the season pass. The
// card loads the season's customization art itself and shows the default
// look until it arrives; without a current season it shows nothing of one.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/items/season_assets.h"
#include "core/event.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shop/shop_section_title.h"

namespace shop {

class ShopSeasonCardView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  // May be null.
  engine::Weak<ui::Image> _character;
  engine::Weak<ui::Image> _logo;
  engine::Weak<ui::Text> _seasonName;

  core::Event<> Clicked;

  // The season's shop look; `seasonName` shows where the season has no logo.
  void Customization(const assets::SeasonAssets& season, const std::string& seasonName);
  // Bound to the template's button.
  void HandleClicked() { Clicked.Raise(); }
};

// REQUIRES: everything outlives the card.
struct ShopSeasonCardServices {
  const metagame::IPremiumCacheReadonly& premiumCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  shared::AssetLoader& assetLoader;
  metagame::IMetagameLocalization& texts;
};

class ShopSeasonCardViewController final : public framework::ViewControllerImplementation<ShopSeasonCardView> {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does) and starts loading the
  // current season's art.
  ShopSeasonCardViewController(engine::World& world, const std::string& viewTemplate, ShopSeasonCardServices services);
  ~ShopSeasonCardViewController() override;

  void Present() override;
  void Dismiss() override {}
  void SetSectionTitle(ShopSectionTitle* title) { _sectionTitle = title; }
  ShopSectionTitle* GetSectionTitle() const { return _sectionTitle; }

  // Run on the card's tap while the premium feature is on.
  std::function<void()> OnClicked;

 private:
  void ApplyCustomization();

  // Fixed after construction.
  const ShopSeasonCardServices _services;
  core::Subscription _clicked;
  // Frame-loop state.
  shared::CustomizationPromisePtr<assets::SeasonAssets> _seasonAssets;
  uint64_t _seasonAssetsObserver = 0;
  ShopSectionTitle* _sectionTitle = nullptr;
};

}  // namespace shop
