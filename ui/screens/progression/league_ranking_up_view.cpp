/*
 * Puts a league's header on the popup through ShowLeagueHeader, hands the standings to the list
 * and runs the list's swap as a routine. SetRankingInfo goes before StartSwapAnimation, because it
 * gives the list the entries and the two places that the swap plays between.
 */
#include "ui/screens/progression/league_ranking_up_view.h"

#include <utility>

#include "ui/screens/progression/league_ranking_view.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

// The press looks up _exitAction only when it happens, so SetupCallback may come before or after
// this binding.
void LeagueRankingUpView::Awake() { shared::BindPress(exitButton.Get(), this, &LeagueRankingUpView::ExitClicked); }

void LeagueRankingUpView::SetRankingInfo(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                                         std::optional<engine::Sprite> strips_sprite, engine::Color background_color,
                                         const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                         int32_t promotion, int32_t demotion, int32_t previous_place, int32_t new_place,
                                         std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                         const assets::BagAssetsFactory* factory) {
  ShowLeagueHeader(_leagueName.Get(), _leagueImage.Get(), _leagueStripsImage.Get(), _background.Get(), league_name,
                   std::move(league_sprite), std::move(strips_sprite), background_color);
  if (LeagueRankingUpScrollView* list = _ranking.Get()) {
    // Rewards and factory go in first, so the list already has them when the entries arrive.
    list->SetLeagueRewardInfo(std::move(rewards_info), factory);
    list->SetRankingInfo(entries, promotion, demotion, previous_place, new_place);
  }
}

void LeagueRankingUpView::StartSwapAnimation() {
  // The list makes the routine and this view runs it; the returned handle is dropped, so nothing
  // here can stop the swap later.
  if (LeagueRankingUpScrollView* list = _ranking.Get()) (void)StartRoutine(list->StartSwapAnimation());
}

void LeagueRankingUpView::ExitClicked() {
  if (_exitAction) _exitAction();
}

}  // namespace progression
