#pragma once

// What the progression screens ask of the screen factory for the screens
// they open that other libraries build (the profile hub, the bag popup of a
// ranking reward, the events tab's tournament screens, the bag opening,
// the quests' reroll confirmation)
// and the screens of the league's own sequences that the factory builds
// with its services (the divisions ladder and popup, last week's
// standings). The factory binds the main hub and its wallet. A builder
// that cannot build its screen answers null and the caller opens nothing.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/models/league_info_holder.h"
#include "metagame/models/league_ranking.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/progression/event_teaser_view_controller.h"
#include "ui/screens/progression/quest_reroll_popup_view_controller.h"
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

// Last week's final standings of the player's old league.
class ILeagueLastWeekPopupViewController : public virtual framework::IViewController {
 public:
  // The header of the old league (`league_name` as shown) and its standings,
  // with the bags of `old_league_type`'s rewards.
  virtual void Setup(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                     std::optional<engine::Sprite> strips_sprite, engine::Color league_color,
                     const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries, int32_t promotion,
                     int32_t demotion, const std::string& old_league_type) = 0;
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
  virtual std::shared_ptr<ILeagueLastWeekPopupViewController> CreateLeagueLastWeekRankingPopupViewController() = 0;
  // The bag opening screen over the main hub.
  virtual std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() = 0;
  // The quests' reroll confirmation ("QuestRerollPopupView"), not set up.
  virtual std::shared_ptr<IQuestRerollPopupViewController> CreateQuestsRerollPopupViewController() = 0;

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
