#include "ui/screens/progression/league_ranking_up_view.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

void LeagueRankingUpView::Awake() { shared::BindPress(exitButton.Get(), this, &LeagueRankingUpView::ExitClicked); }

void LeagueRankingUpView::SetRankingInfo(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                                         std::optional<engine::Sprite> strips_sprite, engine::Color background_color,
                                         const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                         int32_t promotion, int32_t demotion, int32_t previous_place, int32_t new_place,
                                         std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                         const assets::BagAssetsFactory* factory) {
  if (ui::Text* label = _leagueName.Get()) label->SetText(league_name);
  if (ui::Image* image = _leagueImage.Get()) image->SetSprite(std::move(league_sprite));
  if (ui::Image* image = _leagueStripsImage.Get()) image->SetSprite(std::move(strips_sprite));
  if (ui::Image* image = _background.Get()) image->SetColor(background_color);
  if (LeagueRankingUpScrollView* list = _ranking.Get()) {
    list->SetLeagueRewardInfo(std::move(rewards_info), factory);
    list->SetRankingInfo(entries, promotion, demotion, previous_place, new_place);
  }
}

void LeagueRankingUpView::StartSwapAnimation() {
  if (LeagueRankingUpScrollView* list = _ranking.Get()) (void)StartRoutine(list->StartSwapAnimation());
}

void LeagueRankingUpView::ExitClicked() {
  if (_exitAction) _exitAction();
}

}  // namespace progression
