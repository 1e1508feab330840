#pragma once

// TourCourtAssets is the authored art of one tour: its arena scenes and size,
// the names of its cinematic camera templates, its colours, gradient and
// sprites. A value record held by the tour asset table; read-only at run time.

#include <memory>
#include <string>

#include "assets/arenas/arena_scene_collection.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"

namespace assets {

struct TourCourtAssets {
  std::shared_ptr<const ArenaSceneCollection> arenaAssets;
  ArenaSize arenaSize = ArenaSize::kSmall;
  std::string matchmakingCinematicCameraName;
  std::string tourUnlockCinematicCameraName;
  engine::Color mainColor;
  engine::Color lightColor;
  engine::Color darkColor;
  engine::Gradient tourGradient;
  std::shared_ptr<const engine::Sprite> tourBadge;
  std::shared_ptr<const engine::Sprite> tourBadgeLocked;
  std::shared_ptr<const engine::Sprite> tourBackground;
  engine::Color tourBackgroundColor;
  std::shared_ptr<const engine::Sprite> tourHomeBg;
  std::shared_ptr<const engine::Sprite> tourSelectionBg;
};

}  // namespace assets
