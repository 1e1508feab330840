#pragma once

// TournamentEndMatchViewController is the end-of-match screen after a tournament match: the shared screen with the
// tournament's header (its logo from the tournament's customization, the counter of the bracket's matches, hidden when
// the customization says so), the tournament's results without trophies, and a comparison that shows the tournament's
// level-cap badge and no trophies. The header follows the customization until the screen is dismissed or destroyed.
// A tournament without a bracket is logged and shows no counter. Frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "metagame/models/player_tournament.h"
#include "ui/screens/match_flow/end_match_view.h"
#include "ui/screens/match_flow/end_match_view_controller.h"

namespace tournaments {

class TournamentEndMatchViewController final : public match_flow::EndMatchViewControllerBase<match_flow::EndMatchView> {
 public:
  using CustomizationPromise = assets::AssetPromisePtr<std::shared_ptr<const assets::TournamentAssets>>;

  // Builds the view (throws as the base does) with the banner of `bannerTemplate` in place of the view's own header
  // (a template that builds no banner is logged and the view's header kept); `customization` may be null (the view
  // keeps its own art). REQUIRES: `tournament` is not null.
  TournamentEndMatchViewController(engine::World& world, const std::string& viewTemplate,
                                   const std::string& bannerTemplate, match_flow::EndMatchDependencies dependencies,
                                   std::shared_ptr<const metagame::PlayerTournament> tournament,
                                   CustomizationPromise customization);
  ~TournamentEndMatchViewController() override;

  void Dismiss() override;
  std::vector<std::string> AnimationCoreTracks() const override;
  bool HasTournamentCap() const override { return true; }
  bool ShowTrophies() const override { return false; }
  using EndMatchViewControllerBase::SetupResults;
  void SetupResults(const Result& myResult, const Result& opponentResult,
                    const std::optional<engine::Sprite>& bagSprite, const std::optional<std::string>& bagName) override;

 private:
  void ReplaceHeader(match_flow::EndMatchView& view, const std::string& bannerTemplate);
  void Detach();

  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

}  // namespace tournaments
