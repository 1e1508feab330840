#pragma once

// MaxedCardView is the card the maxed-card trade popups show: an item card
// set up as a deck card (not new, not equipped) under the glow of its
// rarity (common, rare or epic; none for the others). MaxedCardViewParameters
// is what it shows. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "gameplay_data/item_config.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/screens/economy/item_card_view.h"

namespace economy {

struct MaxedCardViewParameters {
  std::string Name;
  assets::SpritePromisePtr ItemSprite;
  gameplay_data::ItemRarity Rarity = gameplay_data::ItemRarity::COMMON;
  std::vector<assets::ItemAttributeData> AttributeList;
  // As displayed.
  int32_t Level = 0;
  bool MaxLevel = false;
  int32_t CopiesQuantity = 0;
  int32_t CopiesToUpgrade = 0;
};

class MaxedCardView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ItemCardView> cardView;
  engine::Weak<engine::GameObject> CommonFx;
  engine::Weak<engine::GameObject> RareFx;
  engine::Weak<engine::GameObject> EpicFx;

  void Setup(const MaxedCardViewParameters& parameters);
  // Only the glow of `rarity`.
  void SetupFX(gameplay_data::ItemRarity rarity);
};

}  // namespace economy
