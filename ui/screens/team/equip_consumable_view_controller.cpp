/*
 * Lists the strings a player can choose from as cards and carries a tap on one through to a
 * purchase or an equip. The controller filters and sorts the catalogue against the inventory and
 * shop caches, has the view build the cards, and keeps weak links from item id to card for later
 * redraws. A tap opens a popup whose actions lead back into the controller. Purchases and equips
 * go to a client first and the caches are read straight afterwards, so cards change without
 * waiting for an answer. Callbacks handed to views and popups check a weak alive token before they
 * touch the controller.
 */
#include "ui/screens/team/equip_consumable_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/purchase_broker.h"
#include "ui/screens/team/string_packs.h"

namespace team {

namespace {

// Lets callers pass an empty action; invoking an empty std::function would throw
// std::bad_function_call.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- EquipConsumableView ----

void EquipConsumableView::Awake() {
  if (ui::Button* close = _closeButtonControl.Get()) {
    // The button keeps this listener, so it holds the view weakly and does nothing once the view
    // is gone.
    close->AddListener([self = engine::Weak<EquipConsumableView>(this)] {
      EquipConsumableView* view = self.Get();
      if (!view) return;
      // Runs a copy, because the handler can lead to this view being destroyed, and its member
      // with it, while the call is still running.
      Action handler = view->_closeHandler;
      Call(handler);
    });
  }
}

// Returns null when the holder is gone or the template yields no card; nothing is recorded in
// either case. The returned pointer is not owned by the caller, and the view itself keeps only
// weak references.
economy::ConsumableCardView* EquipConsumableView::AddConsumable(assets::SpritePromisePtr sprite,
                                                                assets::SpritePromisePtr background,
                                                                const std::string& name, int32_t copiesOwned,
                                                                bool isConsumable, bool isEquipped) {
  engine::GameObject* holder = _cardsHolder.Get();
  if (!holder) return nullptr;
  auto* card = GetWorld().Instantiate<economy::ConsumableCardView>(_cardTemplate, holder);
  if (!card) return nullptr;
  card->SetupDeckInternalCard(std::move(sprite), std::move(background), isEquipped, name, copiesOwned, isConsumable);
  _cards.emplace_back(card);
  if (isEquipped) _equippedCard = card;
  return card;
}

void EquipConsumableView::SetCategoryName(const std::string& name) { economy::SetText(_categoryName, name); }

// With an enter effect of 0.4 seconds, for example, the content starts at 0.2. Without an enter
// effect it starts at 0, and without a content effect `contentIn` runs at once, so the caller is
// not left waiting.
void EquipConsumableView::TransitionEnter(Action contentIn) {
  framework::effects::FxActionPlayer* enter = _transitionEnter.Get();
  if (enter) enter->Play(0.0);
  const double half = enter ? enter->GetDuration() / 2.0 : 0.0;
  if (framework::effects::FxActionPlayer* content = _contentTransitionEnter.Get()) {
    content->Play(half, std::move(contentIn));
  } else {
    Call(contentIn);
  }
}

// Plays the same effect as the entrance, backwards. If that effect is missing, `completion` runs
// immediately.
void EquipConsumableView::TransitionExit(Action completion) {
  framework::effects::FxActionPlayer* enter = _transitionEnter.Get();
  if (!enter) {
    Call(completion);
    return;
  }
  // An exit is already under way. The second request is dropped together with its completion, so
  // pressing close twice does not run the close action twice.
  if (enter->IsPlaying() && enter->InReverse()) return;
  enter->PlayReverse(0.0, std::move(completion));
}

void EquipConsumableView::PlayCardsPopUpAnimation(double delay) {
  for (economy::ConsumableCardView* card : Cards()) {
    // Cards hidden in the hierarchy are skipped.
    if (card->GetGameObject().ActiveInHierarchy()) card->TransitionEnter(delay, nullptr);
  }
}

// Cards already destroyed are left out, so the result can be shorter than the number added; the
// order of adding is kept.
std::vector<economy::ConsumableCardView*> EquipConsumableView::Cards() const {
  std::vector<economy::ConsumableCardView*> cards;
  for (const auto& weak : _cards) {
    if (economy::ConsumableCardView* card = weak.Get()) cards.push_back(card);
  }
  return cards;
}

// ---- EquipConsumableViewController ----

EquipConsumableViewController::EquipConsumableViewController(engine::World& world, const std::string& viewTemplate,
                                                             EquipConsumableViewControllerDependencies dependencies)
    : ViewControllerImplementation(world, viewTemplate), _d(std::move(dependencies)) {
  if (EquipConsumableView* view = TView()) {
    // The view stores the handler and may outlive this controller. The weak pointer expires with
    // `_alive`, so it is tested before `this` is used.
    std::weak_ptr<bool> alive = _alive;
    view->SetCloseHandler([this, alive] {
      if (!alive.expired()) Close();
    });
  }
}

void EquipConsumableViewController::Setup(gameplay_data::ItemType /*itemType*/, Action close) {
  // Stored only; it runs at the end of the exit effect started by Close.
  _closeCallback = std::move(close);
  SetupAllCards();
}

// Reads the active deck on each call instead of caching, so a call made after an equip sees the
// new string. The result is empty when the deck has no string slot or the slot has no item id.
std::string EquipConsumableViewController::EquippedStringId() const {
  gameplay_data::PlayerItemInfoPtr slot =
      _d.inventoryCache.ActiveDeck().TryGetItemInfo(gameplay_data::ItemType::String);
  return slot && slot->ItemId() ? *slot->ItemId() : std::string();
}

void EquipConsumableViewController::SetupAllCards() {
  EquipConsumableView* view = TView();
  if (!view) return;
  const std::string equipped = EquippedStringId();
  // Ids from every slot of the active deck. They decide whether a string stays listed, while
  // `equipped` decides which card carries the mark.
  const std::vector<std::optional<std::string>> deckIds = _d.inventoryCache.ActiveDeck().EquippedItemsIds();
  const metagame::InventoryMap& inventory = _d.inventoryCache.Inventory();
  std::vector<std::pair<int32_t, gameplay_data::ItemConfigPtr>> candidates;
  for (const auto& [id, config] : _d.itemConfigs.GetAllItemsOfType(gameplay_data::ItemType::String)) {
    auto owned = inventory.find(id);
    // A string without a record is never listed.
    if (owned == inventory.end()) continue;
    // Here `special` means that the shop has no pack of this string.
    const bool special = !_d.shopCache.HasConsumablePack(id);
    const bool inDeck = std::find(deckIds.begin(), deckIds.end(), std::optional<std::string>(id)) != deckIds.end();
    // Such a string needs copies or a place in the deck to be listed. With 0 copies it is hidden,
    // with 4 it stays, and with 0 copies but in the deck it also stays. A string with a pack is
    // listed even at 0 copies.
    if (special && owned->second->CopiesOwned() <= 0 && !inDeck) continue;
    // The art order is stored beside the config so that the sort below compares plain integers and
    // asks the assets once per string.
    candidates.emplace_back(_d.itemAssets.GetStringOrder(id), config);
  }
  // Stable: strings of equal order keep the catalogue's order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::weak_ptr<bool> alive = _alive;
  for (const auto& [order, config] : candidates) {
    const std::string& id = config->Id();
    // The lookup cannot miss: every candidate passed the `inventory.end()` check above.
    const gameplay_data::PlayerItemInfoPtr record = inventory.find(id)->second;
    const bool consumable = config->IsConsumable();
    economy::ConsumableCardView* card =
        view->AddConsumable(_d.itemAssets.GetItemSprite(id), _d.itemAssets.GetItemBackground(id),
                            _d.itemAssets.GetItemName(id), record->CopiesOwned(), consumable, id == equipped);
    // A card that could not be built enters neither the map nor the listed ids, so the two keep
    // describing the same strings.
    if (!card) continue;
    // The closure is handed to the card it refers to, so it keeps that card only weakly. The
    // config is captured through its pointer, because the loop's references end with this method.
    card->SetupClickCallback([this, alive, config, card = engine::Weak<economy::ConsumableCardView>(card), consumable] {
      if (alive.expired()) return;
      economy::ConsumableCardView* live = card.Get();
      if (!live) return;
      // The record as it stands at the tap.
      const gameplay_data::PlayerItemInfoPtr now = _d.inventoryCache.GetPlayerItemInfo(config->Id());
      CardClicked(*config, *now, *live, consumable);
    });
    // The consumable flag is kept with the card because UpdateAllCards redraws without looking at
    // the configs.
    _itemIdToCell[id] = Cell{card, consumable};
    _listed.push_back(id);
  }
  view->SetCategoryName(economy::Localized(view->GetWorld(), kTitleKey));
}

void EquipConsumableViewController::CardClicked(const gameplay_data::ItemConfig& config,
                                                const gameplay_data::PlayerItemInfo& owned,
                                                economy::ConsumableCardView& card, bool isConsumable) {
  // Looked up again so that the equip action can hold a pointer; the `config` reference is
  // promised only for the duration of this call.
  const gameplay_data::ItemConfigPtr configPtr = _d.itemConfigs.GetItemConfig(config.Id());
  std::weak_ptr<bool> alive = _alive;
  CardClickedCallback(
      config, owned, RefreshCard(card, owned.Equipped(), isConsumable),
      [this, alive, configPtr] {
        if (!alive.expired()) EquipCardClicked(*configPtr);
      },
      nullptr, nullptr);
}

// The equipped and consumable states are frozen at the tap, and only the count arrives later.
// After buying 3 of a string with 4 copies, the action is called with 7 and the card keeps its
// mark as it was.
EquipConsumableViewController::QuantityAction EquipConsumableViewController::RefreshCard(
    economy::ConsumableCardView& card, bool equipped, bool isConsumable) {
  return [weakCard = engine::Weak<economy::ConsumableCardView>(&card), equipped, isConsumable](int32_t copies) {
    if (economy::ConsumableCardView* live = weakCard.Get()) live->UpdateState(equipped, isConsumable, copies, false);
  };
}

void EquipConsumableViewController::CardClickedCallback(const gameplay_data::ItemConfig& config,
                                                        const gameplay_data::PlayerItemInfo& owned,
                                                        QuantityAction setOwnedQuantity, Action equip,
                                                        Action gemPopupClose, Action gemPopupOpen) {
  const std::string id = config.Id();
  const bool rookie = id == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
  // Both variants share one type, so everything after this choice is the same for the rookie
  // string.
  std::shared_ptr<Popup> popup = rookie ? _d.screens.CreateRookieConsumableInfoViewController(_d.wallet, false)
                                        : _d.screens.CreateConsumableInfoViewController(_d.wallet, false);
  if (!popup) return;
  popup->SetupAttributes(_d.itemAttributes.GetConsumableRelevantAttributes(config));
  // The actions below are given to the popup itself. Capturing it strongly in them would form a
  // cycle that keeps the popup alive.
  std::weak_ptr<Popup> weakPopup = popup;
  std::weak_ptr<bool> alive = _alive;
  popup->SetupConsumable(
      _d.itemAssets.GetItemName(id), _d.itemAssets.GetStringDescription(id), owned.CopiesOwned(), id, _d.itemAssets,
      _d.inventoryCache, GetConsumablesInfo(id),
      [this, alive, weakPopup, setOwnedQuantity, gemPopupClose,
       gemPopupOpen](const economy::ShopConsumableInfo& offer) {
        if (!alive.expired()) BuyPack(offer, weakPopup, setOwnedQuantity, gemPopupClose, gemPopupOpen);
      },
      true, owned.ItemId() && *owned.ItemId() == EquippedStringId(), !config.IsConsumable());
  // The locked pointer keeps the popup alive across both calls, even though this runs from one of
  // the popup's own actions. Dismissing comes before destroying, so the presenter lets go of it
  // first.
  auto closePopup = [weakPopup] {
    if (std::shared_ptr<Popup> live = weakPopup.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
  };
  popup->SetCallbacks(
      [this, alive, closePopup] {
        if (alive.expired()) return;
        CardClosed();
        closePopup();
      },
      [equip = std::move(equip), closePopup] {
        // The equip runs before the popup closes. It carries its own alive check from CardClicked,
        // and closing touches only the popup, so no check is needed here.
        Call(equip);
        closePopup();
      });
  PresentViewController(popup);
  // Runs after presenting, so an override receives a popup that is already on the screen.
  CardOpened(*popup);
}

void EquipConsumableViewController::BuyPack(const economy::ShopConsumableInfo& offer, const std::weak_ptr<Popup>& popup,
                                            const QuantityAction& setOwnedQuantity, const Action& gemPopupClose,
                                            const Action& gemPopupOpen) {
  const std::string stringId = offer.cellId;
  // Must be read before the purchase, which raises the count in the cache at once. Read later, it
  // would report even a first purchase as a repeat.
  const bool hadCard = _d.inventoryCache.GetCopiesOwned(stringId) > 0;
  shared::PurchaseBroker broker(_d.playerCache, _d.shopCache);
  // The broker compares the price with the player's gems and runs one of the two actions. Both
  // capture locals by reference, so they are valid only while this call runs.
  broker.ShopPurchaseWithHardCurrency(
      offer.cellPrice,
      [&] {
        telemetry::IAnalytics& analytics = _d.analytics;
        const std::string location = kLocation;
        // The answer arrives later, so its action captures values and the analytics reference,
        // which outlives the screen. It does not capture `this`, and the purchase is reported even
        // if the screen has closed by then.
        _d.shopClient->BuyConsumableWithId(
            offer.packId,
            [&analytics, stringId, quantity = offer.cellQuantity, price = offer.cellPrice, location, hadCard] {
              analytics.BuyConsumable(stringId, quantity, price, location, !hadCard);
              // Spending is a negative variation: a pack at 30 gems reports -30.
              analytics.GemsVariation(-price, std::string(kGemsVariationPrefix) + location);
            },
            nullptr);
        // Already includes the bought copies, since the client updates the cache before the server
        // answers: 4 owned plus a pack of 3 gives 7.
        const int32_t copies = _d.inventoryCache.GetCopiesOwned(stringId);
        const gameplay_data::ItemConfigPtr config = _d.itemConfigs.GetItemConfig(stringId);
        // A popup closed in the meantime is skipped; the card below is refreshed either way.
        if (std::shared_ptr<Popup> live = popup.lock())
          live->UpdateInformation(offer.cellQuantity, copies, config->IsString());
        if (setOwnedQuantity) setOwnedQuantity(copies);
      },
      [&](int32_t missingGems) {
        // Recorded before the popup is looked up, so the refusal is counted even when there is no
        // popup left to show the promotion over.
        _d.analytics.CancelBuyConsumable(stringId, offer.cellPrice, kNotEnoughGems, kLocation);
        std::shared_ptr<Popup> over = popup.lock();
        if (!over) return;
        std::shared_ptr<economy::GemsPromotionViewController> gems =
            _d.screens.CreateGemsPromotionViewController(_d.wallet);
        if (!gems) return;
        gems->SetupView(missingGems, kLocation);
        // Weak for the same reason as the string popup: the promotion holds this action itself.
        std::weak_ptr<economy::GemsPromotionViewController> weakGems = gems;
        gems->SetupCallbacks(
            [gemPopupClose, weakGems] {
              Call(gemPopupClose);
              if (auto live = weakGems.lock()) {
                live->DismissViewController();
                live->Destroy();
              }
            },
            gemPopupOpen);
        // Presented by the popup and not by the screen, so closing the promotion returns the
        // player to the string popup.
        over->PresentViewController(gems);
      });
}

std::vector<economy::ShopConsumableInfo> EquipConsumableViewController::GetConsumablesInfo(
    const std::string& stringId) const {
  return StringPacksOf(_d.shopCache, _d.itemAssets, stringId);
}

void EquipConsumableViewController::EquipCardClicked(const gameplay_data::ItemConfig& config) {
  _d.playerClient->EquipItem(config.Id(), _d.inventoryCache.ActiveDeckId(), kEquipLocation, nullptr, false);
  // Relies on the client having changed the deck in the cache by the time EquipItem returns; the
  // redraw reads the equipped id from there.
  UpdateAllCards();
}

// Redraws all cards in one pass, because an equip changes two of them: the old string loses the
// mark and the new one gains it. Cards already destroyed are skipped.
void EquipConsumableViewController::UpdateAllCards() {
  const std::string equipped = EquippedStringId();
  for (const auto& [id, cell] : _itemIdToCell) {
    if (economy::ConsumableCardView* card = cell.card.Get()) {
      card->UpdateState(id == equipped, cell.isConsumable, _d.inventoryCache.GetCopiesOwned(id), false);
    }
  }
}

// Null means either that the string is not listed or that its card has been destroyed.
economy::ConsumableCardView* EquipConsumableViewController::CardOf(const std::string& itemId) const {
  auto it = _itemIdToCell.find(itemId);
  return it == _itemIdToCell.end() ? nullptr : it->second.card.Get();
}

void EquipConsumableViewController::SetCamera(bool active) {
  if (_d.camera) _d.camera->SetCameraActive(active);
}

void EquipConsumableViewController::Present() {
  EquipConsumableView* view = TView();
  if (!view) return;
  if (_d.wallet) _d.wallet->AddOnView(*view);
  std::weak_ptr<bool> alive = _alive;
  // The camera stays on until the content is in, so the hub remains drawn behind the screen while
  // it enters.
  view->TransitionEnter([this, alive] {
    if (!alive.expired()) SetCamera(false);
  });
}

void EquipConsumableViewController::Dismiss() {
  // Comes first and does not depend on the view, so the hub's camera returns even if the view is
  // already gone or Close never ran.
  SetCamera(true);
  if (EquipConsumableView* view = TView(); view && _d.wallet) _d.wallet->RemoveFromView(*view);
}

void EquipConsumableViewController::Close() {
  // Switched on before the exit effect starts, so the hub is drawn while the screen leaves.
  SetCamera(true);
  EquipConsumableView* view = TView();
  if (!view) return;
  std::weak_ptr<bool> alive = _alive;
  view->TransitionExit([this, alive] {
    if (alive.expired()) return;
    // A copy: the owner dismisses and destroys this screen in it.
    Action close = _closeCallback;
    Call(close);
  });
}

}  // namespace team
