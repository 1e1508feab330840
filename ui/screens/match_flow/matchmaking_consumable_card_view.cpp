/*
 * Runs the matchmaking consumable picker: cards that work out their own button from item data, the
 * panel that holds them, and the button view with its stored action. A tap travels from the card's
 * button through Tap to the panel's handler, which passes the item id and action to the owner. The
 * owner answers with CardUpdate or CardEquip, which set the cards up again. Setup on the panel
 * comes before adding cards, because it destroys the existing ones and forgets which was equipped.
 */
#include "ui/screens/match_flow/matchmaking_consumable_card_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace match_flow {

namespace {

void SetText(const engine::Weak<ui::Text>& text, std::string value) {
  if (ui::Text* shown = text.Get()) shown->SetText(std::move(value));
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

// The order of the checks is the priority. Confirm beats everything; an owned item (quantity 2,
// say) can be equipped but never bought; at quantity 0 a consumable with a pack gives Buy, and
// anything else gives None.
CardClickAction MatchmakingConsumableCardView::ActionOf(const ViewData& data) {
  if (data.Confirm) return CardClickAction::Confirm;
  if (data.Quantity > 0) return data.IsEquipped ? CardClickAction::None : CardClickAction::Equip;
  if (data.IsConsumable && data.HasPack) return CardClickAction::Buy;
  return CardClickAction::None;
}

void MatchmakingConsumableCardView::Awake() {
  if (ui::Button* button = _actionButton.Get()) button->AddListener([this] { Tap(); });
}

void MatchmakingConsumableCardView::Setup(const ViewData& data) {
  data_ = data;
  action_ = ActionOf(data);
  metagame::IMetagameLocalization* localizer = texts;
  // Without a localizer the raw key is shown, so the card still gets a label and its button stays
  // visible.
  auto resolve = [localizer](const char* key, services::LocalizationArguments arguments) {
    return localizer ? localizer->GetLocalizedString(key, arguments) : std::string(key);
  };
  std::string label;
  switch (action_) {
    case CardClickAction::Confirm:
      actionKey_ = kConfirmKey;
      label = resolve(kConfirmKey, {});
      break;
    case CardClickAction::Equip:
      actionKey_ = kEquipKey;
      label = resolve(kEquipKey, {});
      break;
    case CardClickAction::Buy:
      actionKey_ = kBuyKey;
      label = resolve(kBuyKey, {data.BuyQuantity, data.BuyPrice});
      break;
    case CardClickAction::None:
      // None covers two looks: an owned, equipped item keeps a visible but dead button reading as
      // equipped, while an item that can be neither owned nor bought now gets an empty key, which
      // hides the button below.
      actionKey_ = data.Quantity > 0 && data.IsEquipped ? kEquippedKey : "";
      if (!actionKey_.empty()) label = resolve(kEquippedKey, {});
      break;
  }
  SetText(_name, data.Name);
  SetText(_quantity, "x" + std::to_string(data.Quantity));
  SetText(_actionLabel, std::move(label));
  SetShown(_recommendedTag, data.IsRecommended);
  if (ui::Button* button = _actionButton.Get()) button->GetGameObject().SetActive(!actionKey_.empty());
  // The action may have changed, so the button's state is worked out again. A loading state set
  // earlier survives Setup and keeps the button blocked.
  Refresh();
}

void MatchmakingConsumableCardView::SetupCallback(Click click) { click_ = std::move(click); }

void MatchmakingConsumableCardView::SetLoadingModal(bool active) {
  loading_ = active;
  SetShown(_loadingModal, active);
  Refresh();
}

void MatchmakingConsumableCardView::Refresh() {
  if (ui::Button* button = _actionButton.Get()) button->SetInteractable(!loading_ && action_ != CardClickAction::None);
}

void MatchmakingConsumableCardView::Tap() {
  // Repeats the conditions of Refresh, so a tap that arrives without passing the button's
  // interactable check still does nothing while loading.
  if (loading_ || action_ == CardClickAction::None || !click_) return;
  // A copy: the owner may set the card up again from inside its handler.
  Click click = click_;
  click(data_.ItemId, action_);
}

void MatchmakingEquipConsumableView::Awake() {
  if (ui::Button* button = _closeButton.Get()) button->AddListener([this] { OnClose(); });
}

// Starts the panel over for a new owner. The map is cleared right after the card objects are
// destroyed, so later lookups cannot reach them; whether the panel is open does not change.
void MatchmakingEquipConsumableView::Setup(std::function<void()> close, Card::Click cardClick) {
  for (auto& [id, card] : cards_) GetWorld().Destroy(&card->GetGameObject());
  cards_.clear();
  equipped_.reset();
  SetShown(_timerHolder, false);
  close_ = std::move(close);
  cardClick_ = std::move(cardClick);
}

void MatchmakingEquipConsumableView::Open() {
  open_ = true;
  SetShown(_root, true);
}

// Hides the panel silently; OnClose is the path that also tells the owner.
void MatchmakingEquipConsumableView::Close() {
  open_ = false;
  SetShown(_root, false);
}

MatchmakingConsumableCardView* MatchmakingEquipConsumableView::CardAdd(const Card::ViewData& data) {
  Card* card = cardFactory ? cardFactory() : nullptr;
  if (!card) return nullptr;
  card->Setup(data);
  // Reads cardClick_ at tap time instead of copying it, so the card follows whatever handler the
  // panel holds then.
  card->SetupCallback([this](const std::string& itemId, CardClickAction action) {
    if (cardClick_) cardClick_(itemId, action);
  });
  cards_[data.ItemId] = card;
  if (data.IsEquipped) equipped_ = data.ItemId;
  return card;
}

// Moves the equipped mark so that one card carries it. With A equipped and B chosen, A is set up
// again unmarked and, if owned, offers Equip; B is then marked and remembered. Choosing A again
// skips the unmarking.
void MatchmakingEquipConsumableView::CardEquip(const Card::ViewData& data) {
  if (equipped_ && *equipped_ != data.ItemId) {
    if (auto it = cards_.find(*equipped_); it != cards_.end()) {
      Card::ViewData previous = it->second->Data();
      previous.IsEquipped = false;
      previous.Confirm = false;
      it->second->Setup(previous);
    }
  }
  Card::ViewData marked = data;
  marked.IsEquipped = true;
  CardUpdate(marked);
  equipped_ = data.ItemId;
  // Equipping also closes the panel, and through OnClose, so the owner's close callback runs here
  // too.
  OnClose();
}

// An unknown id is ignored. The remembered equipped id is left alone, so a change of equipped item
// has to go through CardEquip.
void MatchmakingEquipConsumableView::CardUpdate(const Card::ViewData& data) {
  if (auto it = cards_.find(data.ItemId); it != cards_.end()) it->second->Setup(data);
}

void MatchmakingEquipConsumableView::TimerStart(const std::string& text, float fill) {
  SetShown(_timerHolder, true);
  ShowTimer(text, fill);
}

// Does not show the holder: before TimerStart, or after Setup has hidden it, the new values stay
// out of sight.
void MatchmakingEquipConsumableView::TimerUpdate(const std::string& text, float fill) { ShowTimer(text, fill); }

void MatchmakingEquipConsumableView::ShowTimer(const std::string& text, float fill) {
  timerText_ = text;
  timerFill_ = fill;
  SetText(_timerText, text);
  if (ui::Image* image = _timerFill.Get()) image->SetFillAmount(fill);
}

void MatchmakingEquipConsumableView::OnClose() {
  // Closed before the callback runs, so a handler that opens the panel again is not overruled
  // afterwards.
  Close();
  if (close_) {
    // Copied because the handler may call Setup, which replaces close_ while it would still be
    // running.
    std::function<void()> close = close_;
    close();
  }
}

void MatchmakingConsumableButtonView::Awake() {
  if (ui::Button* button = _button.Get()) button->AddListener([this] { Tap(); });
}

// Replaces the stored action without touching the listener that Awake added, so repeated setups do
// not pile up listeners.
void MatchmakingConsumableButtonView::Setup(std::function<void()> action) { action_ = std::move(action); }

}  // namespace match_flow
