#pragma once

// One side of the player comparison, read from a match profile's equipped items: the character's picture and
// colours, the string's name, icon and colours, and the deck's attribute rows with their icons. A deck without
// both its character and its string has no rows (there is nothing to compare). Frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_profiles.h"
#include "ui/screens/match_flow/end_match_screens.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace match_flow {

struct CompareSide {
  std::optional<engine::Sprite> character;
  engine::Gradient gradient;
  bool hasString = false;
  std::string stringName;
  std::optional<engine::Sprite> stringIcon;
  engine::Color color0, color1;
  IComparePlayerViewController::Attributes attributes;
};

CompareSide CompareSideOf(const gameplay_data::IPlayerGameplayProfile& profile,
                          const std::shared_ptr<const gameplay_data::IItemConfigCollection>& catalogue,
                          assets::IBasicItemAssetFactory& itemAssets, const assets::ItemAttributeFactory& attributes,
                          const shared::ViewAssetsFactory& viewAssets);

}  // namespace match_flow
