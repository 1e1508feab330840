/*
 * Drives the popup from cached player, inventory and shop data. Setup picks the recommended and
 * equipped strings, fills the cards and wires their clicks to OnCardClick, which leads to Equip,
 * Buy or Confirm. Those methods change state through the clients and then rebuild the cards from
 * the caches, so the view keeps no data of its own. Setup has to run before the other calls, since
 * it stores the callbacks and the list of cards that Block works on. Replies that arrive later
 * check a liveness token before they touch the controller.
 */
#include "ui/screens/match_flow/out_of_strings_popup_view_controller.h"

#include <utility>

#include "ui/screens/match_flow/string_suggestion.h"
#include "ui/screens/shared/purchase_broker.h"

namespace match_flow {

namespace {

// Calling an empty std::function throws, so an action that was not supplied is skipped here.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- OutOfStringsPopupView ----

void OutOfStringsPopupView::Awake() {
  // The listeners read the stored callbacks at click time, so they can be attached before Setup
  // supplies them; a click before that does nothing.
  MainCanvasView::Awake();
  if (auto* close = _closeButton.Get()) close->AddListener([this] { OnClose(); });
  if (auto* showAll = _showAllButton.Get()) showAll->AddListener([this] { Call(_showAll); });
}

void OutOfStringsPopupView::Setup(metagame::IMetagameLocalization& texts, std::function<void()> closeCallback,
                                  std::function<void()> showAllButtonClick) {
  _closeCallback = std::move(closeCallback);
  _showAll = std::move(showAllButtonClick);
  if (ui::Text* title = _warningTitle.Get()) title->SetText(texts.GetLocalizedString(kTitleKey, {}));
  if (ui::Text* message = _warningMessage.Get()) message->SetText(texts.GetLocalizedString(kMessageKey, {}));
}

void OutOfStringsPopupView::OnClose() { Call(_closeCallback); }

void OutOfStringsPopupView::ConsumableEquippedHide() {
  if (auto* card = _equippedCard.Get()) card->GetGameObject().SetActive(false);
}

void OutOfStringsPopupView::ConsumableEquippedShow() {
  if (auto* card = _equippedCard.Get()) card->GetGameObject().SetActive(true);
}

void OutOfStringsPopupView::PlayAnimationEnter() {
  if (auto* player = _animationEnter.Get()) player->Play(0.0);
}

void OutOfStringsPopupView::PlayAnimationExit() {
  if (auto* player = _animationExit.Get()) player->Play(0.0);
}

// ---- OutOfStringsPopupViewController ----

OutOfStringsPopupViewController::OutOfStringsPopupViewController(engine::World& world, const std::string& viewTemplate,
                                                                 Dependencies dependencies, std::string location,
                                                                 shared::IWalletViewController* walletVc)
    : ViewControllerImplementation(world, viewTemplate),
      _d(dependencies),
      _location(std::move(location)),
      _walletVc(walletVc) {}

// Builds the card afresh from the caches on each call and passes in the current recommendation, so
// _stringRecommended has to be set before cards are built.
OutOfStringsPopupViewController::ViewData OutOfStringsPopupViewController::Data(const std::string& itemId) const {
  return StringCardDataSource{_d.itemAssets, _d.itemConfigs, _d.inventoryCache, _d.shopCache}.Build(itemId,
                                                                                                    _stringRecommended);
}

void OutOfStringsPopupViewController::SetupCard(IMatchmakingConsumableCardView* card,
                                                const std::optional<std::string>& itemId,
                                                const std::optional<std::string>& confirmId) {
  SetupStringCard(
      card, itemId, [this](const std::string& id) { return Data(id); }, confirmId);
}

// Redraws both top cards; confirmId names the item whose card should ask for confirmation, and
// leaving it out redraws them with none. With no equipped string its card is hidden, so it is left
// alone.
void OutOfStringsPopupViewController::RefreshTopCards(const std::optional<std::string>& confirmId) {
  OutOfStringsPopupView* view = TView();
  if (!view) return;
  if (_stringEquipped) SetupCard(view->ConsumableEquipped(), _stringEquipped, confirmId);
  SetupCard(view->ConsumableRecommended(), _stringRecommended, confirmId);
}

void OutOfStringsPopupViewController::RefreshList() {
  OutOfStringsPopupView* view = TView();
  RefreshStringList(view ? view->ConsumableEquipView() : nullptr, [this](const std::string& id) { return Data(id); });
}

// Gives nothing when there is no active string, when it has no id, or when it is the recommended
// one. The last case keeps the same string from filling both top cards.
std::optional<std::string> OutOfStringsPopupViewController::EquippedString() const {
  gameplay_data::PlayerItemInfoPtr active = _d.inventoryCache.ActiveString();
  if (!active || !active->ItemId() || active->ItemId() == _stringRecommended) return std::nullopt;
  return active->ItemId();
}

std::vector<gameplay_data::PlayerItemInfo> OutOfStringsPopupViewController::PlayerItems() const {
  std::vector<gameplay_data::PlayerItemInfo> items;
  // Entries without a record are skipped; the rest are copied, so analytics gets a snapshot.
  for (const auto& [id, record] : _d.inventoryCache.Inventory()) {
    if (record) items.push_back(*record);
  }
  return items;
}

void OutOfStringsPopupViewController::Setup(std::function<void()> success, std::function<void()> close) {
  OutOfStringsPopupView* view = TView();
  if (!view) return;
  view->Setup(
      _d.texts, [this] { Back(); }, [this] { ShowAll(); });
  auto click = [this](const std::string& itemId, CardClickAction action) { OnCardClick(itemId, action); };

  // Has to come before EquippedString, which compares the active string with this value.
  _stringRecommended = GetRecommendedStringId(_d.inventoryCache, _d.shopCache, _d.playerCache);
  SetupCard(view->ConsumableRecommended(), _stringRecommended);
  _stringEquipped = EquippedString();
  if (_stringEquipped) {
    view->ConsumableEquippedShow();
    SetupCard(view->ConsumableEquipped(), _stringEquipped);
  } else {
    view->ConsumableEquippedHide();
  }

  // Setup may run again, and without the clear Block would reach cards from the previous run.
  _consumableBuyObservers.clear();
  if (IMatchmakingEquipConsumableView* list = view->ConsumableEquipView()) {
    list->Setup([this] { CloseList(); }, click);
    for (const std::string& id : GetStringListIds(_d.itemConfigs, _d.itemAssets, _d.inventoryCache, _d.shopCache)) {
      if (IMatchmakingConsumableCardView* card = list->CardAdd(Data(id))) _consumableBuyObservers.push_back(card);
    }
  }
  // The equipped card gets its callback even while hidden, because Equip can show it later without
  // another Setup.
  for (IMatchmakingConsumableCardView* card : {view->ConsumableEquipped(), view->ConsumableRecommended()}) {
    if (!card) continue;
    card->SetupCallback(click);
    _consumableBuyObservers.push_back(card);
  }
  _successCallback = std::move(success);
  _closeCallback = std::move(close);
  _d.analytics.SendNoStringsPopUpShow(_location, PlayerItems(), _stringEquipped, _stringRecommended);
}

void OutOfStringsPopupViewController::Present() {
  if (OutOfStringsPopupView* view = TView()) view->PlayAnimationEnter();
}

void OutOfStringsPopupViewController::Dismiss() {
  _d.analytics.SendNoStringsPopUpClose(_location, PlayerItems(), _stringEquipped, _stringRecommended);
  if (OutOfStringsPopupView* view = TView()) view->PlayAnimationExit();
}

void OutOfStringsPopupViewController::Back() {
  // Closes an open list first, which also resets the top cards; with no list open this does
  // nothing.
  CloseList();
  // A copy: the handler dismisses and destroys this popup before the opener's action runs.
  std::function<void()> close = _closeCallback;
  Call(close);
}

void OutOfStringsPopupViewController::ShowAll() {
  _consumablesShown = true;
  OutOfStringsPopupView* view = TView();
  if (IMatchmakingEquipConsumableView* list = view ? view->ConsumableEquipView() : nullptr) list->Open();
  RefreshList();
}

void OutOfStringsPopupViewController::CloseList() {
  // Both the list's own close and Back lead here, so the flag makes a second call harmless.
  if (!_consumablesShown) return;
  OutOfStringsPopupView* view = TView();
  if (IMatchmakingEquipConsumableView* list = view ? view->ConsumableEquipView() : nullptr) list->Close();
  _consumablesShown = false;
  // Redraws without a confirm id, so closing the list also drops a pending confirmation on the top
  // cards.
  RefreshTopCards();
}

void OutOfStringsPopupViewController::OnCardClick(const std::string& itemId, CardClickAction action) {
  switch (action) {
    case CardClickAction::Equip:
      Equip(itemId);
      break;
    case CardClickAction::Buy:
      Buy(itemId);
      break;
    case CardClickAction::Confirm:
      Confirm(itemId);
      break;
    case CardClickAction::None:
      break;
  }
}

void OutOfStringsPopupViewController::PlaySound(assets::ButtonSoundType type) {
  if (OutOfStringsPopupView* view = TView()) assets::ButtonSoundPlayer::PlaySound(view->GetWorld(), type);
}

void OutOfStringsPopupViewController::Equip(const std::string& itemId) {
  PlaySound(assets::ButtonSoundType::kDefault);
  _d.playerClient.EquipItem(itemId, _d.inventoryCache.ActiveDeckId(), kLocation, nullptr, false);
  OutOfStringsPopupView* view = TView();
  if (!view) return;
  if (IMatchmakingEquipConsumableView* list = view->ConsumableEquipView()) list->CardEquip(Data(itemId));
  SetupCard(view->ConsumableRecommended(), _stringRecommended);
  // With recommended A and equipped B, equipping C makes C the second card. Equipping A skips this
  // branch: B keeps its card and is only redrawn below. With no recommendation the comparison is
  // always unequal, so the branch is taken.
  if (itemId != _stringRecommended) {
    _stringEquipped = EquippedString();
    if (!_stringEquipped) {
      view->ConsumableEquippedHide();
      return;
    }
    view->ConsumableEquippedShow();
  }
  if (_stringEquipped) SetupCard(view->ConsumableEquipped(), _stringEquipped);
}

// Spends nothing: it either offers gems or arms the confirm state. With 30 gems and a price of 50
// the promotion is asked for 20; with exactly 50 the purchase goes on.
void OutOfStringsPopupViewController::Buy(const std::string& itemId) {
  const metagame::PurchasePackData* pack = _d.shopCache.GetConsumablePack(itemId);
  if (!pack) return;
  const int32_t price = pack->BuyInfo().HardCurrency();
  const int32_t gems = _d.playerCache.HardCurrency();
  if (gems < price) {
    PlaySound(assets::ButtonSoundType::kDefault);
    Block(true);
    ShowPromotion(price - gems);
    return;
  }
  PlaySound(assets::ButtonSoundType::kShopSelect);
  // The whole list is rebuilt first, and then this single entry is sent again with Confirm set. In
  // the reverse order the rebuild would overwrite the armed card.
  RefreshList();
  OutOfStringsPopupView* view = TView();
  if (IMatchmakingEquipConsumableView* list = view ? view->ConsumableEquipView() : nullptr) {
    ViewData data = Data(itemId);
    data.Confirm = true;
    list->CardUpdate(data);
  }
  RefreshTopCards(itemId);
}

void OutOfStringsPopupViewController::Confirm(const std::string& itemId) {
  const metagame::PurchasePackData* pack = _d.shopCache.GetConsumablePack(itemId);
  if (!pack) return;
  // Id, price and count are copied out because the reply comes through a callback, which then
  // needs no pointer into the shop cache. The count stays 0 if the pack's reward does not list the
  // item.
  const std::string packId = pack->Id();
  const int32_t price = pack->BuyInfo().HardCurrency();
  int32_t count = 0;
  if (auto it = pack->Reward().Items().find(itemId); it != pack->Reward().Items().end()) count = it->second;
  // Blocks the cards before the gem check, so both the promotion and the purchase run with the
  // loading state on. A failed purchase or the promotion's callback lifts it; the success path
  // leaves it on and hands over to the success action.
  Block(true);
  // Checked again because the balance may have changed since Buy armed the card.
  const int32_t gems = _d.playerCache.HardCurrency();
  if (gems < price) {
    PlaySound(assets::ButtonSoundType::kDefault);
    ShowPromotion(price - gems);
    return;
  }
  // The token is owned by the controller alone, so it expires with it. Each reply tests it before
  // using `this`, which would otherwise dangle once the popup is gone.
  std::weak_ptr<bool> alive = _alive;
  _d.shopClient.BuyConsumableWithId(
      packId,
      [this, alive, itemId, price, count] {
        if (alive.expired()) return;
        PlaySound(assets::ButtonSoundType::kShopConfirm);
        // Sent before EquipItem, so the equipped string reported is the one shown before this
        // purchase.
        _d.analytics.SendNoStringsPopUpClick(kClickLocation, PlayerItems(), price, itemId, count, _stringEquipped,
                                             _stringRecommended);
        _d.analytics.BuyConsumable(itemId, count, price, kPurchaseLocation,
                                   _d.inventoryCache.GetPlayerItemInfo(itemId)->CopiesOwned() > 0);
        // Spending is reported as a negative change: a price of 50 is sent as -50.
        _d.analytics.GemsVariation(-price, kPurchaseLocation);
        _d.playerClient.EquipItem(itemId, _d.inventoryCache.ActiveDeckId(), kPurchaseLocation, nullptr, false);
        // Copied for the same reason as in Back: the action may destroy this popup, and the member
        // with it, while it is running.
        std::function<void()> success = _successCallback;
        Call(success);
      },
      [this, alive] {
        if (alive.expired()) return;
        // Unblocks first, then redraws without a confirm id, so another try starts again from Buy.
        Block(false);
        RefreshList();
        RefreshTopCards();
        _d.wireframe.ShowMessage(_d.texts.GetLocalizedString(kGenericErrorKey, {}), nullptr);
      });
}

// Switches the loading state on the list cards and both top cards together, so a second purchase
// cannot be started from another card. Skipped while the view is inactive in the hierarchy.
void OutOfStringsPopupViewController::Block(bool block) {
  OutOfStringsPopupView* view = TView();
  if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
  for (IMatchmakingConsumableCardView* card : _consumableBuyObservers) card->SetLoadingModal(block);
}

// Expects the cards to be blocked already, as both callers do; its callback unblocks them and
// rebuilds them from the caches, where the gem balance may now differ.
void OutOfStringsPopupViewController::ShowPromotion(int32_t missingGems) {
  std::weak_ptr<bool> alive = _alive;
  _d.gemsPromotion.ShowGemsPromotion(_walletVc, missingGems, kPromotionLocation, [this, alive] {
    if (alive.expired()) return;
    Block(false);
    RefreshList();
    RefreshTopCards();
  });
}

}  // namespace match_flow
