#pragma once

// What the progression screens ask of the screen factory for the screens
// they open that other libraries build (the profile hub, the bag popup of a
// ranking reward, the events tab's tournament screens) or that come later
// (the divisions ladder). The factory binds the main hub and its wallet. A
// builder that cannot build its screen answers null and the caller opens
// nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metagame/models/league_info_holder.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/progression/event_teaser_view_controller.h"
#include "ui/screens/shared/profile_hub.h"
#include "ui/screens/shared/shop_bags_info.h"
#include "ui/screens/tournaments/event_view_controller.h"

namespace progression {

// The divisions ladder as the league ranking tab opens it.
class ILeagueDivisionsViewController : public virtual framework::IViewController {
 public:
  // The back control's and the back key's action.
  virtual void Setup(std::function<void()> back_action) = 0;
  virtual void Setup(const std::vector<metagame::LeagueInfoHolder>& league_infos, const std::string& league_type) = 0;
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

  // ---- The events tab's screens, over the view templates the factory names ----
  // The teaser ("EventTeaserView"), not set up.
  virtual std::shared_ptr<EventTeaserViewController> CreateEventTeaserViewController() = 0;
  // The screen of the signed tournament.
  virtual std::shared_ptr<tournaments::IEventViewController> CreateTournamentViewController(
      std::shared_ptr<const metagame::PlayerTournament> tournament) = 0;
  // The sign-up screen of the next tournament.
  virtual std::shared_ptr<tournaments::IEventViewController> CreateTournamentSignUpViewController(
      std::shared_ptr<const metagame::Tournament> tournament) = 0;
  // The download screen of `bundle_name`: `on_complete` runs once the
  // bundle is in, `on_exit` when the player leaves it.
  virtual std::shared_ptr<tournaments::IEventViewController> CreateTournamentLoadingViewController(
      const std::string& bundle_name, std::function<void()> on_complete, std::function<void()> on_exit) = 0;
};

}  // namespace progression
