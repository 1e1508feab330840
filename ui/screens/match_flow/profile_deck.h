#pragma once

// The deck of a match profile: its equipped items by type, the first item of each type winning, each with copies
// -1, its level, not equipped and not new. Items the catalogue lacks are left out (the list comes from the other
// client). Frame-loop only.

#include <memory>
#include <vector>

#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_item_info.h"

namespace match_flow {

std::shared_ptr<gameplay_data::DeckSlots> GetProfileDeck(const std::vector<gameplay_data::ServerItem>& equippedItems,
                                                         const gameplay_data::IItemConfigCollection& catalogue);

}  // namespace match_flow
