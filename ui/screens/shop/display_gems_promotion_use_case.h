#pragma once

// DisplayGemsPromotionUseCase shows the gems-promotion popup over a
// presenter when gems are missing: the popup says how many, for which
// analytics location, and its close action dismisses it (unless it has been
// dismissed already) and destroys it. Each popup it shows is its own: the
// already-dismissed state belongs to that popup, so a second promotion over
// the same presenter closes normally. A factory that builds no popup shows
// nothing. Frame-loop only.

#include <cstdint>
#include <string>

#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace shop {

class DisplayGemsPromotionUseCase {
 public:
  // REQUIRES: `viewControllerFactory` outlives the use case and `walletVc`
  // (may be null) every popup it shows.
  DisplayGemsPromotionUseCase(IShopViewControllerFactory& viewControllerFactory,
                              shared::IWalletViewController* walletVc)
      : _vcFactory(viewControllerFactory), _walletVc(walletVc) {}

  // Presents the promotion for `gemsNecessity` gems over `presenter`.
  void Display(framework::IViewController& presenter, int32_t gemsNecessity, const std::string& location);

 private:
  // Fixed after construction.
  IShopViewControllerFactory& _vcFactory;
  shared::IWalletViewController* const _walletVc;
};

}  // namespace shop
