#pragma once

// The skins section of the shop tab: one card per skin the shop offers now
// (its selected skin packs) that the player does not own, with the skin's
// picture, name and tier colour, locked while the player lacks the skin's
// character. Skins of owned characters come first, then by the tour that
// unlocks the character, the character's position and the tier, highest
// first; ties keep the shop cache's order. With no skin on offer at all the
// cards of the last build stay, all locked. A skin the section cannot place
// (no skin config, a character missing from the catalogue, or a skin a
// second pack offers again) is left out, logged. A tap hands the card's
// record to the shop tab. While presented the section rebuilds its cards on
// every inventory change. Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/game_object.h"
#include "ui/screens/shop/shop_section_view.h"
#include "ui/screens/shop/shop_skin_cards_info.h"
#include "ui/screens/shop/shop_skin_cards_view.h"
#include "ui/screens/shop/shop_tab_neighbours.h"

namespace shop {

// What the section reads. REQUIRES: every reference outlives the section.
struct ShopSkinCardsServices {
  assets::IItemAssetsFactory& itemAssets;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::ISkinConfigCollection& skinsConfig;
  const metagame::IToursConfig& toursConfig;
  metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::IMetagameLocalization& texts;
};

class ShopSkinCardsViewController final : public ShopSectionViewController<ShopSkinCardsView, ShopSkinCardsInfo>,
                                          public IShopSkinCardsSection {
 public:
  using Section = ShopSectionViewController<ShopSkinCardsView, ShopSkinCardsInfo>;

  // Builds the view from `viewTemplate` (throws as the base does); no cards until SetupCells.
  ShopSkinCardsViewController(engine::World& world, const std::string& viewTemplate, ShopSkinCardsServices services);
  ~ShopSkinCardsViewController() override;

  void SetSkinCardsCallback(OnSkinCardClicked callback) override { _onSkinCardClicked = std::move(callback); }
  void SetSectionTitle(ShopSectionTitle* title) override { Section::SetSectionTitle(title); }
  ShopSectionTitle* GetSectionTitle() const override { return Section::GetSectionTitle(); }
  void SetTransitionDelay(double seconds) override { Section::SetTransitionDelay(seconds); }
  // The cards from the records; without records every card of the last
  // build is locked instead.
  void SetupCells() override;
  void UpdateCells() { SetupCells(); }
  void SetupDisabled(bool disabled) override;
  int CardsDisplayed() const override;
  // Moves the section's view under `parent`, keeping its local placement.
  void SetParent(engine::GameObject* parent);
  std::vector<ShopSkinCardsInfo> GetCellsInfo() override;

  // SetupCells, the entry after the held delay, then the inventory observed
  // (its first notice comes at once, building the cards again).
  void Present() override;
  // The inventory no longer observed.
  void Dismiss() override;

 protected:
  void CellUsed(const ShopSkinCardsInfo& info) override;

 private:
  void StopObserving();

  // Fixed after construction.
  const ShopSkinCardsServices _services;
  // Frame-loop state.
  OnSkinCardClicked _onSkinCardClicked;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
};

}  // namespace shop
