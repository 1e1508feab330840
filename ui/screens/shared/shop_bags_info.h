#pragma once

// ShopBagsInfo describes one bag to the bag popups: a bag pack of the shop
// or a ranking reward. A plain value record; cellPrice -1 means no price.
// IBagRankingContentViewController is the popup of a ranking reward's bag
// as the rankings open it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "ui/framework/view_controller.h"

namespace shared {

struct ShopBagsInfo {
  std::string cellId;
  std::string cellTitle;
  std::string cellDescription;
  std::optional<engine::Sprite> bagSprite;
  int32_t cellPrice = -1;
  int32_t totalLoot = 0;
  int32_t rareNumber = 0;
  int32_t epicNumber = 0;
  int32_t uniqueNumber = 0;
  std::string tourName;
};

// The bag content popup of a ranking reward, as the rankings open it; the
// bag screens implement it. Its close function runs when the popup closes.
class IBagRankingContentViewController : public virtual framework::IViewController {
 public:
  virtual void SetCloseFunction(std::function<void()> close) = 0;
};

}  // namespace shared
