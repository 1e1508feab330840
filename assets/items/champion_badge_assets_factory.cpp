/*
 * Turns a level into a table index by clamping: with 5 records, level 9 gives index 4 and level -3
 * gives 0.
 */
#include "assets/items/champion_badge_assets_factory.h"

#include <algorithm>

#include "core/logging/logger.h"

namespace assets {

ChampionBadgeAssetsPtr ChampionBadgeAssetsFactory::GetChampionBadgeAssetsByLevel(int32_t level) const {
  // Must precede the clamp, whose upper bound would be -1 here, below its lower.
  if (badgeAssets.empty()) {
    core::Logger::LogError("No champion badge assets for level " + std::to_string(level));
    return nullptr;
  }
  return badgeAssets[static_cast<size_t>(std::clamp(level, 0, Count() - 1))];
}

}  // namespace assets
