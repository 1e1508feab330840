/*
 * Builds the transparent default gradient and picks tier badges.
 */
#include "assets/items/season_assets.h"

#include <algorithm>

#include "core/logging/logger.h"

namespace assets {

engine::Gradient TransparentGradient() {
  engine::Gradient gradient;
  gradient.SetKeys(gradient.ColorKeys(), {{0.0f, 0.0f}, {0.0f, 1.0f}});
  return gradient;
}

SpriteField SeasonTierAssetsCollection::GetTierAsset(int32_t tier) const {
  if (tierBadges.empty()) {
    core::Logger::LogError("No season tier badges for tier " + std::to_string(tier));
    return std::nullopt;
  }
  // The empty check must come first, since clamp needs last to be at least 0. With three badges,
  // tier 7 gives index 2 and tier -1 gives index 0.
  const int32_t last = static_cast<int32_t>(tierBadges.size()) - 1;
  return tierBadges[static_cast<size_t>(std::clamp(tier, 0, last))];
}

}  // namespace assets
