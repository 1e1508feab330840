#pragma once

// What the match-history tab builds through the screen factory, bound to the
// main hub its profile hub stands on: each call makes a new controller on
// its own view template, not yet set up or presented, or answers null when
// the screen cannot be built (the tab then opens nothing). Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/shared/profile_hub.h"
#include "ui/screens/team/compare_player_view_controller.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace shared {
class IWalletViewController;
}

namespace social {

class IMatchLogViewControllerFactory {
 public:
  virtual ~IMatchLogViewControllerFactory() = default;
  // The profile hub of `playerId` opened on tab `initialTab`, over the main hub.
  virtual std::shared_ptr<IProfileHub> CreateProfilePopupHubViewController(const std::string& playerId,
                                                                           int32_t initialTab) = 0;
  // The deck comparison ("MatchLogCompareView").
  virtual std::shared_ptr<team::ComparePlayerViewController> CreateMatchLogComparePlayerViewController() = 0;
  // The information-only card popups without a wallet: a card's ("UpgradeCardView") and a character's
  // ("UpgradeCharacterView").
  virtual std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController() = 0;
  virtual std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController() = 0;
  // The string popup ("ShopBuyConsumableView") and the rookie string's ("ShopBuyRookieConsumableView") over
  // `wallet` (may be null; REQUIRES: one given outlives the popup).
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) = 0;
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) = 0;
  // The gems promotion popup ("GemsPromotionView") without a wallet.
  virtual std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionNoWalletViewController() = 0;
};

}  // namespace social
