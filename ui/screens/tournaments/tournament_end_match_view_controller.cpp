/*
 * Adapts the shared end-of-match screen to a tournament: it swaps in a tournament banner, applies
 * the tournament's look once that is available and sends the results to the tournament layout. The
 * constructor replaces the header before it asks for the look or sets the match, so that both find
 * the banner in place. The function that undoes the look's registration is kept until Detach runs
 * it, on dismissal or destruction.
 */
#include "ui/screens/tournaments/tournament_end_match_view_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/weak.h"

namespace tournaments {
namespace {

// The base's track that moves the trophies, which a tournament match does not change.
constexpr const char* kTrophiesTrack = "PlayerTrophiesAnimation";

}  // namespace

TournamentEndMatchViewController::TournamentEndMatchViewController(
    engine::World& world, const std::string& viewTemplate, const std::string& bannerTemplate,
    match_flow::EndMatchDependencies dependencies, std::shared_ptr<const metagame::PlayerTournament> tournament,
    CustomizationPromise customization)
    : EndMatchViewControllerBase(world, viewTemplate, std::move(dependencies)), _tournament(std::move(tournament)) {
  match_flow::EndMatchView* view = TView();
  if (!view) return;
  ReplaceHeader(*view, bannerTemplate);
  if (customization) {
    using Look = std::shared_ptr<const assets::TournamentAssets>;
    // Held weakly: a late download must not reach a destroyed view.
    _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(
        customization, [weak = engine::Weak<match_flow::EndMatchView>(view)](const Look& look) {
          // The view may be gone or the look null when the callback runs; either way the art stays
          // as it is.
          match_flow::EndMatchView* shown = weak.Get();
          if (shown && look) shown->SetCustomization(*look);
        });
  }
  try {
    view->SetMatch(_tournament->LastBracket().Match());
  } catch (const std::logic_error& error) {
    core::Logger::LogError("Tournament end of match without a bracket: {error}", std::string(error.what()));
  }
}

TournamentEndMatchViewController::~TournamentEndMatchViewController() { Detach(); }

void TournamentEndMatchViewController::ReplaceHeader(match_flow::EndMatchView& view,
                                                     const std::string& bannerTemplate) {
  engine::World& world = view.GetWorld();
  match_flow::TournamentMatchView* standIn = view._tournamentMatchView.Get();
  // The banner takes the old header's parent and so its place in the hierarchy; without an old
  // header it hangs from the view's root.
  engine::GameObject* place = standIn ? standIn->GetGameObject().Parent() : &view.GetGameObject();
  match_flow::TournamentMatchView* banner =
      world.HasTemplate(bannerTemplate) ? world.Instantiate<match_flow::TournamentMatchView>(bannerTemplate, place)
                                        : nullptr;
  // Returns before the old header is touched, so a bad template leaves the view as it was.
  if (!banner) {
    core::Logger::LogError("The tournament end-of-match banner {template} builds no banner", bannerTemplate);
    return;
  }
  // The view shows and hides the header it holds: from now on the banner.
  banner->GetGameObject().SetActive(standIn && standIn->GetGameObject().ActiveSelf());
  // Comes after the active state was copied: hiding the old header first would make the banner
  // start hidden.
  if (standIn) {
    // Gone at the end of the frame; hidden until then.
    standIn->GetGameObject().SetActive(false);
    world.Destroy(&standIn->GetGameObject());
  }
  view._tournamentMatchView = banner;
}

void TournamentEndMatchViewController::Detach() {
  // The exchange empties the member before the call, so Dismiss followed by the destructor
  // unregisters once.
  if (assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

void TournamentEndMatchViewController::Dismiss() {
  EndMatchViewControllerBase::Dismiss();
  Detach();
}

std::vector<std::string> TournamentEndMatchViewController::AnimationCoreTracks() const {
  std::vector<std::string> tracks = EndMatchViewControllerBase::AnimationCoreTracks();
  // Matches by name, so the base may reorder its tracks; if the name is absent, nothing is
  // removed.
  std::erase(tracks, kTrophiesTrack);
  return tracks;
}

void TournamentEndMatchViewController::SetupResults(const Result& myResult, const Result& opponentResult,
                                                    const std::optional<engine::Sprite>& bagSprite,
                                                    const std::optional<std::string>& bagName) {
  if (match_flow::EndMatchView* view = TView()) {
    view->SetupTournamentMatchResultsView(myResult, opponentResult, bagSprite, bagName);
  }
}

}  // namespace tournaments
