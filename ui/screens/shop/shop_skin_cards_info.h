#pragma once

// ShopSkinCardsInfo is one skin card of the shop's skins section, a plain
// value record; copies share the skin's picture source.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/screens/economy/sprite_container.h"

namespace shop {

struct ShopSkinCardsInfo {
  // The skin's id.
  std::string cellId;
  std::string packId;
  // The skin's name, localized.
  std::string cellTitle;
  // Price in gems.
  int32_t cellPrice = 0;
  // Loads and holds the skin's picture; null for none.
  std::shared_ptr<economy::SpriteContainer> cellSpriteContainer;
  bool owned = false;
  // The player owns the skin's character.
  bool hasCharacter = false;
  int32_t characterOrder = 0;
  // Number of the tour that unlocks the character.
  int32_t characterTour = 0;
  // From 1.
  int32_t skinTier = 0;
};

}  // namespace shop
