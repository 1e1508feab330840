#pragma once

// The champion-badge looks, one record per badge level from level 0. Levels
// come from the backend, so a level outside 0 … Count − 1 is clamped into
// that range, and a table without records gives none and logs one error.
// Read-only data for the run; frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/gradient.h"

namespace assets {

struct ChampionBadgeAssets {
  engine::Gradient baseGradient;
  engine::Color overlayColor;
  engine::Color ribbonBaseColor;
  engine::Color ribbonAdditiveColor;
  engine::Color pictureBorderColor;
  engine::Gradient badgeLevelGradient;
  float badgeLevelGradientAngle = 0.0f;
  engine::Gradient playerNameGradient;
  float playerNameGradientAngle = 0.0f;
  engine::Color smallNameColor;
  std::string badgeBaseSpriteName;
  std::string badgeWhitesSpriteName;
  std::string nameKey;
  bool nameHasTwoLines = false;
  std::string playerClassKey;
  bool highlights = false;
};

using ChampionBadgeAssetsPtr = std::shared_ptr<const ChampionBadgeAssets>;

struct ChampionBadgeAssetsFactory {
  std::vector<ChampionBadgeAssetsPtr> badgeAssets;

  int32_t Count() const { return static_cast<int32_t>(badgeAssets.size()); }
  // The record at `level` clamped to 0 … Count − 1; null for an empty table.
  ChampionBadgeAssetsPtr GetChampionBadgeAssetsByLevel(int32_t level) const;
};

}  // namespace assets
