#pragma once

// IOfferScreens is what the offer sections, the offer popup and its
// presenters build through the screen factory, which sits above the shop:
// the offer layouts (a full-width shop row, the left and right half of a
// double row, the popup's body), the string's information popup and the
// outfit preview. Each call builds a new screen, unpresented, or null when
// it cannot; the caller owns it. The screen factory implements it; tests
// build the real layouts through one of their own. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "metagame/models/offer.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/shop/offer_view_controller.h"

namespace shop {

class IOfferScreens {
 public:
  virtual ~IOfferScreens() = default;
  // REQUIRES for the four layouts: `offer` outlives the layout.
  virtual std::shared_ptr<OfferViewController> CreateOfferStoreLayoutViewController(const metagame::IOffer& offer) = 0;
  virtual std::shared_ptr<OfferViewController> CreateOfferStoreDoubleLayoutLeftViewController(
      const metagame::IOffer& offer) = 0;
  virtual std::shared_ptr<OfferViewController> CreateOfferStoreDoubleLayoutRightViewController(
      const metagame::IOffer& offer) = 0;
  virtual std::shared_ptr<OfferViewController> CreateOfferInfoLayoutViewController(const metagame::IOffer& offer) = 0;
  // The string's information popup; it dismisses and destroys itself.
  virtual framework::ViewControllerPtr CreateConsumableSimpleInfoViewController(const std::string& stringId) = 0;
  // The outfit in preview form; `exit` runs when the player leaves it.
  virtual framework::ViewControllerPtr CreateSkinPreviewViewController(const std::string& skinId, bool canBuy,
                                                                       std::function<void()> exit) = 0;
};

}  // namespace shop
