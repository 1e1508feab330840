#pragma once

// MatchLogDeckView is one deck of a match-history cell: eight small cards,
// one per item type (the string on a consumable card). Setup fills the slot
// of each logged item's type from the catalogue, the first item of a type
// winning; a slot the deck does not fill (its type missing, or its id unknown
// to the catalogue) is hidden and answers no tap, so a reused view shows
// nothing of its earlier entry. The string card shows only with consumables
// enabled. A slot's tap runs the card action with its type, its logged item,
// the whole logged deck and the opponent flag. Mirror swaps four pairs of
// slots once; a mirrored view stays mirrored whatever later Setups do.
// Frame-loop only.

#include <functional>
#include <map>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "gameplay_data/item_config.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/battle_log_entry.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/item_card_view.h"

namespace social {

class MatchLogDeckView : public engine::Component {
 public:
  using ItemType = gameplay_data::ItemType;
  using CardAction = std::function<void(ItemType type, const metagame::BattleLogItem& item,
                                        const std::vector<metagame::BattleLogItem>& deck, bool opponent)>;

  // ---- Template fields ----
  engine::Weak<economy::ItemCardView> _cardCharacter;
  engine::Weak<economy::ItemCardView> _cardRacket;
  engine::Weak<economy::ItemCardView> _cardShoes;
  engine::Weak<economy::ItemCardView> _cardGrip;
  engine::Weak<economy::ItemCardView> _cardCoach;
  engine::Weak<economy::ItemCardView> _cardNutrition;
  engine::Weak<economy::ItemCardView> _cardWorkout;
  engine::Weak<economy::ConsumableCardView> _cardString;

  // REQUIRES: the catalogue and the factory outlive the call.
  void Setup(const std::vector<metagame::BattleLogItem>& deck, const gameplay_data::IItemConfigCollection& catalogue,
             assets::IBasicItemAssetFactory& itemAssets, CardAction cardAction, bool opponent, bool consumablesEnabled);
  void Mirror();

  bool Mirrored() const { return mirrored_; }
  bool Opponent() const { return opponent_; }
  // The item shown for `type`; null when the slot is empty.
  const metagame::BattleLogItem* ItemOf(ItemType type) const;
  // The slot's card object; null for a type without one.
  engine::GameObject* SlotObject(ItemType type) const;

 private:
  void Tapped(ItemType type);

  // Frame-loop state.
  std::vector<metagame::BattleLogItem> deck_;
  std::map<ItemType, metagame::BattleLogItem> byType_;
  CardAction cardAction_;
  bool opponent_ = false;
  bool mirrored_ = false;
};

}  // namespace social
