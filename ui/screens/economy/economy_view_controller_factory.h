#pragma once

// What the economy popups build of the screen factory: the popups they open
// over themselves. The screen factory implements it; a recording one lives
// in testing/main_hub. Frame-loop only.

#include <memory>

#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

class IEconomyViewControllerFactory {
 public:
  virtual ~IEconomyViewControllerFactory() = default;
  // A new gems promotion popup over `wallet` (may be null), unpresented; null when it cannot be built.
  virtual std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) = 0;
};

}  // namespace economy
