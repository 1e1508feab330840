#pragma once

// IGemsPromotionPresenter is the gems promotion popup as the out-of-strings popup needs it; the screen factory
// builds that popup, so the factory implements this. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

namespace shared {
class IWalletViewController;
}

namespace match_flow {

class IGemsPromotionPresenter {
 public:
  virtual ~IGemsPromotionPresenter() = default;
  // Builds the promotion for `missingGems` over `walletVc` (may be null), set up with `location`, and presents it;
  // when the player closes it, dismisses and destroys it, then runs `closed`.
  virtual void ShowGemsPromotion(shared::IWalletViewController* walletVc, int32_t missingGems,
                                 const std::string& location, std::function<void()> closed) = 0;
};

}  // namespace match_flow
