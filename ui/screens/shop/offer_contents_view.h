#pragma once

// OfferContentsView is the part of an offer layout that pictures what the
// offer gives: the layout controller fills it through the add operations in
// a fixed order (coins, gems, bags, items, skins), and it raises Clicked
// when a prize is pressed and InfoClicked with the item id when a prize's
// info button is. It takes the offer's art as a customization (a null one is
// ignored). What each contents class does with each add is its own; an add
// that finds no free cell is logged and shows nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "core/event.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "ui/framework/view.h"
#include "ui/screens/shop/offer_cells.h"

namespace shop {

// Where an item's picture sits in its prize cell and its scale: strings, and
// cards beside an outfit or a string, are centred; cards among bags stand
// higher and larger.
inline constexpr engine::Vector2 kCentredPicturePivot{0.5f, 0.5f};
inline constexpr float kCentredPictureScale = 1.0f;
inline constexpr engine::Vector2 kBagCardPivot{0.5f, 0.25f};
inline constexpr float kBagCardScale = 1.1f;

class OfferContentsView : public framework::RegularView, public assets::ICustomizable<OfferCustomization> {
 public:
  // Yields a promise of a 3D racket strung with the string.
  using RacketSource = std::function<assets::AssetPromisePtr<assets::GameObjectAsset>()>;

  core::Event<> Clicked;
  core::Event<const std::string&> InfoClicked;

  void SetCustomization(const OfferCustomization& assets) override {
    if (assets) Customization(assets);
  }
  // True for the layouts that put the offer's title at their side.
  virtual bool IsTitleLateral() const { return false; }
  // REQUIRES: assets != nullptr.
  virtual void Customization(const OfferCustomization& assets) = 0;
  virtual void AddHardReward(std::optional<engine::Sprite> picture, int32_t amount) = 0;
  virtual void AddSoftReward(std::optional<engine::Sprite> picture, int32_t amount) = 0;
  virtual void AddConsumableReward(RacketSource getRacket, const std::string& itemId, const std::string& name,
                                   assets::SpritePromisePtr picture, int32_t amount) = 0;
  virtual void AddBagReward(const std::string& name, std::optional<engine::Sprite> picture, const std::string& tourText,
                            int32_t amount, bool showAmount) = 0;
  virtual void AddCardReward(const std::string& itemId, const std::string& name, assets::SpritePromisePtr picture,
                             const engine::Gradient& gradient, int32_t amount) = 0;
  // REQUIRES: `itemAssetsFactory` outlives the contents.
  virtual void AddSkinReward(const std::string& itemId, const std::string& skinId, const std::string& name,
                             assets::IItemAssetsFactory& itemAssetsFactory) = 0;

 protected:
  // Forwards the cell's presses as the contents' own.
  void Wire(OfferCellView& cell);

 private:
  std::vector<core::Subscription> _cellSubscriptions;
};

}  // namespace shop
