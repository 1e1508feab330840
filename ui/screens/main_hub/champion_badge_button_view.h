#pragma once

// IChampionBadgeButtonView is the home tab's champion-badge button widget as
// the view drives it; the progression screens build the real one and the
// factory plugs it into MainMenuView, which starts with the do-nothing one.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>

#include "assets/items/champion_badge_assets_factory.h"
#include "core/clock.h"
#include "platform/engine/sprite.h"

namespace main_hub {

class IChampionBadgeButtonView {
 public:
  virtual ~IChampionBadgeButtonView() = default;
  // REQUIRES: `clock` outlives the widget.
  virtual void SetupBase(int32_t gems, int32_t maxGems, const assets::ChampionBadgeAssetsPtr& badgeAssets,
                         const std::optional<engine::Sprite>& basePicture,
                         const std::optional<engine::Sprite>& whitesPicture,
                         const std::optional<engine::Sprite>& profilePicture, const core::IClock& clock,
                         std::function<void()> openAction) = 0;
  // The badge was just unlocked.
  virtual void SetupNew() = 0;
  // Enough gems to claim it now, not yet full.
  virtual void SetupGetNow() = 0;
  // Full: counts down to `expiresAt` (Unix seconds).
  virtual void SetupWithTimer(int64_t expiresAt) = 0;
  virtual void PlayAnimations(float delay) = 0;
};

class NullChampionBadgeButtonView final : public IChampionBadgeButtonView {
 public:
  void SetupBase(int32_t, int32_t, const assets::ChampionBadgeAssetsPtr&, const std::optional<engine::Sprite>&,
                 const std::optional<engine::Sprite>&, const std::optional<engine::Sprite>&, const core::IClock&,
                 std::function<void()>) override {}
  void SetupNew() override {}
  void SetupGetNow() override {}
  void SetupWithTimer(int64_t) override {}
  void PlayAnimations(float) override {}
};

}  // namespace main_hub
