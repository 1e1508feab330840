/*
 * Draws string cards with one action button and the panel that lists them, and passes taps up as
 * an item id and an action. A card's Setup keeps the data and picks both the action and the look;
 * Tapped later hands the id and action to the stored handler. The panel keeps one card per id,
 * puts its own handler on each, and remembers which data was last equipped so that CardEquip can
 * move the mark. Awake only subscribes to the buttons, and handlers are read at tap time, so they
 * can be set or replaced later.
 */
#include "ui/screens/team/matchmaking_consumable_card_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace team {

namespace {

// Why these: the label's shadow drops 3 units under a tappable button, and none on the equipped one.
constexpr engine::Vector2 kPressableShadow{0.0f, -3.0f};
constexpr engine::Vector2 kFlatShadow{0.0f, 0.0f};

}  // namespace

// ---- MatchmakingConsumableCardView ----

void MatchmakingConsumableCardView::Awake() {
  if (ui::Button* button = _actionButton.Get()) _tap = button->OnClick.Subscribe([this] { Tapped(); });
}

void MatchmakingConsumableCardView::Setup(const ViewData& data) {
  _data = data;
  if (economy::ConsumableCardView* card = _consumableCardView.Get()) {
    card->SetupMatchMakingCard(data.Image, data.ItemBackground, data.Name, data.Quantity, data.IsConsumable,
                               data.IsEquipped, data.IsRecommended);
  }
  SetLoadingModal(false);
  // The action comes from ActionOf, but the label and look come from the branches below. Both must
  // rank the cases alike, or the button would say one thing and report another.
  _action = ActionOf(data);
  engine::World& world = GetWorld();
  bool equipped = data.IsEquipped;
  // The order decides. Confirm wins even with 5 copies owned. An equipped string with 0 copies
  // fails both quantity tests and reaches Buy, with equipped still true for the card's tag.
  if (data.Confirm) {
    ShowState(kConfirmKey, economy::Localized(world, kConfirmKey), _confirmLook, true, kPressableShadow, false);
  } else if (data.Quantity > 0 && data.IsEquipped) {
    ShowState(kEquippedKey, economy::Localized(world, kEquippedKey), _equippedLook, false, kFlatShadow, false);
    equipped = true;
  } else if (data.Quantity > 0) {
    ShowState(kEquipKey, economy::Localized(world, kEquipKey), _equipLook, true, kPressableShadow, false);
    equipped = false;
  } else if (data.IsConsumable && data.HasPack) {
    ShowState(kBuyKey, economy::Localized(world, kBuyKey, data.BuyQuantity, data.BuyPrice), _buyLook, true,
              kPressableShadow, true);
  } else {
    _actionKey.clear();
    _interactable = false;
    economy::SetVisible(_actionButtonObject, false);
    RefreshInteractable();
  }
  if (economy::ConsumableCardView* card = _consumableCardView.Get()) {
    card->UpdateState(equipped, true, data.Quantity, data.IsRecommended);
  }
}

void MatchmakingConsumableCardView::ShowState(const char* key, const std::string& label, const StateLook& look,
                                              bool interactable, engine::Vector2 shadow, bool gemIcon) {
  _actionKey = key;
  _interactable = interactable;
  economy::SetVisible(_actionButtonObject, true);
  economy::SetText(_actionLabel, label);
  economy::SetColor(_actionLabel, look.label);
  if (framework::widgets::CustomRotatedGradient* fill = _actionFill.Get()) fill->SetGradient(look.fill);
  if (ui::Shadow* textShadow = _textShadow.Get()) textShadow->SetEffectDistance(shadow);
  economy::SetVisible(_gemIcon, gemIcon);
  RefreshInteractable();
}

void MatchmakingConsumableCardView::SetLoadingModal(bool active) {
  _loading = active;
  if (framework::widgets::PurchaseLoadingModal* modal = _loadingModal.Get()) modal->SetActive(active);
  RefreshInteractable();
}

// The state's own flag and the loading flag are kept apart and joined only here. When loading
// ends, an Equip button takes taps again while an Equipped one stays blocked.
void MatchmakingConsumableCardView::RefreshInteractable() {
  if (ui::Button* button = _actionButton.Get()) button->SetInteractable(_interactable && !_loading);
}

