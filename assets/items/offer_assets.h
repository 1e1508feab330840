#pragma once

// OfferAssets is the authored look of one offer (loaded by bundle and asset
// name as an asset promise): its content layout and the looks of its home
// button, its shop section and its popup, handed out as copies. Read-only
// data; frame-loop only.

#include <cstdint>

#include "assets/items/art_fields.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"
#include "platform/ui/image.h"

namespace assets {

enum class ContentLayoutType : int32_t { Default = 0, Colored = 1 };
enum class TitleAlignment : int32_t { Centered = 0, LeftAligned = 1 };

struct ButtonCustomization {
  engine::Gradient textGradient;
  SpriteField backgroundImage;
  engine::Color glowColor;
  engine::Color timerColor;
};

struct StoreCustomization {
  engine::Color titleBackground;
  SpriteField titleImage;
  engine::Color titleColor;
  engine::Color subtitleColor;
  engine::Gradient backgroundGradient;
};

struct LayoutCustomization {
  engine::Color backgroundColor;
  SpriteField backgroundImage;
  engine::MaterialPtr backgroundMaterial;
  engine::Color gradientColor;
  ui::Image::Type backgroundType = ui::Image::Type::kSimple;
  bool cropBackground = false;
  engine::Vector2 cropPivot;
  engine::Gradient titleGradient;
  TitleAlignment titleAlignment = TitleAlignment::Centered;
  SpriteField logoImage;
  SpriteField valueImage;
  engine::Color valueColor;
  engine::Color descriptionColor;
  SpriteField infoImage;
  SpriteField closeImage;
  SpriteField thematicImage;
  engine::Vector2 thematicImageSize;
  engine::Vector2 thematicImageOffset;
  engine::Color contentTextColor;
  engine::Color timerTextColor;
};

struct OfferAssets {
  ContentLayoutType ContentType() const { return contentType; }
  ButtonCustomization HomeButtonCustomization() const { return buttonCustomization; }
  StoreCustomization StoreSectionCustomization() const { return storeCustomization; }
  LayoutCustomization OfferCustomization() const { return layoutCustomization; }

  ContentLayoutType contentType = ContentLayoutType::Default;
  ButtonCustomization buttonCustomization;
  StoreCustomization storeCustomization;
  LayoutCustomization layoutCustomization;
};

}  // namespace assets
