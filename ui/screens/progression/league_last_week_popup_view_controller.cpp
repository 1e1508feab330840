/*
 * Fills a league ranking popup with the entries, promotion and demotion values it is given, plus
 * rewards looked up by league type. The view calls back for two things: pictures, requested
 * through a canceler that Dismiss cancels, and leaving, which goes through Back to the exit
 * action.
 */
#include "ui/screens/progression/league_last_week_popup_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

LeagueLastWeekPopupViewController::LeagueLastWeekPopupViewController(
    engine::World& world, const std::string& view_template, const assets::BagAssetsFactory& bag_assets_factory,
    const metagame::ILeaguesConfig& leagues_config, std::shared_ptr<metagame::IPictureClient> picture_client)
    : framework::ViewControllerImplementation<LeagueRankingPopupView>(world, view_template),
      _bagAssetsFactory(bag_assets_factory),
      _leaguesConfig(leagues_config),
      _pictureClient(std::move(picture_client)) {
  // The view goes with this screen; `this` outlives its uses.
  if (LeagueRankingPopupView* view = TView()) {
    // Both callbacks are wired before Setup can run, so a picture asked for while the view is
    // being filled already has a handler.
    view->SetupPictureCallback(
        [this](const std::string& url, PictureAction on_picture) { PictureCallback(url, std::move(on_picture)); });
    view->SetupCallback([this] { Back(); });
  }
}

void LeagueLastWeekPopupViewController::Setup(const std::string& league_name,
                                              std::optional<engine::Sprite> league_sprite,
                                              std::optional<engine::Sprite> strips_sprite, engine::Color league_color,
                                              const std::vector<std::shared_ptr<metagame::LeaguePlayerEntry>>& entries,
                                              int32_t promotion, int32_t demotion, const std::string& old_league_type) {
  LeagueRankingPopupView* view = TView();
  if (!view) return;
  // Stays empty when the lookup throws std::out_of_range, and the popup is still filled, just
  // without rewards. Other exceptions leave Setup before the view is touched.
  std::optional<metagame::LeagueRewardsInfo> rewards;
  try {
    rewards.emplace(_leaguesConfig.GetLeagueInfo(old_league_type).RewardInfos());
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("League {Type} has no rewards in the leagues config", old_league_type);
  }
  view->SetRankingInfo(league_name, std::move(league_sprite), std::move(strips_sprite), league_color, entries,
                       promotion, demotion, std::move(rewards), &_bagAssetsFactory);
}

void LeagueLastWeekPopupViewController::SetupCallback(std::function<void()> exit_action) {
  // Replaces any earlier action. Back reads it at the time of the call, so it can be set after the
  // view's callback was wired; while it is empty, Back does nothing.
  _exitAction = std::move(exit_action);
}

void LeagueLastWeekPopupViewController::PictureCallback(const std::string& url, PictureAction on_picture) {
  LeagueRankingPopupView* view = TView();
  RequestPicture(_pictureClient, _requestCanceler, url, view ? &view->GetGameObject() : nullptr, std::move(on_picture));
}

void LeagueLastWeekPopupViewController::Dismiss() {
  // Cancel first, then replace: the old canceler is the handle to the pending requests. The new
  // one lets pictures requested after a dismissal start with a canceler that has not been used.
  _requestCanceler.CancelRequests();
  _requestCanceler = core::RequestCanceler();
}

void LeagueLastWeekPopupViewController::Back() {
  if (_exitAction) _exitAction();
}

}  // namespace progression
