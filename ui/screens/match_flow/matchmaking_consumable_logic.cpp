/*
 * Picks the strings for the two top cards, fills the picker list and turns card taps into equip
 * and purchase calls. SetupConsumableMenu has to run first: it stores the recommended and equipped
 * ids and binds the cards, whose taps then arrive at ConsumableCardClick. Cards are redrawn from
 * data built anew out of the caches, so a redraw without a confirm id also takes back an armed
 * Confirm. A purchase blocks the registered cards with their loading overlay, and its answer
 * unblocks them and equips or refuses, unless SetStarting came first.
 */
#include "ui/screens/match_flow/matchmaking_consumable_logic.h"

#include <utility>

#include "ui/screens/shared/purchase_broker.h"

namespace match_flow {

MatchmakingConsumableLogic::MatchmakingConsumableLogic(
    MatchmakingView& view, framework::ISceneWireframe& wireframe, assets::IBasicItemAssetFactory& itemAssets,
    const gameplay_data::IItemConfigCollection& itemConfigs, metagame::IPlayerClient& playerClient,
    metagame::IShopClient& shopClient, const metagame::IPlayerCacheReadonly& playerCache,
    const metagame::IShopCacheReadonly& shopCache, const metagame::IInventoryCacheReadonly& inventoryCache,
    telemetry::IAnalytics& analytics, assets::IBasicItemAssetFactory& itemAssetsFactory,
    metagame::IMetagameLocalization& texts)
    : _view(view),
      _wireframe(wireframe),
      _itemAssets(itemAssets),
      _itemConfigs(itemConfigs),
      _playerClient(playerClient),
      _shopClient(shopClient),
      _playerCache(playerCache),
      _shopCache(shopCache),
      _inventoryCache(inventoryCache),
      _analytics(analytics),
      _itemAssetsFactory(itemAssetsFactory),
      _texts(texts) {}

MatchmakingConsumableLogic::ViewData MatchmakingConsumableLogic::GetConsumableViewData(
    const std::string& itemId) const {
  std::optional<std::string> replaced;
  if (_replacedItem) replaced = _replacedItem->ItemId();
  return StringCardDataSource{_itemAssets, _itemConfigs, _inventoryCache, _shopCache}.Build(
      itemId, _stringRecommended, _consumableStrings, replaced);
}

// Reads _stringRecommended, which must be current. A replaced string wins over the active one
// unless it is the recommended string, and the recommended string gives nullopt, so the two top
// cards do not show the same string. With gold recommended and rookie active, a replaced silver
// gives silver and a replaced gold gives rookie; with gold active and nothing replaced the result
// is nullopt.
std::optional<std::string> MatchmakingConsumableLogic::GetEquippedStringId(
    const gameplay_data::PlayerItemInfoPtr& replaced) const {
  gameplay_data::PlayerItemInfoPtr candidate = _inventoryCache.ActiveString();
  if (replaced && replaced->ItemId() != _stringRecommended) candidate = replaced;
  if (!candidate || !candidate->ItemId() || candidate->ItemId() == _stringRecommended) return std::nullopt;
  return candidate->ItemId();
}

void MatchmakingConsumableLogic::SetupCard(IMatchmakingConsumableCardView* card,
                                           const std::optional<std::string>& itemId,
                                           const std::optional<std::string>& confirmId) {
  SetupStringCard(
      card, itemId, [this](const std::string& id) { return GetConsumableViewData(id); }, confirmId);
}

void MatchmakingConsumableLogic::RefreshTopCards(const std::optional<std::string>& confirmId) {
  // Without an equipped id the card was hidden by whoever cleared the id, so it is left alone
  // here.
  if (_stringEquipped) SetupCard(_view.ConsumableEquipped(), _stringEquipped, confirmId);
  SetupCard(_view.ConsumableRecommended(), _stringRecommended, confirmId);
}

void MatchmakingConsumableLogic::SetupConsumableMenu(const gameplay_data::PlayerItemInfoPtr& replacedItem,
                                                     bool consumableStrings) {
  _replacedItem = replacedItem;
  _consumableStrings = consumableStrings;

  // Has to come before GetEquippedStringId, which compares its candidate with the recommended id.
  _stringRecommended = GetRecommendedStringId(_inventoryCache, _shopCache, _playerCache);
  SetupCard(_view.ConsumableRecommended(), _stringRecommended);

  _stringEquipped = GetEquippedStringId(replacedItem);
  if (_stringEquipped) {
    _view.ConsumableEquippedShow();
    SetupCard(_view.ConsumableEquipped(), _stringEquipped);
  } else {
    _view.ConsumableEquippedHide();
  }

  // The list drops its cards in Setup below, so the pointers to them are dropped first and
  // collected again from the new cards.
  _consumableBuyObservers.clear();
  auto click = [this](const std::string& itemId, CardClickAction action) { ConsumableCardClick(itemId, action); };
  if (IMatchmakingEquipConsumableView* list = _view.ConsumableEquipView()) {
    list->Setup([this] { ConsumableViewClose(); }, click);
    for (const std::string& id : GetStringListIds(_itemConfigs, _itemAssetsFactory, _inventoryCache, _shopCache)) {
      if (IMatchmakingConsumableCardView* card = list->CardAdd(GetConsumableViewData(id))) {
        _consumableBuyObservers.push_back(card);
      }
    }
  }
  // List cards got the click action from CardAdd; the top cards need it set by hand. They join the
  // observers too, so a purchase started on one card blocks them all.
  for (IMatchmakingConsumableCardView* card : {_view.ConsumableEquipped(), _view.ConsumableRecommended()}) {
    if (!card) continue;
    card->SetupCallback(click);
    _consumableBuyObservers.push_back(card);
  }
}

void MatchmakingConsumableLogic::ConsumableButtonClick() {
  _consumablesShown = true;
  if (IMatchmakingEquipConsumableView* list = _view.ConsumableEquipView()) list->Open();
  UpdateConsumableView();
}

void MatchmakingConsumableLogic::ConsumableViewClose() {
  // CardEquip runs this close action even when the equip came from a top card with the list
  // closed; the flag then makes it a no-op.
  if (!_consumablesShown) return;
  if (IMatchmakingEquipConsumableView* list = _view.ConsumableEquipView()) list->Close();
  _consumablesShown = false;
  // Drawn without a confirm id, so closing the list disarms a Confirm on a top card.
  RefreshTopCards();
}

void MatchmakingConsumableLogic::ConsumableCardClick(const std::string& itemId, CardClickAction action) {
  switch (action) {
    case CardClickAction::Equip:
      ConsumableEquipCard(itemId);
      break;
    case CardClickAction::Buy:
      ConsumableBuyCard(itemId);
      break;
    case CardClickAction::Confirm:
      ConsumableConfirmPurchaseCard(itemId);
      break;
    case CardClickAction::None:
      break;
  }
}

void MatchmakingConsumableLogic::UpdateConsumableView() {
  RefreshStringList(_view.ConsumableEquipView(), [this](const std::string& id) { return GetConsumableViewData(id); });
}

void MatchmakingConsumableLogic::PlaySound(assets::ButtonSoundType type) {
  assets::ButtonSoundPlayer::PlaySound(_view.GetWorld(), type);
}

void MatchmakingConsumableLogic::ConsumableEquipCard(const std::string& itemId) {
  PlaySound(assets::ButtonSoundType::kDefault);
  // Comes before the redraws, which read the equipped string back from the inventory cache.
  _playerClient.EquipItem(itemId, _inventoryCache.ActiveDeckId(), kLocation, nullptr, false);
  if (IMatchmakingEquipConsumableView* list = _view.ConsumableEquipView())
    list->CardEquip(GetConsumableViewData(itemId));
  SetupCard(_view.ConsumableRecommended(), _stringRecommended);
  // Equipping the recommended string keeps _stringEquipped, so the former string stays on its card
  // and can be taken back: with rookie equipped and gold tapped, the rookie card turns to Equip.
  // Any other string is looked up again, with null so that a replaced string no longer counts.
  if (itemId != _stringRecommended) {
    _stringEquipped = GetEquippedStringId(nullptr);
    if (!_stringEquipped) {
      _view.ConsumableEquippedHide();
      return;
    }
    _view.ConsumableEquippedShow();
  }
  if (_stringEquipped) SetupCard(_view.ConsumableEquipped(), _stringEquipped);
}

// Both redraws leave Confirm off, so an armed card is back to Buy when the message shows.
void MatchmakingConsumableLogic::Refuse(const char* key) {
  UpdateConsumableView();
  RefreshTopCards();
  _wireframe.ShowMessage(_texts.GetLocalizedString(key, {}), nullptr);
}

void MatchmakingConsumableLogic::ConsumableBuyCard(const std::string& itemId) {
  const metagame::PurchasePackData* pack = _shopCache.GetConsumablePack(itemId);
  if (!pack) return;  // the card offers Buy only with a pack
  // This tap only checks the gems and arms the card; nothing is sent to the shop yet.
  shared::PurchaseBroker(_playerCache, _shopCache)
      .ShopPurchaseWithHardCurrency(
          pack->BuyInfo().HardCurrency(),
          [this, &itemId] {
            if (_starting) return;
            PlaySound(assets::ButtonSoundType::kShopSelect);
            // The whole list is redrawn before the tapped card is armed. The other way round would
            // wipe the new Confirm; this way an earlier one on another card is cleared.
            UpdateConsumableView();
            if (IMatchmakingEquipConsumableView* list = _view.ConsumableEquipView()) {
              ViewData data = GetConsumableViewData(itemId);
              data.Confirm = true;
              list->CardUpdate(data);
            }
            // A top card showing the same string is armed as well, so either card can confirm.
            RefreshTopCards(itemId);
          },
          [this](int32_t) {
            PlaySound(assets::ButtonSoundType::kDefault);
            Refuse(kMissingGemsKey);
          });
}

void MatchmakingConsumableLogic::ConsumableConfirmPurchaseCard(const std::string& itemId) {
  const bool ownedBefore = _inventoryCache.GetPlayerItemInfo(itemId)->CopiesOwned() > 0;
  const metagame::PurchasePackData* pack = _shopCache.GetConsumablePack(itemId);
  if (!pack) return;
  // The answer may come later, so its callback takes copies of the id and price instead of the
  // pack pointer. For the same reason ownedBefore is read above, before the purchase adds copies.
  const std::string packId = pack->Id();
  const int32_t price = pack->BuyInfo().HardCurrency();
  int32_t count = 0;
  // The count stays 0 when the pack's reward does not list this string; it is used only for
  // analytics.
  if (auto it = pack->Reward().Items().find(itemId); it != pack->Reward().Items().end()) count = it->second;
  NotifyConsumableBuyObservers(true);
  shared::PurchaseBroker(_playerCache, _shopCache)
      .ShopPurchaseWithHardCurrency(
          price,
          [&] {
            std::weak_ptr<bool> alive = _alive;
            _shopClient.BuyConsumableWithId(
                packId,
                [this, alive, itemId, price, count, ownedBefore] {
                  // Tested before any member is touched, since `this` may be gone by now.
                  if (alive.expired()) return;
                  PlaySound(assets::ButtonSoundType::kShopConfirm);
                  // Reported before the _starting test, so a purchase answered after the start
                  // still counts. Gems spent are negative: a price of 30 is sent as -30.
                  _analytics.BuyConsumable(itemId, count, price, kLocation, ownedBefore);
                  _analytics.GemsVariation(-price, kGemsVariationKind);
                  if (_starting) return;
                  NotifyConsumableBuyObservers(false);
                  // The list is redrawn with the new copies first; ConsumableEquipCard then moves
                  // the equipped mark and closes the list.
                  UpdateConsumableView();
                  ConsumableEquipCard(itemId);
                },
                [this, alive] {
                  if (alive.expired() || _starting) return;
                  NotifyConsumableBuyObservers(false);
                  Refuse(kGenericErrorKey);
                });
          },
          [this](int32_t) {
            PlaySound(assets::ButtonSoundType::kDefault);
            NotifyConsumableBuyObservers(false);
            Refuse(kMissingGemsKey);
          });
}

void MatchmakingConsumableLogic::NotifyConsumableBuyObservers(bool block) {
  // Once starting, neither value gets through, so cards blocked before the start keep their
  // overlay.
  if (_starting || !_view.GetGameObject().ActiveInHierarchy()) return;
  for (IMatchmakingConsumableCardView* card : _consumableBuyObservers) card->SetLoadingModal(block);
}

}  // namespace match_flow
