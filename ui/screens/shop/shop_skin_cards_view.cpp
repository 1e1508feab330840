/*
 * Builds and drives the cards for skins the player does not own, keeping them in an ordered list
 * of id and weak reference. Setup fills that list, and the other operations reach the cards
 * through GetCellList, which passes over cards already destroyed. Cards are created under the view
 * itself and reach the grid only when SetParent is called after Setup.
 */
#include "ui/screens/shop/shop_skin_cards_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"

namespace shop {

void ShopSkinCardsView::Setup(const std::vector<ShopSkinCardsInfo>& cells) {
  Clear();
  for (const ShopSkinCardsInfo& info : cells) {
    if (info.owned) continue;
    auto* card = GetWorld().Instantiate<ShopSkinCardsViewCell>(_cellTemplate, &GetGameObject());
    if (!card) continue;
    card->SetupCell(info);
    card->SetLocked(!info.hasCharacter);
    // For ids a, b, a the second "a" takes the first one's place, giving a, b, and the earlier
    // card is destroyed so that it does not linger outside the list.
    const auto same =
        std::find_if(_cells.begin(), _cells.end(), [&](const auto& entry) { return entry.first == info.cellId; });
    if (same != _cells.end()) {
      if (ShopSkinCardsViewCell* old = same->second.Get()) GetWorld().Destroy(&old->GetGameObject());
      same->second = card;
    } else {
      _cells.emplace_back(info.cellId, card);
    }
  }
}

void ShopSkinCardsView::SetDisabled(bool disabled) {
  for (ShopSkinCardsViewCell* card : GetCellList()) card->SetLocked(disabled);
}

std::vector<ShopSkinCardsViewCell*> ShopSkinCardsView::GetCellList() const {
  std::vector<ShopSkinCardsViewCell*> cards;
  for (const auto& [id, weak] : _cells) {
    if (ShopSkinCardsViewCell* card = weak.Get()) cards.push_back(card);
  }
  return cards;
}

void ShopSkinCardsView::SetParent() {
  engine::GameObject* grid = _gridLayout.Get();
  if (!grid) return;
  for (ShopSkinCardsViewCell* card : GetCellList()) card->GetGameObject().SetParent(grid, false);
}

void ShopSkinCardsView::TransitionEnter(double delay, Action completion) {
  if (ShopSectionTitle* title = _sectionTitle.Get()) title->TransitionEnter(nullptr);
  const std::vector<ShopSkinCardsViewCell*> cards = GetCellList();
  for (ShopSkinCardsViewCell* card : cards) {
    // The move happens only when there is a single card, so the completion is never moved from
    // twice.
    card->TransitionEnter(delay, cards.size() == 1 ? std::move(completion) : Action());
  }
}

void ShopSkinCardsView::Clear() {
  for (ShopSkinCardsViewCell* card : GetCellList()) GetWorld().Destroy(&card->GetGameObject());
  _cells.clear();
}

}  // namespace shop
