/*
 * Turns the shop's coin packs into display records and connects their cells to the shop tab.
 * GetCellsInfo joins a pack with its art and localized name, and SetupCell writes such a record
 * into a cell. On a tap, CellUsed looks the cell up again by the record's id and passes both on.
 */
#include "ui/screens/shop/shop_coins_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"

namespace shop {

void ShopCoinsViewCell::SetupCell(const ShopCoinsInfo& info) {
  ShopSectionCell::SetupCell(info);
  if (ui::Image* image = _image.Get()) image->SetSprite(info.cellImage);
  economy::SetText(_labelCoinPackValue, economy::GroupedNumber(GetWorld(), info.cellReward));
  economy::SetText(_labelCoinPackGems, economy::GroupedNumber(GetWorld(), info.cellPrice));
}

std::vector<ShopCoinsInfo> ShopCoinsViewController::GetCellsInfo() {
  std::vector<ShopCoinsInfo> infos;
  for (const auto& [id, pack] : _services.shopCache.ShopCoins()) {
    const assets::ShopCoinsAssetsFactory::CellPtr art = _services.art.GetCell(pack.Id());
    if (!art) {
      core::Logger::LogWarning("Coin pack {Pack} has no art entry: left out", pack.Id());
      continue;
    }
    ShopCoinsInfo info;
    info.cellId = art->cellId;
    info.cellTitle = _services.texts.GetLocalizedString(pack.NameKey(), {});
    info.cellReward = pack.Reward().SoftCurrency();
    info.cellImage = art->cellImage;
    info.cellPrice = pack.BuyInfo().HardCurrency();
    infos.push_back(std::move(info));
  }
  // The sort is stable so that two packs at 90 gems keep the cache's order behind one at 10.
  std::stable_sort(infos.begin(), infos.end(),
                   [](const ShopCoinsInfo& a, const ShopCoinsInfo& b) { return a.cellPrice < b.cellPrice; });
  return infos;
}

void ShopCoinsViewController::CellUsed(const ShopCoinsInfo& info) {
  ShopCoinsView* view = TView();
  // The tap is dropped when no callback is set or the view is gone.
  if (_onCoinsPackClicked && view) _onCoinsPackClicked(info, view->GetCellWithPackId(info.cellId));
}

}  // namespace shop
