/*
 * Builds and shows the league header shared by the weekly tab and the rank-up popup, and passes
 * the tab's data and actions on to its standings list. Actions take two routes: the divisions,
 * background and bag actions are kept in the view, while the cell and picture actions go straight
 * to the list. The bag action reaches the list only inside SetRankingInfo, so it has to be set
 * before that call.
 */
#include "ui/screens/progression/league_ranking_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/league_utils.h"

namespace progression {

LeagueHeader LeagueHeaderOf(metagame::IMetagameLocalization& texts, const shared::ViewAssetsFactory& assets,
                            const std::string& type, const std::string& name_key) {
  // The name is localized first and upper-cased afterwards, since the key is what the texts look
  // up; both sprites and the colour are derived from the type alone.
  return {metagame::LocalizationExtensions::ToUpperLocalized(texts, texts.GetLocalizedString(name_key, {})),
          assets.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(type)),
          assets.GetLeagueSprite(shared::LeagueUtils::GetLeagueStripsSpriteName(type)),
          shared::LeagueUtils::GetLeagueColor(type).ToColor()};
}

// Each part is optional: a null one is skipped and the others are still set. An empty sprite is
// passed on as it is, so it replaces the image's earlier one.
void ShowLeagueHeader(ui::Text* name, ui::Image* icon, ui::Image* strips, ui::Image* background,
                      const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                      std::optional<engine::Sprite> strips_sprite, engine::Color color) {
  if (name) name->SetText(league_name);
  if (icon) icon->SetSprite(std::move(league_sprite));
  if (strips) strips->SetSprite(std::move(strips_sprite));
  if (background) background->SetColor(color);
}

void LeagueRankingView::Awake() {
  shared::BindPress(viewDivisionsButton.Get(), this, &LeagueRankingView::OnViewDivisionsClick);
  shared::BindPress(backgroundButton.Get(), this, &LeagueRankingView::BackgroundClicked);
}

void LeagueRankingView::Setup(const std::string& league_name, std::optional<engine::Sprite> league_sprite,
                              std::optional<engine::Sprite> strips_sprite, engine::Color background_color) {
  ShowLeagueHeader(_leagueLabel.Get(), _leagueImage.Get(), _leagueStripsImage.Get(), _leagueBackground.Get(),
                   league_name, std::move(league_sprite), std::move(strips_sprite), background_color);
}

void LeagueRankingView::SetRankingInfo(const metagame::LeagueRanking& ranking,
                                       std::optional<metagame::LeagueRewardsInfo> rewards_info,
                                       const assets::BagAssetsFactory* factory) {
  // Hidden before the list is looked up, so the placeholder goes away even when there is no list.
  if (framework::widgets::LoadingContentView* loading = _loadingView.Get()) loading->Hide();
  LeagueRankingScrollView* list = _ranking.Get();
  if (!list) return;
  // The list gets the action stored at this moment; one set later reaches it with the next
  // standings.
  list->SetBagClickedCallback(_rankingBagClicked);
  list->SetLeagueRewardInfo(std::move(rewards_info), factory);
  list->SetRankingInfo(ranking.Entries, ranking.Promotion, ranking.Demotion);
}

void LeagueRankingView::SetRemainingTime(const std::string& text) {
  if (ui::Text* label = _timeLabel.Get()) label->SetText(text);
}

void LeagueRankingView::SetupCellClickedCallback(LeagueRankingScrollView::CellClicked callback) {
  // Nothing is kept in the view, so without a list the callback is dropped. SetPictureCallback
  // works the same way.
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
