/*
 * Fills the cards of a deck, finding each by its item type. Item cards sit in an array indexed by
 * the type's value, while the string has a consumable card of its own, so lookups that serve both
 * kinds branch on String first. The setup calls fill a card and then wire its visibility and tap
 * through one shared helper, and a slot without a card is skipped. The deck tabs report taps to
 * their owner and the stats panel takes its colours, both independent of the cards.
 */
#include "ui/screens/team/deck_view.h"

#include <string>
#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace team {

namespace {

// The slot's index among the item cards, or none for String and others.
std::optional<size_t> ItemSlot(gameplay_data::ItemType type) {
  const auto slot = static_cast<size_t>(type);
  // Guards the array access in GetItemCardByType. The cast to an unsigned type makes a negative
  // value huge, so this one comparison rejects it too.
  if (slot >= DeckView::kItemSlots) return std::nullopt;
  return slot;
}

// Works for both card classes, which share no more here than GetGameObject and SetupClickCallback.
// The tap handler keeps its own copy of the type and the action, so it does not depend on the
// caller's arguments, and an empty action makes a tap do nothing.
template <typename Card>
void Wire(Card& card, bool enabled, gameplay_data::ItemType type, DeckView::TapAction onTap) {
  card.GetGameObject().SetActive(enabled);
  card.SetupClickCallback([type, onTap = std::move(onTap)] {
    if (onTap) onTap(type);
  });
}

}  // namespace

// ---- DeckView ----

economy::ItemCardView* DeckView::GetItemCardByType(ItemType type) const {
  // The type's value is the array index, so the template's cards must stand in the order of the
  // enum. String has no slot here and gives null.
  const std::optional<size_t> slot = ItemSlot(type);
  return slot ? _itemCards[*slot].Get() : nullptr;
}

engine::GameObject* DeckView::CardObject(ItemType type) const {
  if (type == ItemType::String) {
    economy::ConsumableCardView* card = _stringCard.Get();
    return card ? &card->GetGameObject() : nullptr;
  }
  economy::ItemCardView* card = GetItemCardByType(type);
  return card ? &card->GetGameObject() : nullptr;
}

void DeckView::SetupDeckHomeCard(bool enabled, ItemType type, SpritePromise art, const Attributes& attributes,
                                 Rarity rarity, int32_t level, int32_t copiesOwned, int32_t copiesForUpgrade,
                                 bool isMaxLevel, const std::string& cardName, TapAction onTap) {
  economy::ItemCardView* card = GetItemCardByType(type);
  if (!card) return;
  // The card takes isMaxLevel before the copy counts, unlike this method. Bool and int32_t convert
  // silently, so a swapped pair would still compile.
  card->SetupDeckHomeCard(rarity, std::move(art), attributes, level, isMaxLevel, copiesOwned, copiesForUpgrade,
                          cardName);
  Wire(*card, enabled, type, std::move(onTap));
}

void DeckView::SetupProfileCard(bool enabled, ItemType type, SpritePromise art, const Attributes& attributes,
                                Rarity rarity, int32_t level, bool isMaxLevel, TapAction onTap) {
  economy::ItemCardView* card = GetItemCardByType(type);
  if (!card) return;
  card->SetupProfileCard(rarity, std::move(art), attributes, level, isMaxLevel);
  // Wiring also runs for a disabled card, which is filled but hidden.
  Wire(*card, enabled, type, std::move(onTap));
}

void DeckView::SetupConsumableDeckHomeCard(bool enabled, const std::string& name, int32_t count, bool isConsumable,
                                           SpritePromise art, SpritePromise background, TapAction onTap) {
  economy::ConsumableCardView* card = _stringCard.Get();
  if (!card) return;
  card->SetupDeckHomeCard(std::move(art), std::move(background), name, count, isConsumable);
  Wire(*card, enabled, ItemType::String, std::move(onTap));
}

void DeckView::SetupConsumableProfileCard(bool enabled, const std::string& name, int32_t count, bool isConsumable,
                                          SpritePromise art, SpritePromise background, TapAction onTap) {
  economy::ConsumableCardView* card = _stringCard.Get();
  if (!card) return;
  card->SetupProfileCard(std::move(art), std::move(background), name, count, isConsumable);
  Wire(*card, enabled, ItemType::String, std::move(onTap));
}

// Moving each card to the end in turn leaves them in the given order. Cards 0, 1, 2 with the order
// {2, 0} end as 1, 2, 0: those not named stay in front, and a type named twice takes its last
// place.
void DeckView::SetDeckOrder(std::span<const ItemType> order) {
  for (const ItemType type : order) {
    if (engine::GameObject* card = CardObject(type)) card->GetTransform().SetAsLastSibling();
  }
}

engine::Transform* DeckView::GetCardTransform(ItemType type) const {
  engine::GameObject* card = CardObject(type);
  return card ? &card->GetTransform() : nullptr;
}

ui::Image* DeckView::GetCardHighLightImage(ItemType type) const {
  if (type == ItemType::String) {
    economy::ConsumableCardView* card = _stringCard.Get();
    return card ? card->CardHighlight() : nullptr;
  }
  economy::ItemCardView* card = GetItemCardByType(type);
  return card ? card->CardHighlight() : nullptr;
}

// The clip takes precedence and starts at once, ignoring the delay; only the effect used in its
// absence honours it.
void DeckView::PlayPopUpAnimation(double delay) {
  if (ui::ClipPlayer* animation = _popUpAnimation.Get()) {
    animation->Play();
    return;
  }
  if (auto* effect = _enterEffect.Get()) effect->Play(delay);
}

// ---- DeckTabItem ----

void DeckTabItem::Awake() {
  // Only the unselected face listens, so this adds no tap report for the tab already chosen.
  if (auto* button = _unselectedButton.Get()) button->AddListener([this] { OnTabSelected(); });
}

void DeckTabItem::Setup(int32_t index, ClickAction onClick) {
  _index = index;
  _onClick = std::move(onClick);
  // The index counts from zero and the label from one: tab 0 shows "1", yet its click reports 0.
  const std::string number = std::to_string(index + 1);
  economy::SetText(_selectedIndexLabel, number);
  economy::SetText(_unselectedIndexLabel, number);
}

void DeckTabItem::SetSelected(bool selected) {
  _selected = selected;
  economy::SetVisible(_selectedContainer, selected);
  economy::SetVisible(_unselectedContainer, !selected);
}

// Reports the tap without changing the tab's look; the owner has to call SetSelected on the tabs
// concerned.
void DeckTabItem::OnTabSelected() {
  if (_onClick) _onClick(_index);
}

// ---- DeckStatsView ----

void DeckStatsView::SetColors(engine::Color main, engine::Color dark, engine::Color light) {
  economy::SetColor(_topLeftBackground, light);
  economy::SetColor(_topBackground, dark);
  economy::SetColor(_mainBackground, main);
}

}  // namespace team
