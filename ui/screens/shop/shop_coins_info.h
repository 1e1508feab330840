#pragma once

// ShopCoinsInfo is one coin pack as the shop's coins section and its
// confirmation popup show it. A plain value record.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"

namespace shop {

struct ShopCoinsInfo {
  // The pack's art entry, equal to the pack id.
  std::string cellId;
  // The pack's name, localized.
  std::string cellTitle;
  // Coins the pack gives.
  int32_t cellReward = 0;
  std::optional<engine::Sprite> cellImage;
  // Price in gems.
  int32_t cellPrice = 0;
};

}  // namespace shop
