#pragma once

// TournamentMatchmakingViewController is the matchmaking screen of a tournament match: the shared screen with the
// tournament's match banner over the search (the tournament's logo from its customization and the counter of the
// bracket's matches, hidden when the customization says so), laid under the view's background when presented, and
// no trophies. The banner follows the customization until the screen is dismissed or destroyed. A tournament without
// a bracket is logged and shows no counter. Frame-loop only.

#include <memory>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "metagame/models/player_tournament.h"
#include "platform/engine/weak.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"
#include "ui/screens/match_flow/tournament_match_view.h"
#include "ui/screens/tournaments/tournament_view.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

class TournamentMatchmakingViewController final : public match_flow::MatchmakingViewController,
                                                  public ITournamentMatchmakingViewController {
 public:
  using Action = match_flow::MatchmakingViewController::Action;
  using Dependencies = match_flow::MatchmakingViewController::Dependencies;
  using CustomizationPromise = assets::AssetPromisePtr<std::shared_ptr<const assets::TournamentAssets>>;

  // Builds the view and the banner from their templates (throws as the base does for a bad view template; a banner
  // template that builds no TournamentMatchView is logged and leaves the screen without banner). `customization` may
  // be null. REQUIRES: `tournament` is not null; as the base.
  TournamentMatchmakingViewController(engine::World& world, const std::string& viewTemplate,
                                      const std::string& bannerTemplate,
                                      std::unique_ptr<match_flow::IMatchmakingHandler> matchmakingHandler,
                                      Dependencies dependencies, Action restartAction,
                                      shared::IWalletViewController* walletVc,
                                      std::shared_ptr<const metagame::PlayerTournament> tournament,
                                      CustomizationPromise customization);
  ~TournamentMatchmakingViewController() override;

  void Setup(int32_t entryFee, const std::string& tourId, gameplay_data::PlayerItemInfoPtr replacedItem,
             Action cancelCallback, Action prepareMatchCallback) override {
    MatchmakingViewController::Setup(entryFee, tourId, std::move(replacedItem), std::move(cancelCallback),
                                     std::move(prepareMatchCallback));
  }
  void SetupTourCap(int32_t capLevel) override { MatchmakingViewController::SetupTourCap(capLevel); }
  void SetupTournamentCap(int32_t capLevel) override { MatchmakingViewController::SetupTournamentCap(capLevel); }
  // The base's, then the banner's enter effect (under the view's background).
  void Present() override;
  // The base's, then the banner's exit effect; the banner stops following the customization.
  void Dismiss() override;
  // The banner's fade, then the base's.
  void MatchFound(const gameplay_data::MatchmakingData& matchmakingData,
                  const match_flow::IMatchmakingHandler::ClientPtr& client,
                  const match_flow::IMatchmakingHandler::RemoteConfigPtr& gameplayRemoteConfig) override;

  match_flow::TournamentMatchView* Banner() const { return _matchView.Get(); }

 private:
  void Detach();
  // The banner as the tournament screens build it, with its effects; null for another banner.
  TournamentMatchView* TournamentBanner() const;

  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  engine::Weak<match_flow::TournamentMatchView> _matchView;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

}  // namespace tournaments
