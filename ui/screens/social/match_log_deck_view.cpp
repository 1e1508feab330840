/*
 * Fills and rearranges the item cards of one logged deck. Setup copies the deck, files its items
 * by type in byType_, dresses the matching cards, then shows or hides the slots by what was filed.
 * SlotObject is the one mapping from type to card, shared by Setup and Mirror. A tap carries just
 * the type, and Tapped looks the item up again before running the stored action.
 */
#include "ui/screens/social/match_log_deck_view.h"

#include <array>
#include <utility>

#include "core/logging/logger.h"
#include "platform/ui/rect_transform.h"

namespace social {

namespace {

using ItemType = gameplay_data::ItemType;

// The types Setup walks to show or hide slots. A type with a case in SlotObject but absent here
// would keep whatever visibility it had before.
constexpr std::array<ItemType, 8> kSlotTypes = {ItemType::Character, ItemType::Coach,     ItemType::Sunglasses,
                                                ItemType::KneePad,   ItemType::Wristband, ItemType::Diet,
                                                ItemType::Workout,   ItemType::String};

// Exchanges anchored positions only; the objects keep their cards and contents. With a at x 10 and
// b at x 50, a ends at 50 and b at 10. If either object or its rect is missing, neither moves.
void SwapPositions(engine::GameObject* a, engine::GameObject* b) {
  ui::RectTransform* first = a ? ui::RectTransform::Of(*a) : nullptr;
  ui::RectTransform* second = b ? ui::RectTransform::Of(*b) : nullptr;
  if (!first || !second) return;
  const engine::Vector2 position = first->AnchoredPosition();
  first->SetAnchoredPosition(second->AnchoredPosition());
  second->SetAnchoredPosition(position);
}

}  // namespace

engine::GameObject* MatchLogDeckView::SlotObject(ItemType type) const {
  economy::ItemCardView* card = nullptr;
  // The field names do not follow the types: Sunglasses sits on _cardShoes, and Wristband, not
  // Coach, sits on _cardCoach. Go by this mapping when wiring a template.
  switch (type) {
    case ItemType::Character:
      card = _cardCharacter.Get();
      break;
    case ItemType::Coach:
      card = _cardRacket.Get();
      break;
    case ItemType::Sunglasses:
      card = _cardShoes.Get();
      break;
    case ItemType::KneePad:
      card = _cardGrip.Get();
      break;
    case ItemType::Wristband:
      card = _cardCoach.Get();
      break;
    case ItemType::Diet:
      card = _cardNutrition.Get();
      break;
    case ItemType::Workout:
      card = _cardWorkout.Get();
      break;
    case ItemType::String: {
      economy::ConsumableCardView* string = _cardString.Get();
      // ConsumableCardView has its own return because the shared pointer above holds only an
      // ItemCardView.
      return string ? &string->GetGameObject() : nullptr;
    }
  }
  return card ? &card->GetGameObject() : nullptr;
}

// The pointer leads into byType_, so it is valid only until the next Setup clears the map.
const metagame::BattleLogItem* MatchLogDeckView::ItemOf(ItemType type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : &found->second;
}

void MatchLogDeckView::Setup(const std::vector<metagame::BattleLogItem>& deck,
                             const gameplay_data::IItemConfigCollection& catalogue,
                             assets::IBasicItemAssetFactory& itemAssets, CardAction cardAction, bool opponent,
                             bool consumablesEnabled) {
  deck_ = deck;
  cardAction_ = std::move(cardAction);
  byType_.clear();
  // The callbacks are handed to the cards, so they hold the view weakly: a tap after the view is
  // gone does nothing.
  const engine::Weak<MatchLogDeckView> self(this);
  for (const metagame::BattleLogItem& item : deck_) {
    if (!catalogue.HasItem(item.id)) {
      core::Logger::LogWarning("The match log names the card {cardId}, which the catalogue lacks: its slot stays empty",
                               item.id);
      continue;
    }
    const gameplay_data::ItemConfigPtr config = catalogue.GetItemConfig(item.id);
    const ItemType type = config->MetagameInfo().Type();
    if (byType_.contains(type)) continue;
    // Filed before the card is looked up, so ItemOf reports the item even when its slot has no
    // card.
    byType_.emplace(type, item);
    auto tap = [self, type] {
      if (MatchLogDeckView* live = self.Get()) live->Tapped(type);
    };
    if (type == ItemType::String) {
      if (economy::ConsumableCardView* card = _cardString.Get()) {
        card->SetupMatchLogCard(itemAssets.GetItemSprite(item.id), itemAssets.GetItemBackground(item.id));
        card->SetupClickCallback(tap);
      }
      continue;
    }
    engine::GameObject* slot = SlotObject(type);
    economy::ItemCardView* card = slot ? slot->GetComponent<economy::ItemCardView>() : nullptr;
    if (!card) continue;
    card->SetupMatchLogCard(config->MetagameInfo().Rarity(), itemAssets.GetItemSprite(item.id),
                            config->GetDisplayLevel(item.level), config->IsMaxLevel(item.level));
    card->SetupClickCallback(tap);
  }
  // Runs after the fill and covers unfilled types too, which is what hides a slot left visible by
  // an earlier deck.
  for (const ItemType type : kSlotTypes) {
    engine::GameObject* slot = SlotObject(type);
    if (!slot) continue;
    const bool filled = byType_.contains(type);
    // With consumables disabled the string stays in byType_ and only its card is hidden.
    slot->SetActive(type == ItemType::String ? filled && consumablesEnabled : filled);
  }
  opponent_ = opponent;
}

void MatchLogDeckView::Mirror() {
  // Swapping is its own inverse, so a second run would undo the first. The guard lets the owning
  // cell call this on each reuse.
  if (mirrored_) return;
  mirrored_ = true;
  SwapPositions(SlotObject(ItemType::Character), SlotObject(ItemType::Sunglasses));
  SwapPositions(SlotObject(ItemType::Coach), SlotObject(ItemType::KneePad));
  SwapPositions(SlotObject(ItemType::String), SlotObject(ItemType::Workout));
  SwapPositions(SlotObject(ItemType::Wristband), SlotObject(ItemType::Diet));
}

void MatchLogDeckView::Tapped(ItemType type) {
  const auto found = byType_.find(type);
  if (found == byType_.end() || !cardAction_) return;
  // Copies: the action may set this view up anew.
  const CardAction action = cardAction_;
  // A copy, because the found item lives in byType_, which a Setup started by the action would
  // clear.
  const metagame::BattleLogItem item = found->second;
  const std::vector<metagame::BattleLogItem> deck = deck_;
  action(type, item, deck, opponent_);
}

}  // namespace social
