#pragma once

// OfferButtonViewController is the home screen's button of one offer: its
// home title upper-cased in the language, its countdown kept current every
// frame, the offer art's home-button look, and an icon chosen from the
// reward by the first rule that applies: the first outfit's picture; the
// first string, as a racket strung with it; the highest item (rarity, then
// the later unlock tour); the bag that takes longest to open; the gem pack
// closest to the gems; the coin pack closest to the coins; the fallback
// icon. An item or bag the configs or the art lack is logged and passed
// over. Once presented, an offer that has expired raises Expired, else one
// sold out raises SoldOut, once, and the button stops updating; so a button
// built for an offer already over reports it to a presenter that has
// subscribed. Dismissed, no picture or art reaches it any more.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/loader_view.h"
#include "assets/items/shop_assets_factory.h"
#include "core/event.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"
#include "metagame/models/tours_configs.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shop/offer_button_view.h"

namespace shop {

// REQUIRES: every reference outlives the button.
struct OfferButtonServices {
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::IBagsConfig& bagsConfig;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::IToursConfig& toursConfig;
  const assets::ShopGemsAssetsFactory& shopGemsAssets;
  const assets::ShopCoinsAssetsFactory& shopCoinsAssets;
  const assets::BagAssetsFactory& bagAssets;
  assets::IItemAssetsFactory& itemAssets;
  metagame::IMetagameLocalization& texts;
};

class OfferButtonViewController final : public framework::ViewControllerImplementation<OfferButtonView>,
                                        public main_hub::IOfferButtonViewController {
 public:
  // Builds the view from `viewTemplate` (throws as the base does) and sets
  // it up. REQUIRES: offer and customization != nullptr.
  OfferButtonViewController(engine::World& world, const std::string& viewTemplate,
                            std::shared_ptr<const metagame::IOffer> offer, OfferButtonServices services,
                            shared::CustomizationPromisePtr<assets::OfferAssets> customization);
  ~OfferButtonViewController() override;

  void Present() override;
  void Dismiss() override;

  // ---- main_hub::IOfferButtonViewController ----
  void SetupCallbacks(Action expired, Action soldOut, Action clicked) override;

  core::Event<> Clicked;
  core::Event<> Expired;
  core::Event<> SoldOut;

  const metagame::IOffer& Offer() const { return *_offer; }

 private:
  void SetupReward();
  bool SetupSkin();
  bool SetupItems();
  bool SetupBags();
  void SetupPicture(const assets::SpriteField& picture, const std::string& what);
  void SetSprite(const assets::SpriteAsset& picture);
  void HandleUpdate();
  void CancelDownload();

  // Fixed after construction.
  const std::shared_ptr<const metagame::IOffer> _offer;
  const OfferButtonServices _services;
  const shared::CustomizationPromisePtr<assets::OfferAssets> _customization;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state.
  engine::Weak<assets::ILoaderView> _loaderView;
  std::function<void(const assets::SpriteAsset&)> _onLoadedSprite;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  assets::UnregisterAssetPromise _unregisterRacket;
  core::Subscription _clicked;
  core::Subscription _updated;
  std::vector<core::Subscription> _callbacks;
  bool _presented = false;
  bool _over = false;
  std::optional<int64_t> _shownRemainingSeconds;
};

}  // namespace shop
