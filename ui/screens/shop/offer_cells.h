#pragma once

// The cells an offer's contents are drawn with:
// - OfferCellView is a prize cell showing one of four sub-views: gems, coins,
//   a bag, or an item card ("x" before the grouped amount), with the item's
//   picture loading through a wrapper (progress in its loader) and an info
//   button that raises InfoClick with the item id. Its sub-views are hidden
//   when it wakes.
// - OfferCellBagView is a bag cell: picture, "bag_with_tour_description",
//   the amount ("{0}x") in a frame shown on demand.
// - OfferCellSkinView stages the outfit's character once the cell has
//   started and is set up (a later Setup asks again), through the item
//   art's offer character (the stand-by one at once, the
//   downloaded one when it arrives, a loader while it downloads).
// - OfferCellStringView holds a strings item's 3D racket and its amount (the
//   "x" after the number).
// Customization recolours what the offer's art names. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/offer_assets.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "core/event.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/shop/shop_character_builder.h"

namespace shop {

using OfferCustomization = std::shared_ptr<const assets::OfferAssets>;

class OfferCellView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _hardView;
  engine::Weak<ui::Image> _hardImage;
  engine::Weak<ui::Text> _hardAmount;
  engine::Weak<engine::GameObject> _softView;
  engine::Weak<ui::Image> _softImage;
  engine::Weak<ui::Text> _softAmount;
  engine::Weak<engine::GameObject> _bagView;
  engine::Weak<ui::Image> _bagImage;
  engine::Weak<ui::Text> _bagName;
  engine::Weak<engine::GameObject> _bagAmountFrame;
  engine::Weak<ui::Text> _bagAmount;
  engine::Weak<ui::Text> _bagTour;
  engine::Weak<engine::GameObject> _itemView;
  engine::Weak<framework::widgets::CustomRotatedGradient> _itemBackground;
  engine::Weak<ui::Image> _itemImage;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  engine::Weak<ui::Text> _itemAmount;
  engine::Weak<ui::Text> _itemName;
  engine::Weak<engine::GameObject> _itemInfoButton;
  engine::Weak<ui::Image> _itemInfoImage;

  core::Event<> Click;
  core::Event<const std::string&> InfoClick;

  void SetupHard(std::optional<engine::Sprite> picture, int32_t amount);
  void SetupSoft(std::optional<engine::Sprite> picture, int32_t amount);
  void SetupBag(const std::string& name, std::optional<engine::Sprite> picture, const std::string& tourText,
                int32_t amount, bool showAmount);
  void SetupItem(const std::string& itemId, const std::string& name, engine::Vector2 pivot, float scale,
                 assets::SpritePromisePtr picture, int32_t amount, bool infoButton);
  // The same, then the background takes `gradient` when the cell has one.
  void SetupItem(const std::string& itemId, const std::string& name, engine::Vector2 pivot, float scale,
                 assets::SpritePromisePtr picture, int32_t amount, bool infoButton, const engine::Gradient& gradient);
  void Customization(const OfferCustomization& assets);
  // Bound to the template's buttons.
  void OnClick() { Click.Raise(); }
  void OnConsumableInfoClick() { InfoClick.Raise(_itemId); }

  const std::string& ItemId() const { return _itemId; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HideAll();
  assets::SpritePromiseImageWrapper& Wrapper();

  std::string _itemId;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _itemImageWrapper;
};

class OfferCellBagView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _bagImage;
  engine::Weak<engine::GameObject> _amount;
  engine::Weak<ui::Text> _amountDescription;
  engine::Weak<ui::Text> _description;

  void Setup(std::optional<engine::Sprite> picture, const std::string& name, const std::string& tourText,
             int32_t amount, bool showAmount);
  void Customization(const OfferCustomization& assets);
};

class OfferCellSkinView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ShopCharacterBuilder> _characterBuilder;
  engine::Weak<engine::GameObject> _loadingPanel;

  // REQUIRES: `itemAssetsFactory` outlives the cell.
  void Setup(const std::string& itemId, const std::string& skinId, assets::IItemAssetsFactory& itemAssetsFactory);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RequestCharacter();
  void Stage(engine::GameObject* character);

  bool _started = false;
  assets::IItemAssetsFactory* _itemAssetsFactory = nullptr;
  std::string _itemId;
  std::string _skinId;
  // The replace action while the cell lives; empty after it is destroyed.
  std::shared_ptr<std::function<void(engine::GameObject*)>> _replaceSkinCallback;
};

class OfferCellStringView : public engine::Component {
 public:
  // Why 0.7: the racket's alpha as the string cell's art was drawn for (no effect on the headless builder).
  static constexpr float kRacketAlpha = 0.7f;

  // ---- Template fields ----
  engine::Weak<framework::widgets::UIRacketBuilder> _consumable3DImage;
  engine::Weak<ui::Text> _amount;

  // The racket in the builder's second container; the amount, then "x".
  void SetupAlternate(engine::GameObject& racket, int32_t amount);
};

}  // namespace shop
