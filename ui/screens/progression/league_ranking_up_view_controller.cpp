/*
 * Gathers what the rank-up popup shows from the league cache, the leagues configuration and the
 * texts, and passes it to the view in one Setup call that ends by starting the swap. The view's
 * exit press and the back key meet in Back, which runs the action kept by Setup.
 */
#include "ui/screens/progression/league_ranking_up_view_controller.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"

namespace progression {

LeagueRankingUpViewController::LeagueRankingUpViewController(engine::World& world, const std::string& view_template,
                                                             LeagueRankingUpServices services)
    : framework::ViewControllerImplementation<LeagueRankingUpView>(world, view_template),
      _services(std::move(services)) {
  // The view goes with this popup; `this` outlives its press.
  if (LeagueRankingUpView* view = TView()) view->SetupCallback([this] { Back(); });
}

void LeagueRankingUpViewController::Setup(const metagame::LeagueRanking& ranking, int32_t new_place,
                                          int32_t previous_place, std::function<void()> exit_action) {
  // Kept before the view is checked, so Back still runs the action when there is no view to fill.
  _exitAction = std::move(exit_action);
  LeagueRankingUpView* view = TView();
  if (!view) return;
  const metagame::ILeagueCacheReadonly& league = _services.leagueCache;
  const std::string& type = league.Type();
  std::optional<metagame::LeagueRewardsInfo> rewards;
  try {
    // When the lookup throws, the optional stays empty and the rest of the popup is still filled.
    rewards.emplace(_services.leaguesConfig.GetLeagueInfo(type).RewardInfos());
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("League {Type} has no rewards in the leagues config", type);
  }
  LeagueHeader header = LeagueHeaderOf(_services.texts, _services.viewAssetsFactory, type, league.NameKey());
  // Setup takes the new place first, the view the previous one first: Setup(ranking, 4, 5) arrives
  // here as previous 5, new 4. Both are int32_t, so the compiler would not catch a mix-up.
  view->SetRankingInfo(header.name, std::move(header.sprite), std::move(header.strips), header.color, ranking.Entries,
                       ranking.Promotion, ranking.Demotion, previous_place, new_place, std::move(rewards),
                       &_services.bagAssetsFactory);
  view->StartSwapAnimation();
}

void LeagueRankingUpViewController::Present() {
  _services.bannerHandler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
}

// Undoes the replacement made in Present, so the two calls have to stay paired.
void LeagueRankingUpViewController::Dismiss() { _services.bannerHandler.RestorePreviousNotificationClickBehaviour(); }

void LeagueRankingUpViewController::Back() {
  if (_exitAction) _exitAction();
}

}  // namespace progression
