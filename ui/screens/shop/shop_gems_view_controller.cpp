/*
 * Builds the gem cells from the shop cache and routes their taps to the installed handler. The
 * constructor creates the cells; GetCellsInfo makes fresh sorted records for that first build and
 * for each later reload, which finds cells by pack id rather than by position. TView can answer
 * null, so its result is tested before use.
 */
#include "ui/screens/shop/shop_gems_view_controller.h"

#include <algorithm>
#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace shop {

using economy::ShopGemsInfo;
using economy::ShopGemsViewCell;

// ---- ShopGemsView ----

void ShopGemsView::InstantiateCells(const std::vector<ShopGemsInfo>& infos, bool disabled) {
  Setup(infos);
  for (ShopGemsViewCell* cell : GetCellList()) cell->SetDisabled(disabled);
}

void ShopGemsView::ReloadCellsWithoutInstantiate(const std::vector<ShopGemsInfo>& infos, bool disabled) {
  for (const ShopGemsInfo& info : infos) {
    if (ShopGemsViewCell* cell = GetCellWithPackId(info.cellId)) SetupSingleCell(*cell, info, disabled);
  }
}

void ShopGemsView::SetupSingleCell(ShopGemsViewCell& cell, const ShopGemsInfo& info, bool disabled) {
  cell.SetupCell(info);
  cell.SetDisabled(disabled);
}

// ---- ShopGemsViewController ----

ShopGemsViewController::ShopGemsViewController(engine::World& world, const std::string& viewTemplate,
                                               const metagame::IShopCacheReadonly& shopCache,
                                               const assets::ShopGemsAssetsFactory& art)
    : ViewControllerImplementation(world, viewTemplate), _world(world), _shopCache(shopCache), _art(art) {
  // The member initialisers have run by now, so _alive exists for the cells' callbacks to watch.
  FirstSetupCells();
}

std::vector<ShopGemsInfo> ShopGemsViewController::GetCellsInfo() const {
  std::vector<ShopGemsInfo> infos;
  for (const auto& [id, pack] : _shopCache.ShopGems()) {
    // The last three flags make the cell big and leave both marks off.
    infos.emplace_back(pack.Id(), economy::Localized(_world, pack.NameKey()), pack.Reward().HardCurrency(),
                       _art.GetCellSprite(pack.Id()), "", true, false, false);
  }
  std::stable_sort(infos.begin(), infos.end(),
                   [](const ShopGemsInfo& a, const ShopGemsInfo& b) { return a.cellReward < b.cellReward; });
  return infos;
}

void ShopGemsViewController::FirstSetupCells() {
  ShopGemsView* view = TView();
  if (!view) return;
  view->InstantiateCells(GetCellsInfo(), false);
  for (ShopGemsViewCell* cell : view->GetCellList()) {
    // The callback holds a raw this, so the weak flag is checked before it is used.
    // _onGemsPackClicked is read at tap time, which lets SetGemsCallback come after the cells are
    // built.
    cell->SetupCallback([this, alive = std::weak_ptr<bool>(_alive)](const ShopGemsInfo& info, engine::Vector3) {
      if (!alive.expired()) CellUsed(info);
    });
  }
  view->SetParent();
}

void ShopGemsViewController::CellUsed(const ShopGemsInfo& info) {
  ShopGemsView* view = TView();
  // The cell is looked up again by id, since the callback brings only the record and a position.
  if (_onGemsPackClicked && view) _onGemsPackClicked(info, view->GetCellWithPackId(info.cellId));
}

void ShopGemsViewController::ReloadCellsWithoutInstantiate() {
  if (ShopGemsView* view = TView()) view->ReloadCellsWithoutInstantiate(GetCellsInfo(), false);
}

void ShopGemsViewController::SetSectionTitle(ShopSectionTitle* title) {
  if (ShopGemsView* view = TView()) view->SetSectionTitle(title);
}

ShopSectionTitle* ShopGemsViewController::GetSectionTitle() const {
  const ShopGemsView* view = TView();
  return view ? view->GetSectionTitle() : nullptr;
}

void ShopGemsViewController::Present() {
  if (ShopGemsView* view = TView()) view->TransitionEnter(_transitionDelay, nullptr);
}

}  // namespace shop