void MatchmakingConsumableCardView::Tapped() {
  if (!_interactable || _loading || !_click) return;
  // A copy: the owner may set the card up again from inside its handler.
  Click click = _click;
  click(_data.ItemId, _action);
}

// ---- MatchmakingEquipConsumableView ----

void MatchmakingEquipConsumableView::Awake() {
  if (ui::Button* button = _closeButton.Get()) _tap = button->OnClick.Subscribe([this] { OnClose(); });
}

void MatchmakingEquipConsumableView::Setup(std::function<void()> close, Card::Click cardClick) {
  // The list holds plain pointers, so it is cleared together with the cards. The equipped data
  // goes too, or a later CardEquip would try to unmark a card of the previous set.
  for (auto& [id, card] : _cardsList) GetWorld().Destroy(&card->GetGameObject());
  _cardsList.clear();
  _equippedViewData.reset();
  economy::SetVisible(_timerHolder, false);
  _close = std::move(close);
  _cardClick = std::move(cardClick);
}

void MatchmakingEquipConsumableView::Open() {
  _open = true;
  economy::SetVisible(_panel, true);
}

void MatchmakingEquipConsumableView::Close() {
  _open = false;
  economy::SetVisible(_panel, false);
}

MatchmakingEquipConsumableView::Card* MatchmakingEquipConsumableView::CardAdd(const Card::ViewData& data) {
  if (auto it = _cardsList.find(data.ItemId); it != _cardsList.end()) {
    // One card per id: the one there shows the new data.
    it->second->Setup(data);
    if (data.IsEquipped) _equippedViewData = data;
    return it->second;
  }
  auto* card = GetWorld().Instantiate<MatchmakingConsumableCardView>(_cardTemplate, _cardContainer.Get());
  if (!card) return nullptr;
  card->Setup(data);
  card->SetupCallback(
      [self = engine::Weak<MatchmakingEquipConsumableView>(this)](const std::string& itemId, CardClickAction action) {
        // The handler holds the panel weakly, so a tap on a card that outlives it does nothing.
        // The click action is read at tap time and copied, as it may call Setup and replace the
        // stored one.
        MatchmakingEquipConsumableView* view = self.Get();
        if (!view || !view->_cardClick) return;
        Card::Click click = view->_cardClick;
        click(itemId, action);
      });
  _cardsList[data.ItemId] = card;
  if (data.IsEquipped) _equippedViewData = data;
  return card;
}

void MatchmakingEquipConsumableView::CardEquip(const Card::ViewData& data) {
  // With "a" equipped and "b" given, "a" is redrawn unmarked and then "b" marked. When the id is
  // the same, the first step is skipped and the card is drawn once.
  if (_equippedViewData && _equippedViewData->ItemId != data.ItemId) {
    Card::ViewData previous = *_equippedViewData;
    previous.IsEquipped = false;
    CardUpdate(previous);
  }
  Card::ViewData marked = data;
  marked.IsEquipped = true;
  CardUpdate(marked);
  _equippedViewData = marked;
  OnClose();
}

void MatchmakingEquipConsumableView::CardUpdate(const Card::ViewData& data) {
  // An unknown id is ignored; only CardAdd makes cards.
  if (auto it = _cardsList.find(data.ItemId); it != _cardsList.end()) it->second->Setup(data);
}

void MatchmakingEquipConsumableView::TimerStart(const std::string& text, float fill) {
  economy::SetVisible(_timerHolder, true);
  ShowTimer(text, fill);
}

void MatchmakingEquipConsumableView::TimerUpdate(const std::string& text, float fill) { ShowTimer(text, fill); }

void MatchmakingEquipConsumableView::ShowTimer(const std::string& text, float fill) {
  economy::SetText(_messageText, text);
  if (ui::Image* image = _timerImage.Get()) image->SetFillAmount(fill);
}

void MatchmakingEquipConsumableView::OnClose() {
  // The panel is hidden before the action runs, so the action finds it closed and may open it
  // again. The action is copied because it may call Setup, which replaces it.
  Close();
  if (_close) {
    std::function<void()> close = _close;
    close();
  }
}

// ---- MatchmakingConsumableButtonView ----

void MatchmakingConsumableButtonView::Awake() {
  if (ui::Button* button = _button.Get()) {
    _tap = button->OnClick.Subscribe([this] {
      if (std::function<void()> action = _action) action();
    });
  }
}

}  // namespace team
