#pragma once

// IOfferAssetsViewFactory builds the offer views for the screen factory:
// each operation instantiates its template, named in the view bundle
// ("OfferInfoView", "OfferButtonView", "OfferInfoLayoutView",
// "OfferStoreLayoutView", "OfferStoreLayoutDoubleView"), in the root scene
// and returns its view component, which the caller then owns. A template the
// bundle lacks, or one without that view, is logged and gives null (nothing
// is left behind). OfferAssetsViewFactory reads the given view bundle.
// Frame-loop only.

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/world.h"
#include "ui/screens/shop/offer_button_view.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/offer_view.h"

namespace shop {

class IOfferAssetsViewFactory {
 public:
  virtual ~IOfferAssetsViewFactory() = default;
  virtual OfferInfoView* CreateOfferInfoView() = 0;
  virtual OfferButtonView* CreateOfferButtonView() = 0;
  virtual OfferView* CreateOfferInfoLayoutView() = 0;
  virtual OfferView* CreateOfferStoreLayoutView() = 0;
  virtual OfferView* CreateOfferStoreLayoutDoubleView() = 0;
};

class OfferAssetsViewFactory final : public IOfferAssetsViewFactory {
 public:
  // REQUIRES: `world` outlives the factory; views != nullptr.
  OfferAssetsViewFactory(engine::World& world, assets::AssetBundleWrapperPtr views)
      : _world(world), _views(std::move(views)) {}

  OfferInfoView* CreateOfferInfoView() override;
  OfferButtonView* CreateOfferButtonView() override;
  OfferView* CreateOfferInfoLayoutView() override;
  OfferView* CreateOfferStoreLayoutView() override;
  OfferView* CreateOfferStoreLayoutDoubleView() override;

 private:
  template <typename TView>
  TView* Create(const std::string& viewTemplate);

  engine::World& _world;
  const assets::AssetBundleWrapperPtr _views;
};

}  // namespace shop
