#pragma once

// OfferViewController lays out one time-limited offer as a full-width shop
// row, a half of a double shop row (smallLayout) or the offer popup's body:
// it picks the contents layout, fills it in a fixed order (coins, gems, bags
// by price, items, skins), writes the texts and price, keeps the countdown,
// purchases left and sold-out mark current every frame, and applies the
// offer's art (the stand-by art at once, the downloaded art when it comes).
// It buys nothing: presses are reported through its events. When the offer
// is over it raises Expired (before SoldOut when both hold) once, on the
// first frame after Present, and stops updating; an offer over already when
// built shows so at once. An item, bag or skin that the configs or the art
// lack is logged and left out. DoubleOfferViewController is the half of a
// double row, showing strings as cards. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "core/event.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shop/offer_contents_view_factory.h"
#include "ui/screens/shop/offer_utils.h"
#include "ui/screens/shop/offer_view.h"

namespace shop {

// REQUIRES: every reference outlives the controller.
struct OfferViewServices {
  const metagame::IShopCacheReadonly& shopCache;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::ISkinConfigCollection& skinsConfig;
  const metagame::IToursConfig& toursConfig;
  const assets::ShopGemsAssetsFactory& shopGemsAssets;
  const assets::ShopCoinsAssetsFactory& shopCoinsAssets;
  const assets::BagAssetsFactory& bagAssets;
  assets::IItemAssetsFactory& itemAssets;
  OfferContentsViewFactory& contentsFactory;
  metagame::IMetagameLocalization& texts;
};

class OfferViewController : public framework::ViewControllerImplementation<OfferView> {
 public:
  // Builds the view from `viewTemplate` (throws as the base does) and sets
  // it up. REQUIRES: `offer` outlives the controller; customization != nullptr.
  OfferViewController(engine::World& world, const std::string& viewTemplate, const metagame::IOffer& offer,
                      OfferViewServices services, shared::CustomizationPromisePtr<assets::OfferAssets> customization,
                      bool smallLayout);
  ~OfferViewController() override;

  // The enter effect, the price again, then Presented.
  void Present() override;
  // Drops the art callbacks: a late download touches no discarded view.
  void Dismiss() override;
  // Raises Closed.
  void Back() override { Closed.Raise(); }

  core::Event<> Clicked;
  core::Event<> Closed;
  core::Event<> Expired;
  core::Event<> SoldOut;
  core::Event<> Presented;
  core::Event<const std::string&> OpenedStringDetails;
  core::Event<const std::string&> OpenedSkinDetails;

  const metagame::IOffer& Offer() const { return _offer; }

 protected:
  struct DeferSetup {};
  // For a derived controller, which runs Setup itself so that its overrides take part.
  OfferViewController(engine::World& world, const std::string& viewTemplate, const metagame::IOffer& offer,
                      OfferViewServices services, shared::CustomizationPromisePtr<assets::OfferAssets> customization,
                      bool smallLayout, DeferSetup);
  void Setup();
  // A consumable item of the reward: the 3D racket strung with it.
  virtual void AddRacketReward(const std::string& itemId, int32_t count, const std::string& name,
                               assets::SpritePromisePtr picture, const gameplay_data::ItemConfig& config);
  // A card item of the reward.
  void AddCard(const std::string& itemId, int32_t count, const std::string& name, assets::SpritePromisePtr picture,
               const gameplay_data::ItemConfig& config);
  OfferContentsView& Contents() const { return *_contents.Get(); }

  // Fixed after construction.
  const metagame::IOffer& _offer;
  const OfferViewServices _services;
  const bool _smallLayout;

 private:
  void SetupBuyInfo();
  void SetupReward();
  void SetupInfoButton();
  void HandleUpdate();
  void HandleOfferInfoClicked();
  void HandleInfoClicked(const std::string& key);
  OfferDescriptionSources DescriptionSources() const;
  // The first string item of the reward in its map's order, or none.
  std::optional<std::string> FirstString() const;

  const shared::CustomizationPromisePtr<assets::OfferAssets> _customization;
  engine::Weak<OfferContentsView> _contents;
  std::vector<core::Subscription> _subscriptions;
  // Frame-loop state.
  assets::UnregisterAssetPromise _unregisterCustomization;
  bool _presented = false;
};

class DoubleOfferViewController final : public OfferViewController {
 public:
  using Side = DoubleOfferView::DoubleOfferSide;

  // As the base with the small layout, then SetDirection(side).
  DoubleOfferViewController(engine::World& world, const std::string& viewTemplate, const metagame::IOffer& offer,
                            OfferViewServices services,
                            shared::CustomizationPromisePtr<assets::OfferAssets> customization, Side side);

  // Anchors the background of a DoubleOfferView at the side.
  void SetDirection(Side side);

 protected:
  // A half row has no room for a racket: the string is a card.
  void AddRacketReward(const std::string& itemId, int32_t count, const std::string& name,
                       assets::SpritePromisePtr picture, const gameplay_data::ItemConfig& config) override {
    AddCard(itemId, count, name, std::move(picture), config);
  }
};

}  // namespace shop
