#pragma once

// FallbackOfferContentsView is the contents layout of a reward that no
// fixed layout fits: every add makes a new prize cell from its cell
// template under its holder, customized with the art current at that
// moment (a later customization does not change cells already made), wired
// and set up as the bag layout does. It shows nothing for an outfit.
// Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/screens/shop/offer_contents_view.h"

namespace shop {

class FallbackOfferContentsView final : public OfferContentsView {
 public:
  // ---- Template fields ----
  // The builder of one prize cell.
  std::string _cellTemplate;
  engine::Weak<engine::GameObject> _cellHolder;

  void Customization(const OfferCustomization& assets) override { _customization = assets; }
  void AddHardReward(std::optional<engine::Sprite> picture, int32_t amount) override;
  void AddSoftReward(std::optional<engine::Sprite> picture, int32_t amount) override;
  void AddConsumableReward(RacketSource getRacket, const std::string& itemId, const std::string& name,
                           assets::SpritePromisePtr picture, int32_t amount) override;
  void AddBagReward(const std::string& name, std::optional<engine::Sprite> picture, const std::string& tourText,
                    int32_t amount, bool showAmount) override;
  void AddCardReward(const std::string& itemId, const std::string& name, assets::SpritePromisePtr picture,
                     const engine::Gradient& gradient, int32_t amount) override;
  void AddSkinReward(const std::string&, const std::string&, const std::string&, assets::IItemAssetsFactory&) override {
  }

 private:
  // A new cell, customized and wired; null (logged) when the template builds none.
  OfferCellView* NewCell();

  OfferCustomization _customization;
};

}  // namespace shop
