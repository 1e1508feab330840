#pragma once

// The coins section of the shop tab: one cell per coin pack the shop offers
// in the player's highest unlocked tour, cheapest first (packs of equal gem
// price in the shop cache's order), each with the pack's art, its coins and
// its gem price; the title is not shown. A pack without an art entry is left
// out (logged). A tap hands the pack's record and its cell to the shop tab.
// The cells are built by SetupCells and show the moment of building: the
// section observes no cache. Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/shop/shop_coins_info.h"
#include "ui/screens/shop/shop_section_view.h"

namespace shop {

class ShopCoinsViewCell : public ShopSectionCell<ShopCoinsInfo> {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _labelCoinPackValue;
  engine::Weak<ui::Text> _labelCoinPackGems;
  engine::Weak<ui::Image> _image;

  // The art, the coins and the gems, both grouped.
  void SetupCell(const ShopCoinsInfo& info) override;
};

class ShopCoinsView : public ShopSectionView<ShopCoinsViewCell, ShopCoinsInfo> {
 public:
  ShopCoinsViewCell* GetCellWithPackId(const std::string& packId) const { return GetCellWithId(packId); }
};

// What the section reads. REQUIRES: every reference outlives the section.
struct ShopCoinsServices {
  const assets::ShopCoinsAssetsFactory& art;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::IMetagameLocalization& texts;
};

class ShopCoinsViewController final : public ShopSectionViewController<ShopCoinsView, ShopCoinsInfo> {
 public:
  using OnCoinsPackClicked = std::function<void(const ShopCoinsInfo&, ShopCoinsViewCell*)>;

  // Builds the view from `viewTemplate` (throws as the base does); no cells until SetupCells.
  ShopCoinsViewController(engine::World& world, const std::string& viewTemplate, ShopCoinsServices services)
      : ShopSectionViewController(world, viewTemplate), _services(services) {}

  void SetCoinsCallback(OnCoinsPackClicked callback) { _onCoinsPackClicked = std::move(callback); }
  std::vector<ShopCoinsInfo> GetCellsInfo() override;

 protected:
  void CellUsed(const ShopCoinsInfo& info) override;

 private:
  const ShopCoinsServices _services;
  OnCoinsPackClicked _onCoinsPackClicked;
};

}  // namespace shop
