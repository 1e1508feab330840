#pragma once

// LeagueRankingUpViewController is the popup after a match that moved the
// player up the league group: the header of the player's league and the
// list whose player row climbs from the previous place to the new one,
// started as soon as it is set up. Banner taps are silenced while it is
// presented. Its exit control and the back key run the opener's action.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "metagame/caches/league_cache.h"
#include "metagame/models/league_ranking.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/progression/league_ranking_up_view.h"
#include "ui/screens/progression/league_ranking_view.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

// REQUIRES: every reference outlives the popup.
struct LeagueRankingUpServices {
  const assets::BagAssetsFactory& bagAssetsFactory;
  main_hub::INotificationBannerHandler& bannerHandler;
  const metagame::ILeagueCacheReadonly& leagueCache;
  const metagame::ILeaguesConfig& leaguesConfig;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  metagame::IMetagameLocalization& texts;
};

class LeagueRankingUpViewController final : public framework::ViewControllerImplementation<LeagueRankingUpView>,
                                            public main_hub::ILeagueRankingUpViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  LeagueRankingUpViewController(engine::World& world, const std::string& view_template,
                                LeagueRankingUpServices services);

  // `ranking` in the pre-match order; bags none for a league the
  // configuration lacks.
  void Setup(const metagame::LeagueRanking& ranking, int32_t new_place, int32_t previous_place,
             std::function<void()> exit_action) override;
  void Present() override;
  void Dismiss() override;
  void Back() override;

 private:
  const LeagueRankingUpServices _services;
  std::function<void()> _exitAction;
};

}  // namespace progression
