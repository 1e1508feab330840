/*
 * Turns the shop cache's bag packs into display records and runs the popup that sells one of them.
 * GetCellsInfo joins each pack with its art, its bag config and the highest unlocked tour's
 * contents, then sorts by price. CellUsed passes a tapped record and its cell to the callback, and
 * the popup is built from such a record. The popup only reports a purchase or a close through its
 * two functions; the buying itself is left to whoever set them.
 */
#include "ui/screens/shop/shop_bags_view_controller.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/logging/logger.h"
#include "core/string_extensions.h"
#include "metagame/models/metagame_utils.h"
#include "ui/screens/economy/card_parts.h"

namespace shop {

using shared::ShopBagsInfo;

// ---- ShopBagsViewCell ----

void ShopBagsViewCell::SetupCell(const ShopBagsInfo& info) {
  ShopSectionCell::SetupCell(info);
  economy::SetText(_labelBagName, info.cellTitle);
  economy::SetText(_labelBagDescription, info.cellDescription);
  economy::SetText(_labelBagValue, economy::GroupedNumber(GetWorld(), info.cellPrice));
  if (ui::Image* image = _bagImage.Get()) image->SetSprite(info.bagSprite);
}

// ---- ShopBagsViewController ----

std::vector<ShopBagsInfo> ShopBagsViewController::GetCellsInfo() {
  using gameplay_data::ItemRarity;
  using metagame::BagConfigExtensions;
  metagame::IMetagameLocalization& texts = _services.texts;
  std::vector<ShopBagsInfo> infos;
  const std::optional<metagame::TourConfig> tour = _services.playerCache.HighestUnlockedTour(_services.toursConfig);
  if (!tour) {
    // An empty shop is no cause for a warning: it is logged only when packs are actually being
    // held back.
    if (!_services.shopCache.ShopBags().empty()) {
      core::Logger::LogWarning("No unlocked tour: the shop shows no bag packs");
    }
    return infos;
  }
  // Both tour texts are made once, before the loop, since every record shows the same tour.
  const std::string tourLabel = texts.GetLocalizedString("tour_label", {tour->TourNumber()});
  // Lower case first, then title case, so an upper-case label such as "TOUR 3" ends as "Tour 3"
  // for the popup, while the cells keep tourLabel as localized.
  const std::string tourName = core::ToInvariantTitleCase(metagame::LocalizationExtensions::ToLowerLocalized(
      texts, texts.GetLocalizedString("tour_label", {_services.toursConfig.GetTourById(tour->TourId()).TourNumber()})));
  for (const auto& [id, pack] : _services.shopCache.ShopBags()) {
    const assets::ShopBagsAssetsFactory::CellPtr art = _services.art.GetCell(pack.Id());
    const std::optional<std::string> bagType = pack.Reward().ChestReward().first;
    const metagame::MatchBagConfigPtr bag =
        bagType ? _services.bagsConfig.GetMatchBagConfigWithType(*bagType) : nullptr;
    // The default iterator only fills the no-bag case. It must not be compared with anything,
    // which the order of the next test ensures: `!bag` ends it before PrizePerTour() is reached.
    const auto contents = bag ? bag->PrizePerTour().find(tour->TourId()) : metagame::PrizePerTourMap::const_iterator();
    if (!art || !bag || contents == bag->PrizePerTour().end()) {
      core::Logger::LogWarning("Bag pack {Pack} lacks its art, its bag config or contents in {Tour}: left out",
                               pack.Id(), tour->TourId());
      continue;
    }
    ShopBagsInfo info;
    // The id comes from the art entry, and CellUsed later finds the tapped cell by this same id.
    info.cellId = art->cellId;
    info.cellTitle = texts.GetLocalizedString("bag_shop_cell_title", {texts.GetLocalizedString(art->cellName, {})});
    info.cellDescription = tourLabel;
    info.bagSprite = art->bagSprite;
    info.cellPrice = pack.BuyInfo().HardCurrency();
    info.totalLoot = contents->second.NumberOfRandomItems();
    // The rarity counts are shares of totalLoot, so it has to be set first. Fractions are cut: 35
    // % of 10 items gives 3 rare, not 4.
    info.rareNumber = BagConfigExtensions::GetTotalItemsPerRarity(*bag, ItemRarity::RARE, info.totalLoot);
    info.epicNumber = BagConfigExtensions::GetTotalItemsPerRarity(*bag, ItemRarity::EPIC, info.totalLoot);
    info.uniqueNumber = BagConfigExtensions::GetTotalItemsPerRarity(*bag, ItemRarity::UNIQUE, info.totalLoot);
    info.tourName = tourName;
    infos.push_back(std::move(info));
  }
  // Has to be stable: std::sort could swap two packs that both cost 90 and so lose the cache's
  // order.
  std::stable_sort(infos.begin(), infos.end(),
                   [](const ShopBagsInfo& a, const ShopBagsInfo& b) { return a.cellPrice < b.cellPrice; });
  return infos;
}

void ShopBagsViewController::CellUsed(const ShopBagsInfo& info) {
  ShopBagsView* view = TView();
  if (_onBagClicked && view) _onBagClicked(info, view->GetCellWithPackId(info.cellId));
}

// ---- ShopBuyBagsPopupController ----

ShopBuyBagsPopupController::ShopBuyBagsPopupController(engine::World& world, const std::string& viewTemplate,
                                                       const ShopBagsInfo& info, shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _wallet(wallet) {
  economy::BagContentView* view = TView();
  // The view holds these actions and may outlive the controller. Each tests `alive` before
  // touching `this`, which would otherwise dangle.
  const std::weak_ptr<bool> alive = _alive;
  view->SetupShopCallbacks(
      [this, alive] {
        if (!alive.expired()) CloseClicked();
      },
      [this, alive] {
        if (!alive.expired()) BuyClicked();
      });
  view->SetupForShop(info.cellTitle, info.tourName, info.totalLoot, info.rareNumber, info.epicNumber, info.uniqueNumber,
                     info.bagSprite, info.cellPrice);
}

void ShopBuyBagsPopupController::Present() {
  economy::BagContentView* view = TView();
  if (!view) return;
  if (_wallet) _wallet->AddOnView(*view);
  view->TransitionEnter(0.0, nullptr);
}

void ShopBuyBagsPopupController::Dismiss() {
  economy::BagContentView* view = TView();
  if (_wallet && view) _wallet->RemoveFromView(*view);
}

void ShopBuyBagsPopupController::CloseClicked() {
  if (economy::BagContentView* view = TView()) {
    // CloseFunction waits for the exit effect, and the controller may be destroyed meanwhile,
    // hence a fresh `alive` check when the effect ends.
    view->TransitionExit(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      if (!alive.expired() && CloseFunction) CloseFunction();
    });
  }
}

void ShopBuyBagsPopupController::BuyClicked() {
  // Leaves the popup open; closing it after a purchase is up to BuyFunction or a later
  // CloseClicked.
  if (BuyFunction) BuyFunction();
}

}  // namespace shop
