#pragma once

// The gems section of the shop tab: one cell per gem pack of the shop cache,
// from the smallest pack to the largest (packs of equal gems in the cache's
// order), each big, without marks, showing its picture from the gem-pack art
// (none for a pack the art lacks). The cells are built once, with the
// controller, and afterwards only refreshed in place: a pack added to the
// cache later gets no cell, one removed keeps its cell and last record. A
// tap hands the pack's record and its cell to the installed handler.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "metagame/caches/shop_cache.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/shop_gems_view_cell.h"
#include "ui/screens/shop/shop_section_view.h"

namespace shop {

class ShopGemsView : public ShopSectionView<economy::ShopGemsViewCell, economy::ShopGemsInfo> {
 public:
  // Clear, then one cell per record, set up with its record and the flag.
  void InstantiateCells(const std::vector<economy::ShopGemsInfo>& infos, bool disabled);
  // The live cell of each record's id set up again; no cell is created,
  // destroyed or moved, and records without a cell are skipped.
  void ReloadCellsWithoutInstantiate(const std::vector<economy::ShopGemsInfo>& infos, bool disabled);
  void SetupSingleCell(economy::ShopGemsViewCell& cell, const economy::ShopGemsInfo& info, bool disabled);
  economy::ShopGemsViewCell* GetCellWithPackId(const std::string& packId) const { return GetCellWithId(packId); }
};

class ShopGemsViewController final : public framework::ViewControllerImplementation<ShopGemsView> {
 public:
  using OnGemsPackClicked = std::function<void(const economy::ShopGemsInfo&, economy::ShopGemsViewCell*)>;
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws as the base does) and its
  // cells at once. REQUIRES: both references outlive the section.
  ShopGemsViewController(engine::World& world, const std::string& viewTemplate,
                         const metagame::IShopCacheReadonly& shopCache, const assets::ShopGemsAssetsFactory& art);

  void SetGemsCallback(OnGemsPackClicked callback) { _onGemsPackClicked = std::move(callback); }
  // The live cells refreshed from new records.
  void ReloadCellsWithoutInstantiate();
  std::vector<economy::ShopGemsInfo> GetCellsInfo() const;
  void SetSectionTitle(ShopSectionTitle* title);
  ShopSectionTitle* GetSectionTitle() const;
  void SetTransitionDelay(double seconds) { _transitionDelay = seconds; }

  // The entry after the held delay.
  void Present() override;
  void Dismiss() override {}

 private:
  void FirstSetupCells();
  // The tap position is not passed on.
  void CellUsed(const economy::ShopGemsInfo& info);

  // Fixed after construction.
  engine::World& _world;
  const metagame::IShopCacheReadonly& _shopCache;
  const assets::ShopGemsAssetsFactory& _art;
  // Frame-loop state.
  OnGemsPackClicked _onGemsPackClicked;
  double _transitionDelay = 0.0;
  // The cells' taps reach the controller only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
