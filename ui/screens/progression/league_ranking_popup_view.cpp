/*
 * Shows a loading placeholder from Awake until the standings are set, then fills the header and
 * hands rewards and entries to the list. The picture callback has to be set before the standings,
 * because the list asks for the pinned row's picture while taking them.
 */
#include "ui/screens/progression/league_ranking_popup_view.h"

#include <utility>

#include "ui/screens/progression/league_ranking_view.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

void LeagueRankingPopupView::Awake() {
  shared::BindPress(exitButton.Get(), this, &LeagueRankingPopupView::ExitClicked);
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Show();
}

void LeagueRankingPopupView::SetRankingInfo(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                                            std::optional<engine::Sprite> strips_sprite, engine::Color league_color,
                                            const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                            int32_t promotion, int32_t demotion,
                                            std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                            const assets::BagAssetsFactory* factory) {
  ShowLeagueHeader(_leagueName.Get(), _leagueImage.Get(), _leagueStripsImage.Get(), _background.Get(), league_name,
                   std::move(league_sprite), std::move(strips_sprite), league_color);
  if (LeagueRankingScrollView* list = _ranking.Get()) {
    // Rewards go first: taking the standings sets up the pinned row at once, which reads them, so
    // the other order would give it the bag of the previous rewards or none.
    list->SetLeagueRewardInfo(std::move(rewards_info), factory);
    list->SetRankingInfo(entries, promotion, demotion);
  }
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
}

void LeagueRankingPopupView::SetupPictureCallback(PictureCallback callback) {
  if (LeagueRankingScrollView* list = _ranking.Get()) list->SetPictureCallback(std::move(callback));
}

void LeagueRankingPopupView::ExitClicked() {
  // Until SetupCallback has run, a press on the exit control does nothing.
  if (_exitAction) _exitAction();
}

}  // namespace progression
