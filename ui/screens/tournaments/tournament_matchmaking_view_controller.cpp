/*
 * Adds a tournament banner to the shared matchmaking screen and keeps it in step with the art
 * promise. The constructor builds the banner, subscribes it to the art and gives it the bracket's
 * match; Present, MatchFound and Dismiss then run the base's step together with a banner effect.
 * The banner is held weakly and checked on each of these paths, so the screen also runs without
 * one.
 */
#include "ui/screens/tournaments/tournament_matchmaking_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"

namespace tournaments {

TournamentMatchmakingViewController::TournamentMatchmakingViewController(
    engine::World& world, const std::string& viewTemplate, const std::string& bannerTemplate,
    std::unique_ptr<match_flow::IMatchmakingHandler> matchmakingHandler, Dependencies dependencies,
    Action restartAction, shared::IWalletViewController* walletVc,
    std::shared_ptr<const metagame::PlayerTournament> tournament, CustomizationPromise customization)
    : MatchmakingViewController(world, viewTemplate, std::move(matchmakingHandler), std::move(dependencies),
                                std::move(restartAction), walletVc),
      _tournament(std::move(tournament)) {
  match_flow::MatchmakingView* view = TView();
  // Without a view there is nothing to hang a banner on; _matchView and the subscription stay
  // empty, and the later steps come down to the base's.
  if (!view) return;
  view->HideTrophies();
  match_flow::TournamentMatchView* banner =
      world.HasTemplate(bannerTemplate)
          ? world.Instantiate<match_flow::TournamentMatchView>(bannerTemplate, &view->GetGameObject())
          : nullptr;
  if (!banner) {
    core::Logger::LogError("The tournament matchmaking banner {template} builds no banner", bannerTemplate);
    return;
  }
  // Must be set before the subscription below, whose lambda copies this weak reference; copied
  // earlier it would be empty and no art would reach the banner.
  _matchView = banner;
  if (customization) {
    using Look = std::shared_ptr<const assets::TournamentAssets>;
    // Held weakly: a late download must not reach a destroyed banner.
    _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(
        customization, [weak = _matchView](const Look& look) {
          match_flow::TournamentMatchView* shown = weak.Get();
          if (shown && look) shown->SetCustomization(*look);
        });
  }
  try {
    // A std::logic_error from here is logged and goes no further, so the screen is still built and
    // the banner keeps its art.
    banner->SetMatch(_tournament->LastBracket().Match());
  } catch (const std::logic_error& error) {
    core::Logger::LogError("Tournament matchmaking without a bracket: {error}", std::string(error.what()));
  }
}

// Covers a screen destroyed without being dismissed; after Dismiss there is nothing left to
// unregister.
TournamentMatchmakingViewController::~TournamentMatchmakingViewController() { Detach(); }

void TournamentMatchmakingViewController::Detach() {
  // The field is emptied before the call, so Dismiss followed by the destructor unregisters once.
  if (assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

void TournamentMatchmakingViewController::Present() {
  MatchmakingViewController::Present();
  match_flow::MatchmakingView* view = TView();
  match_flow::TournamentMatchView* banner = _matchView.Get();
  if (!view || !banner) return;
  // The constructor made the banner a child of the view itself; without a background it stays
  // there and still plays its enter effect.
  if (ui::RectTransform* background = view->BackgroundTransform()) {
    banner->GetGameObject().GetTransform().SetParent(&background->GetTransform(), false);
  }
  if (TournamentMatchView* effects = TournamentBanner()) effects->TransitionEnter(0.0, [] {});
}

void TournamentMatchmakingViewController::Dismiss() {
  MatchmakingViewController::Dismiss();
  if (TournamentMatchView* effects = TournamentBanner()) effects->TransitionExit(0.0, [] {});
  Detach();
}

void TournamentMatchmakingViewController::MatchFound(
    const gameplay_data::MatchmakingData& matchmakingData, const match_flow::IMatchmakingHandler::ClientPtr& client,
    const match_flow::IMatchmakingHandler::RemoteConfigPtr& gameplayRemoteConfig) {
  // Only the fade depends on the banner; the base gets the match either way.
  if (TournamentMatchView* effects = TournamentBanner()) effects->TransitionFade();
  MatchmakingViewController::MatchFound(matchmakingData, client, gameplayRemoteConfig);
}

TournamentMatchView* TournamentMatchmakingViewController::TournamentBanner() const {
  // Looked up on each use instead of being stored, so a banner destroyed in the meantime gives
  // null here and its effects are skipped.
  return dynamic_cast<TournamentMatchView*>(_matchView.Get());
}

}  // namespace tournaments
