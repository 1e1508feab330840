#pragma once

// ShopOfferSections puts the shop's time-limited offers on the page, one
// section (ShopOffersViewController) per call: only the offers that can
// still be bought, in their order, none leaving the page without a section
// and without loading any art. The section goes on the page, at its end,
// under a countdown title once the root (first) offer's art has arrived:
// the root's store title upper-cased, "shop_arena_offer_timer", the art's
// colours, gradient and title picture, the countdown following the root
// offer alone. Art that arrives again updates the title in place. When any
// offer of a section expires the section leaves the page; when one sells
// out the section is rebuilt from the offers still buyable under the same
// title (or leaves when none is). A tapped offer opens its popup over the
// tab-bar root with its own purchase handler; its string and outfit
// details open the string's information and the outfit preview.
// UnregisterAssets drops every art callback (the shop calls it when it
// closes). Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/offer_assets.h"
#include "metagame/models/asset.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shop/offer_purchase_handler.h"
#include "ui/screens/shop/offer_screens.h"
#include "ui/screens/shop/shop_offers_view_controller.h"
#include "ui/screens/shop/shop_tab_neighbours.h"
#include "ui/screens/shop/shop_view.h"

namespace shop {

class OfferInfoViewController;

// REQUIRES: every reference outlives the sections.
struct ShopOfferSectionsServices {
  IOfferScreens& screens;
  metagame::IMetagameLocalization& texts;
  telemetry::IAnalytics& analytics;
  // The tab-bar root: every popup of a section goes over it.
  framework::IViewController& tabBarRoot;
  // May be null.
  shared::IWalletViewController* wallet;
  // The offer's art (AssetLoader::LoadOfferAssets in the app).
  std::function<shared::CustomizationPromisePtr<assets::OfferAssets>(const metagame::Asset&)> loadOfferAssets;
  // A new purchase handler of the offer at "Shop"; null buys nothing.
  std::function<std::shared_ptr<IOfferPurchaseHandler>(ShopOfferKind, const metagame::IOffer&)> purchaseHandler;
  // The offer popup of the offer (OfferInfoViewController), unpresented; null opens nothing.
  std::function<std::shared_ptr<OfferInfoViewController>(const metagame::IOffer&)> offerPopup;
  // The shop's outfit preview without the buy option.
  std::function<void(const std::string& skinId)> showSkinPreview;
};

class ShopOfferSections final : public IShopOfferSections {
 public:
  using Section = ShopOffersViewController<metagame::IOffer>;
  static constexpr const char* Location = "Shop";

  explicit ShopOfferSections(ShopOfferSectionsServices services) : _services(std::move(services)) {}
  ~ShopOfferSections() override;

  void AddOffersSection(ShopView& page, ShopOfferKind kind,
                        const std::vector<const metagame::IOffer*>& offers) override;
  void UnregisterAssets() override;

  // The sections built so far that are still on the page or waiting for their art.
  std::vector<std::shared_ptr<Section>> Sections() const;

 private:
  struct Entry {
    ShopOfferKind kind;
    std::shared_ptr<Section> section;
    engine::Weak<ShopView> page;
    // One per cell, made once.
    std::vector<std::shared_ptr<IOfferPurchaseHandler>> handlers;
    std::vector<core::Subscription> subscriptions;
  };

  std::shared_ptr<Section> CreateOffersSection(ShopOfferKind kind, const std::vector<const metagame::IOffer*>& offers,
                                               ShopView& page);
  void SetupOffers(Entry& entry);
  void AddOrUpdateOffersSection(const std::shared_ptr<Section>& section, ShopView& page,
                                const metagame::IOffer& rootOffer, const assets::StoreCustomization& customization);
  void RemoveSection(const std::weak_ptr<Section>& section);
  void RebuildSection(const std::weak_ptr<Section>& section);
  void Retire(const std::shared_ptr<Section>& section);
  void OpenOfferConfirmation(OfferViewController& cell, const metagame::IOffer& offer,
                             const std::shared_ptr<IOfferPurchaseHandler>& handler);
  Entry* Find(const Section* section);

  // Fixed after construction.
  const ShopOfferSectionsServices _services;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state.
  std::vector<Entry> _entries;
  std::vector<Entry> _retired;
  main_hub::NullCurrencyAnimator _noWallet;
  std::vector<assets::UnregisterAssetPromise> _unregisterAssets;
};

}  // namespace shop
