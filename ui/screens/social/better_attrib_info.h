#pragma once

// BetterAttribInfo is the pair of a logged deck's two best attributes, as a
// match-history cell shows them: the attributes ranked by their normalized
// start value, ties keeping the earlier one. A deck with fewer than two
// attributes leaves the missing places NULL_ATTRIBUTE with zero values.
// Stateless.

#include <memory>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/attribute_identifier_type.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/battle_log_entry.h"

namespace social {

struct BetterAttribInfo {
  gameplay_data::AttributeIdentifierType AttribType0 = gameplay_data::AttributeIdentifierType::NULL_ATTRIBUTE;
  float AttribValue0 = 0.0f;
  float AttribNormalizedValue0 = 0.0f;
  gameplay_data::AttributeIdentifierType AttribType1 = gameplay_data::AttributeIdentifierType::NULL_ATTRIBUTE;
  float AttribValue1 = 0.0f;
  float AttribNormalizedValue1 = 0.0f;
};

// The two best of `attributes`, in list order for ties; values are the whole start values.
BetterAttribInfo GetBetterAttributes(const std::vector<assets::ItemAttributeData>& attributes);

// The logged deck as a deck of owned-item records (copies -1, the logged level, not equipped, not new), the first
// item of a type winning; ids the catalogue lacks are left out with a warning.
std::shared_ptr<gameplay_data::DeckSlots> LoggedDeckSlots(const std::vector<metagame::BattleLogItem>& deck,
                                                          const gameplay_data::IItemConfigCollection& catalogue);

// The deck's attribute rows; none (with a warning) for a deck the factory cannot add up: one without a character,
// or with a level its items do not have.
std::vector<assets::ItemAttributeData> LoggedDeckAttributes(
    const std::vector<metagame::BattleLogItem>& deck,
    const std::shared_ptr<const gameplay_data::IItemConfigCollection>& catalogue,
    const assets::ItemAttributeFactory& factory);

// GetBetterAttributes of LoggedDeckAttributes.
BetterAttribInfo GetPlayerDeckInfo(const std::vector<metagame::BattleLogItem>& deck,
                                   const std::shared_ptr<const gameplay_data::IItemConfigCollection>& catalogue,
                                   const assets::ItemAttributeFactory& factory);

}  // namespace social
