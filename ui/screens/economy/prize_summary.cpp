/*
 * Fills the closing grid one prize at a time. AddCard finds the container due the next card, has
 * an item or consumable card built in it and counts the prize off; coins and gems are wrapped as
 * currency prizes and take the same path. A replacement reuses the slot its old card leaves.
 */
#include "ui/screens/economy/prize_summary.h"

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/consumable_card_view.h"

namespace economy {

void PrizeSummary::AddCard(const BagItemPrizeData& prize, int position) {
  if (engine::GameObject* container = ReceivingContainer()) AddCardTo(*container, prize, position);
  // Counts down even when no container was found, so the remaining count follows the prizes handed
  // in, not the cards built.
  --_prizesRemaining;
}

void PrizeSummary::AddCardTo(engine::GameObject& container, const BagItemPrizeData& prize, int position) {
  if (prize.IsItemCard() || prize.IsCharacter()) {
    CreateItemCard(prize, container, position);
    return;
  }
  if (auto* card = GetWorld().Instantiate<ConsumableCardView>(_consumableCardTemplate, &container)) {
    card->SetImageWrapper();
    card->SetupSummaryCard(prize.Sprite(), prize.CardBackground(), prize.Name(), prize.Quantity());
  }
}

void PrizeSummary::AddCoinCard(int32_t coins) {
  AddCard(CurrencyPrize(Localized(GetWorld(), "prize_coins"), goldCardImage, coins));
}

void PrizeSummary::AddGemCard(int32_t gems) {
  AddCard(CurrencyPrize(Localized(GetWorld(), "prize_gems"), GemArt(gems, singleDiamondCardImage, diamondsCardImage),
                        gems));
}

void PrizeSummary::ReplaceCard(const std::string& oldName, const BagItemPrizeData& newPrize) {
  ItemCardView* old = FindCard(oldName);
  engine::GameObject* container = old ? old->GetGameObject().Parent() : nullptr;
  if (!container) {
    AddCard(newPrize);
    return;
  }
  // RemoveItemCard returns the old card's place, say 2, and a new item card is created there. The
  // remaining count stays as it was, since a swap brings no further prize.
  AddCardTo(*container, newPrize, RemoveItemCard(old));
}

void PrizeSummary::RemoveAllCards() {
  const std::vector<ItemCardView*> cards = Cards();
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) RemoveItemCard(*it);
}

void PrizeSummary::ShowPrizeSummary() {
  SetVisible(_summaryTitle, true);
  SetVisible(_tapToContinue, true);
  if (ui::GridLayoutGroup* grid = _gridContainer.Get(); grid && !grid->GetGameObject().Children().empty()) {
    grid->GetGameObject().SetActive(true);
  }
  SetVisible(_lastRowContainer, true);
}

}  // namespace economy
