/*
 * Turns the shop cache's selected skin packs into sorted card records and feeds them to the
 * section's view. SetupCells is the one path to the view: it asks GetCellsInfo for the records,
 * then sets up the cards, their callbacks and their parent. Present runs it once and then
 * registers an inventory observer that runs it again on each notice, so the records are read
 * afresh from the caches and configs. _inventoryObserver is null whenever nothing is registered,
 * and StopObserving keeps it so.
 */
#include "ui/screens/shop/shop_skin_cards_view_controller.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/team/equip_card_view_controller.h"

namespace shop {

ShopSkinCardsViewController::ShopSkinCardsViewController(engine::World& world, const std::string& viewTemplate,
                                                         ShopSkinCardsServices services)
    : ShopSectionViewController(world, viewTemplate), _services(services) {}

// A section destroyed while still presented takes its observer off the cache here, so the
// inventory cache must still exist at this point.
ShopSkinCardsViewController::~ShopSkinCardsViewController() { StopObserving(); }

void ShopSkinCardsViewController::SetupCells() {
  ShopSkinCardsView* view = TView();
  if (!view) return;
  const std::vector<ShopSkinCardsInfo> infos = GetCellsInfo();
  if (infos.empty()) {
    view->SetDisabled(true);
    return;
  }
  view->Setup(infos);
  SetCellCallbacks();
  view->SetParent();
}

void ShopSkinCardsViewController::SetupDisabled(bool disabled) {
  if (ShopSkinCardsView* view = TView()) view->SetDisabled(disabled);
}

int ShopSkinCardsViewController::CardsDisplayed() const {
  const ShopSkinCardsView* view = TView();
  return view ? view->CardsDisplayed() : 0;
}

void ShopSkinCardsViewController::SetParent(engine::GameObject* parent) {
  if (ShopSkinCardsView* view = TView()) view->GetGameObject().SetParent(parent, false);
}

std::vector<ShopSkinCardsInfo> ShopSkinCardsViewController::GetCellsInfo() {
  std::vector<ShopSkinCardsInfo> infos;
  // The view keys its cards by skin id: a skin offered again would replace its first card.
  std::set<std::string> offered;
  for (const auto& [id, pack] : _services.shopCache.SelectedSkinPacks()) {
    const std::optional<std::string> skinId = pack.Reward().SkinReward();
    if (!skinId) {
      core::Logger::LogWarning("Skin pack {Pack} gives no skin: left out", pack.Id());
      continue;
    }
    // The checks come before the lookups that depend on them: skin is dereferenced below without a
    // null test, and so is the item config passed to UnlockTourNumber.
    if (!_services.skinsConfig.HasSkin(*skinId)) {
      core::Logger::LogWarning("Skin {Skin} of pack {Pack} is not in the skins config: left out", *skinId, pack.Id());
      continue;
    }
    const metagame::SkinConfigPtr skin = _services.skinsConfig.GetSkinConfig(*skinId);
    const std::string& character = skin->EquippableItemId();
    if (!_services.itemsConfig.HasItem(character)) {
      core::Logger::LogWarning("Skin {Skin} is for character {Character}, which the catalogue lacks: left out", *skinId,
                               character);
      continue;
    }
    // insert reports false for an id already in the set, so the first pack that offers a skin sets
    // the card's packId and price.
    if (!offered.insert(*skinId).second) {
      core::Logger::LogWarning("Skin {Skin} is offered again by pack {Pack}: left out", *skinId, pack.Id());
      continue;
    }
    ShopSkinCardsInfo info;
    info.cellId = *skinId;
    info.packId = pack.Id();
    info.cellTitle = _services.texts.GetLocalizedString(_services.itemAssets.GetSkinNameKey(*skinId),
                                                        {_services.itemAssets.GetItemName(character)});
    info.cellPrice = pack.BuyInfo().HardCurrency();
    info.cellSpriteContainer = std::make_shared<economy::SpriteContainer>(_services.itemAssets, *skinId);
    info.owned = _services.inventoryCache.HasSkin(*skinId);
    info.hasCharacter = _services.inventoryCache.HasItem(character);
    info.characterOrder = _services.itemAssets.GetCharacterOrder(character);
    info.characterTour = team::UnlockTourNumber(_services.toursConfig, *_services.itemsConfig.GetItemConfig(character));
    info.skinTier = skin->SkinTier();
    infos.push_back(std::move(info));
  }
  // Each key counts only when those before it are equal. Among characters the player lacks, one of
  // tour 1 with order 5 comes before one of tour 2 with order 0. The tier comparison is reversed
  // to put tier 3 before tier 1, and the stable sort leaves full ties as the packs were read.
  std::stable_sort(infos.begin(), infos.end(), [](const ShopSkinCardsInfo& a, const ShopSkinCardsInfo& b) {
    if (a.hasCharacter != b.hasCharacter) return a.hasCharacter;
    if (a.characterTour != b.characterTour) return a.characterTour < b.characterTour;
    if (a.characterOrder != b.characterOrder) return a.characterOrder < b.characterOrder;
    return a.skinTier > b.skinTier;
  });
  return infos;
}

void ShopSkinCardsViewController::Present() {
  SetupCells();
  TransitionEnter(TransitionDelay(), nullptr);
  // Presenting again without a Dismiss would otherwise overwrite the handle of the earlier
  // observer and leave that one registered.
  StopObserving();
  // The callback tests the weak pointer before it touches this. The section must be owned by a
  // shared_ptr, since without one the weak pointer is empty and counts as expired, and no notice
  // would rebuild the cards.
  _inventoryObserver = core::MakeCacheObserver<metagame::IInventoryCacheReadonly>(
      [this,
       alive = std::weak_ptr<framework::ViewController>(weak_from_this())](const metagame::IInventoryCacheReadonly&) {
        if (!alive.expired()) SetupCells();
      });
  _services.inventoryCache.AddCacheObserverCallback(_inventoryObserver, false);
}

void ShopSkinCardsViewController::Dismiss() { StopObserving(); }

void ShopSkinCardsViewController::CellUsed(const ShopSkinCardsInfo& info) {
  // The callback is read at the moment of the tap, so it can be set or changed after the cards are
  // built; with none set the tap does nothing.
  if (_onSkinCardClicked) _onSkinCardClicked(info);
}

void ShopSkinCardsViewController::StopObserving() {
  if (!_inventoryObserver) return;
  _services.inventoryCache.RemoveObserverCallback(_inventoryObserver);
  // Clearing the handle makes a second call harmless, as when the destructor follows Dismiss.
  _inventoryObserver = nullptr;
}

}  // namespace shop
