#include "ui/screens/progression/league_ranking_view.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

void LeagueRankingView::Awake() {
  shared::BindPress(viewDivisionsButton.Get(), this, &LeagueRankingView::OnViewDivisionsClick);
  shared::BindPress(backgroundButton.Get(), this, &LeagueRankingView::BackgroundClicked);
}

void LeagueRankingView::Setup(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                              std::optional<engine::Sprite> strips_sprite, engine::Color background_color) {
  if (ui::Text* label = _leagueLabel.Get()) label->SetText(league_name);
  if (ui::Image* image = _leagueImage.Get()) image->SetSprite(std::move(league_sprite));
  if (ui::Image* image = _leagueStripsImage.Get()) image->SetSprite(std::move(strips_sprite));
  if (ui::Image* image = _leagueBackground.Get()) image->SetColor(background_color);
}

void LeagueRankingView::SetRankingInfo(const metagame::LeagueRanking& ranking,
                                       std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                       const assets::BagAssetsFactory* factory) {
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
  LeagueRankingScrollView* list = _ranking.Get();
  if (!list) return;
  list->SetBagClickedCallback(_rankingBagClicked);
  list->SetLeagueRewardInfo(std::move(rewards_info), factory);
  list->SetRankingInfo(ranking.Entries, ranking.Promotion, ranking.Demotion);
}

void LeagueRankingView::SetRemainingTime(const std::string& text) {
  if (ui::Text* label = _timeLabel.Get()) label->SetText(text);
}

void LeagueRankingView::SetupCellClickedCallback(LeagueRankingScrollView::CellClicked callback) {
  if (LeagueRankingScrollView* list = _ranking.Get()) list->SetupCellClickedCallback(std::move(callback));
}

void LeagueRankingView::SetPictureCallback(PictureCallback callback) {
  if (LeagueRankingScrollView* list = _ranking.Get()) list->SetPictureCallback(std::move(callback));
}

void LeagueRankingView::OnViewDivisionsClick() {
  if (_viewDivisionsCallback) _viewDivisionsCallback();
}

void LeagueRankingView::BackgroundClicked() {
  if (_backgroundClicked) _backgroundClicked();
}

}  // namespace progression
