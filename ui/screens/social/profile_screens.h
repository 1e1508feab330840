#pragma once

// What the profile tab builds through the screen factory: each call makes a
// new controller on its own view template, not yet set up or presented, or
// answers null when the screen cannot be built (the tab then opens nothing).
// Frame-loop only.

#include <memory>

#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/social/change_player_name_view_controller.h"
#include "ui/screens/social/profile_team_stats_view_controller.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace shared {
class IWalletViewController;
}

namespace social {

// `wallet` may be null; REQUIRES: one given outlives the popup.
class IProfileScreens {
 public:
  virtual ~IProfileScreens() = default;
  // The information-only card popups without a wallet: a card's and a character's.
  virtual std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController() = 0;
  virtual std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController() = 0;
  // The string popup and the rookie string's.
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) = 0;
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) = 0;
  virtual std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) = 0;
  // "ProfileTeamStatsView".
  virtual std::shared_ptr<ProfileTeamStatsViewController> CreateProfileTeamStatsViewController() = 0;
  virtual std::shared_ptr<ChangePlayerNameViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet) = 0;
};

}  // namespace social
