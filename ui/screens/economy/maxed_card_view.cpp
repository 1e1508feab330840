/*
 * Setup sets the glow before it looks up the card, so the effects still follow the rarity when
 * cardView is gone.
 */
#include "ui/screens/economy/maxed_card_view.h"

#include "ui/screens/economy/card_parts.h"

namespace economy {

using gameplay_data::ItemRarity;

void MaxedCardView::Setup(const MaxedCardViewParameters& parameters) {
  SetupFX(parameters.Rarity);
  if (ItemCardView* card = cardView.Get()) {
    card->SetupDeckInternalCard(parameters.Rarity, parameters.ItemSprite, false, false, parameters.Name,
                                parameters.AttributeList, parameters.Level, parameters.MaxLevel,
                                parameters.CopiesQuantity, parameters.CopiesToUpgrade);
  }
}

void MaxedCardView::SetupFX(ItemRarity rarity) {
  // All three are set on each call, so going from COMMON to EPIC hides the common glow.
  SetVisible(CommonFx, rarity == ItemRarity::COMMON);
  SetVisible(RareFx, rarity == ItemRarity::RARE);
  SetVisible(EpicFx, rarity == ItemRarity::EPIC);
}

}  // namespace economy
