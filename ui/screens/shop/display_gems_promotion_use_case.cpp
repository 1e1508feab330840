/*
 * Builds a gems popup, fills it and hooks up its close action before presenting it, so it is
 * complete when it appears.
 */
#include "ui/screens/shop/display_gems_promotion_use_case.h"

#include <memory>

namespace shop {

void DisplayGemsPromotionUseCase::Display(framework::IViewController& presenter, int32_t gemsNecessity,
                                          const std::string& location) {
  const std::shared_ptr<main_hub::IGemsPromotionViewController> popup =
      _vcFactory.CreateGemsPromotionViewController(_walletVc);
  if (!popup) return;
  popup->SetupView(gemsNecessity, location);
  // Capturing the shared pointer in the popup's own callback could make the popup keep itself
  // alive.
  const std::weak_ptr<main_hub::IGemsPromotionViewController> weak = popup;
  popup->SetupCallbacks(
      [weak] {
        const std::shared_ptr<main_hub::IGemsPromotionViewController> shown = weak.lock();
        if (!shown) return;
        // Still presented unless something dismissed it first (the presenter going away).
        const auto* controller = dynamic_cast<const framework::ViewController*>(shown.get());
        // A popup that is not a ViewController cannot be asked whether it is presented, so it is
        // simply dismissed.
        if (!controller || controller->Presented()) shown->DismissViewController();
        shown->Destroy();
      },
      nullptr);
  presenter.PresentViewController(popup);
}

}  // namespace shop
