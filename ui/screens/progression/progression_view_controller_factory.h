#pragma once

// What the progression screens ask of the screen factory for the screens
// they open that other libraries build (the profile hub, the bag popup of a
// ranking reward) and the screens of the league's own sequences that the
// factory builds with its services (the divisions ladder and popup). The factory
// binds the main hub and its wallet. A builder that cannot build its screen
// answers null and the caller opens nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/models/league_info_holder.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/shared/profile_hub.h"
#include "ui/screens/shared/shop_bags_info.h"

namespace progression {

// The divisions ladder as the league ranking tab opens it.
class ILeagueDivisionsViewController : public virtual framework::IViewController {
 public:
  // The back control's and the back key's action.
  virtual void Setup(std::function<void()> back_action) = 0;
  virtual void Setup(const std::vector<metagame::LeagueInfoHolder>& league_infos, const std::string& league_type) = 0;
};

// The divisions popup that ends the week's end: the outcome of the move
// from the old league to the new one over the ladder.
class ILeagueDivisionsPopupViewController : public virtual framework::IViewController {
 public:
  virtual void SetupChangeLeague(const std::vector<metagame::LeagueInfoHolder>& league_infos,
                                 const std::string& old_league_type, const std::string& new_league_type) = 0;
  // The avatar's move and the outcome's entrance.
  virtual void Animate() = 0;
  // The exit control's and the back key's action.
  virtual void SetupCallback(std::function<void()> exit_action) = 0;
};

class IProgressionViewControllerFactory {
 public:
  virtual ~IProgressionViewControllerFactory() = default;
  // The profile popup hub of `player_id` over the main hub, on tab `tab`.
  virtual std::shared_ptr<social::IProfileHub> CreateProfilePopupHubViewController(const std::string& player_id,
                                                                                   int32_t tab) = 0;
  // The bag content popup of a ranking reward, with the main hub's wallet.
  virtual std::shared_ptr<shared::IBagRankingContentViewController> CreateRankingBagPopupController(
      const shared::ShopBagsInfo& info) = 0;
  virtual std::shared_ptr<ILeagueDivisionsViewController> CreateLeagueDivisionsViewController() = 0;
  virtual std::shared_ptr<ILeagueDivisionsPopupViewController> CreateLeagueDivisionsPopupViewController() = 0;
};

}  // namespace progression
