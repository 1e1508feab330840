#pragma once

// CustomOfferContentsView is a contents layout with fixed cells placed in
// its template: prize cells, bag cells and separators. When it wakes every
// cell is hidden and every prize cell's presses are forwarded; each add
// takes the next free cell (GetNext). Its families:
// - BagOfferContentsView: items as cards (picture raised, scaled 1.1) or
//   strings (with their info button); no outfit.
// - SkinOfferContentsView: the same with the outfit's character in its skin
//   cell, cards centred; its title at the side.
// - StringOfferContentsView: cards as the skin layout; the string's 3D
//   racket in its string cell (the stand-by racket at once, the downloaded
//   one when it arrives); its title at the side.
// Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/screens/shop/offer_cells.h"
#include "ui/screens/shop/offer_contents_view.h"

namespace shop {

class CustomOfferContentsView : public OfferContentsView {
 public:
  // ---- Template fields ----
  std::vector<OfferCellView*> _prizeViews;
  std::vector<OfferCellBagView*> _bagPrizeViews;
  std::vector<ui::Text*> _separators;

  // The first view not shown yet, shown; null once all are. T is a
  // component; null entries are skipped.
  template <typename T>
  static T* GetNext(const std::vector<T*>& views) {
    for (T* view : views) {
      if (!view || view->GetGameObject().ActiveSelf()) continue;
      view->GetGameObject().SetActive(true);
      return view;
    }
    return nullptr;
  }

  void Customization(const OfferCustomization& assets) override;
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

 protected:
  void Awake() override;
  // The next prize cell, or null (logged).
  OfferCellView* NextPrize();
  // Where a card's picture sits and its scale.
  virtual engine::Vector2 CardPivot() const { return kCentredPicturePivot; }
  virtual float CardScale() const { return kCentredPictureScale; }
};

class BagOfferContentsView final : public CustomOfferContentsView {
 protected:
  engine::Vector2 CardPivot() const override { return kBagCardPivot; }
  float CardScale() const override { return kBagCardScale; }
};

class SkinOfferContentsView final : public CustomOfferContentsView {
 public:
  // ---- Template fields ----
  engine::Weak<OfferCellSkinView> _skinView;

  bool IsTitleLateral() const override { return true; }
  void AddSkinReward(const std::string& itemId, const std::string& skinId, const std::string& name,
                     assets::IItemAssetsFactory& itemAssetsFactory) override;
};

class StringOfferContentsView final : public CustomOfferContentsView {
 public:
  // ---- Template fields ----
  engine::Weak<OfferCellStringView> _stringView;

  bool IsTitleLateral() const override { return true; }
  void AddConsumableReward(RacketSource getRacket, const std::string& itemId, const std::string& name,
                           assets::SpritePromisePtr picture, int32_t amount) override;

 protected:
  void OnDestroy() override;

 private:
  int32_t _amount = 0;
  assets::UnregisterAssetPromise _unregisterRacket;
};

}  // namespace shop
