/*
 * Turns a template name into a live view in three steps shared by all the public operations: find
 * the builder in the bundle, instantiate it, and look for the wanted component in the result. Each
 * operation only picks the template and the view type.
 */
#include "ui/screens/shop/offer_assets_view_factory.h"

#include <exception>

#include "core/logging/logger.h"
#include "ui/framework/framework.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {

template <typename TView>
TView* OfferAssetsViewFactory::Create(const std::string& viewTemplate) {
  std::string builder;
  try {
    builder = shared::ViewBuilderOf(*_views, viewTemplate);
  } catch (const std::exception& error) {
    // A failed lookup throws; it ends here as a warning and null, so callers need to handle only
    // null.
    core::Logger::LogWarning("Offer view {Template} not built: {Error}", viewTemplate, std::string(error.what()));
    return nullptr;
  }
  // An unknown builder leaves the root null and so ends in the same warning as a template without
  // the view.
  engine::GameObject* root = _world.HasTemplate(builder) ? _world.Instantiate(builder) : nullptr;
  TView* view = root ? root->GetComponentInChildren<TView>(true) : nullptr;
  if (!view) {
    if (root) _world.Destroy(root);
    core::Logger::LogWarning("Offer view {Template} builds no view of its kind", viewTemplate);
    return nullptr;
  }
  // The root is moved rather than the view, which may sit on a child object.
  framework::MoveToRootScene(*root);
  return view;
}

OfferInfoView* OfferAssetsViewFactory::CreateOfferInfoView() { return Create<OfferInfoView>(kOfferInfoViewTemplate); }

OfferButtonView* OfferAssetsViewFactory::CreateOfferButtonView() {
  return Create<OfferButtonView>(kOfferButtonViewTemplate);
}

OfferView* OfferAssetsViewFactory::CreateOfferInfoLayoutView() {
  return Create<OfferView>(kOfferInfoLayoutViewTemplate);
}

OfferView* OfferAssetsViewFactory::CreateOfferStoreLayoutView() {
  return Create<OfferView>(kOfferStoreLayoutViewTemplate);
}

OfferView* OfferAssetsViewFactory::CreateOfferStoreLayoutDoubleView() {
  return Create<OfferView>(kOfferStoreLayoutDoubleViewTemplate);
}

}  // namespace shop
