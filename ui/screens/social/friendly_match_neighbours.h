#pragma once

// What the friendly-match popup needs of the screens and the hub that later libraries build, as narrow interfaces:
// IFriendlyMatchMainHub, the main hub as the popup reads it (its wallet, its request to open the popup, the arena
// load behind it), and IFriendlyMatchScreens, the screen factory's part that builds the friendly matchmaking screen,
// a new main hub and the download popup. Recording fakes live in testing/social. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "gameplay_data/match_data.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/social/friends_matchmaking_view_controller.h"

namespace social {

class IFriendlyMatchMainHub {
 public:
  virtual ~IFriendlyMatchMainHub() = default;
  // The hub's wallet bar; null without one.
  virtual shared::IWalletViewController* Wallet() const = 0;
  // Opens the popup for the first held request after `delaySeconds` (at once for 0 or less); nothing while the
  // popup is open, no request is held or the tour selection shows.
  virtual void FriendlyMatchPopupSetupRequest(float delaySeconds) = 0;
  // Loads the tour's arena behind the hub (its bundles are there): `loaded` once it is ready or when there is
  // nothing to load, `cancelled` when the player cancels a download or the tour is unknown. Either may be empty.
  virtual void LoadTourArena(const std::string& tourId, std::function<void()> loaded,
                             std::function<void()> cancelled) = 0;
};

class IFriendlyMatchScreens : public main_hub::IMainHubViewControllerFactory {
 public:
  // A new friendly matchmaking screen over "MatchmakingView", unpresented. `wallet` may be null.
  virtual std::shared_ptr<FriendsMatchmakingViewController> CreateFriendsMatchmakingViewController(
      shared::IWalletViewController* wallet, const gameplay_data::FriendMatchConfiguration& configuration) = 0;
  // A new main hub, unpresented.
  virtual std::shared_ptr<framework::ViewController> CreateMainHubViewController() = 0;
};

}  // namespace social
