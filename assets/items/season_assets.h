#pragma once

// The season look (SeasonAssets, one per season, loaded by bundle and asset
// name as an asset promise) and the season-tier badges behind
// SeasonAssetsFactory. A tier at or above the last badge shows the last
// badge; tiers come from the backend, so a negative tier shows the first
// one and an empty badge list gives none with one error logged. Read-only
// data for the run; frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/art_fields.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/vector.h"

namespace assets {

struct BackgroundTransformData {
  engine::Vector2 size;
  engine::Vector2 offset;
};

struct CharacterTransformData {
  engine::Vector2 size;
  engine::Vector2 offset;
};

// A gradient whose two alpha keys are 0: fully transparent.
engine::Gradient TransparentGradient();

struct BackgroundData {
  SpriteField sprite;
  engine::Gradient gradient;
  engine::Gradient leftBarGradient = TransparentGradient();
  bool preserveAspectRatio = false;
};

struct TextColorsData {
  engine::Color clockColor = engine::Color::White();
  engine::Color normalTextColor = engine::Color::White();
  engine::Color titleTextColor = engine::Color::White();
  engine::Color seasonButtonTextColor = engine::Color::White();
};

struct CharacterData {
  SpriteField sprite;
};

struct LogoData {
  SpriteField sprite;
  // The season name's key, shown in upper case when there is no logo sprite.
  std::string fallbackTextKey;
};

struct MainCustomizationData {
  CharacterTransformData characterOverride;
  engine::Gradient tabActiveGradient;
  engine::Gradient tabInactiveGradient;
  engine::Color tabBorderColor = engine::Color::White();
  engine::Color unlockedBackgroundColor = engine::Color::White();
  engine::Color lockedBackgroundColor = engine::Color::White();
  engine::Color cellDivisionBarColor = engine::Color::White();
};

struct ShopCustomizationData {
  BackgroundTransformData backgroundOverride;
  CharacterTransformData characterOverride;
  engine::Color titleColor = engine::Color::White();
  engine::Color subtitleColor = engine::Color::White();
  engine::Color titleBackgroundColor = engine::Color::White();
  engine::Gradient subtitleBackgroundGradient;
  SpriteField titleSprite;
};

struct HomeButtonCustomizationData {
  SpriteField sprite;
};

struct PopupCustomizationData {
  BackgroundTransformData backgroundOverride;
  CharacterTransformData characterOverride;
};

struct SeasonAssets {
  const BackgroundData& Background() const { return background; }
  const TextColorsData& TextColors() const { return textColors; }
  const CharacterData& Character() const { return character; }
  const LogoData& Logo() const { return logo; }
  const MainCustomizationData& MainCustomization() const { return mainCustomization; }
  const ShopCustomizationData& ShopCustomization() const { return shopCustomization; }
  const HomeButtonCustomizationData& HomeButtonCustomization() const { return homeButtonCustomization; }
  const PopupCustomizationData& PopupCustomization() const { return popupCustomization; }

  BackgroundData background;
  TextColorsData textColors;
  CharacterData character;
  LogoData logo;
  MainCustomizationData mainCustomization;
  ShopCustomizationData shopCustomization;
  HomeButtonCustomizationData homeButtonCustomization;
  PopupCustomizationData popupCustomization;
};

struct SeasonTierAssetsCollection {
  // Tier 0 first.
  std::vector<SpriteField> tierBadges;

  // The badge at min(max(tier, 0), count − 1); none for an empty list.
  SpriteField GetTierAsset(int32_t tier) const;
};

class SeasonAssetsFactory {
 public:
  // REQUIRES: `tiers` is not null.
  explicit SeasonAssetsFactory(std::shared_ptr<const SeasonTierAssetsCollection> tiers) : tiers_(std::move(tiers)) {}

  SpriteField GetTierBadge(int32_t tier) const { return tiers_->GetTierAsset(tier); }

 private:
  const std::shared_ptr<const SeasonTierAssetsCollection> tiers_;
};

}  // namespace assets
