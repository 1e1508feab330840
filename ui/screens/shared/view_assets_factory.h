#pragma once

// ViewAssetsFactory hands out sprites by name from the built-in view bundle:
// the avatar placeholder, the coach avatar, ability, league and champion-badge
// icons. A name the bundle does not hold as a sprite, or a null bundle, gives
// none. Immutable; frame-loop only.

#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/sprite.h"

namespace shared {

class ViewAssetsFactory {
 public:
  static constexpr const char* kAvatarPlaceholder = "avatarPlaceholder";
  static constexpr const char* kCoachAvatar = "coachAvatar";

  // `viewBundle` may be null (every sprite is then none).
  explicit ViewAssetsFactory(assets::AssetBundleWrapperPtr viewBundle) : viewBundle_(std::move(viewBundle)) {}

  std::optional<engine::Sprite> GetSprite(const std::string& key) const;
  std::optional<engine::Sprite> GetAvatarPlaceholderSprite() const { return GetSprite(kAvatarPlaceholder); }
  std::optional<engine::Sprite> GetCoachAvatarSprite() const { return GetSprite(kCoachAvatar); }
  // The attribute's icon name (ItemAttributeData::AttributeIconName).
  std::optional<engine::Sprite> GetAbilitySprite(const std::string& ability) const { return GetSprite(ability); }
  // League names come from LeagueUtils.
  std::optional<engine::Sprite> GetLeagueSprite(const std::string& spriteName) const { return GetSprite(spriteName); }
  // None, without a look-up, for an empty name.
  std::optional<engine::Sprite> GetChampionBadgeSprite(const std::string& spriteName) const;

 private:
  const assets::AssetBundleWrapperPtr viewBundle_;
};

}  // namespace shared
