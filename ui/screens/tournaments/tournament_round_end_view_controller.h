#pragma once

// TournamentRoundEndViewController is one step of the round-end sequence:
// the final ranking of a bracket of the signed tournament with the player's
// result (qualified, disqualified or final). Presented, it plays its enter
// effect with the content already in place and then scrolls the ranking to
// the player's row; the continue button raises Continued; a tapped row opens
// that player's tournament profile over this screen (closing it comes back
// here); the tie marker opens the tournament FAQ. Dismissed, it plays its
// exit and cancels every picture request it made. Frame-loop only.

#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/tournaments/tournament_round_end_view.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

// REQUIRES: the references outlive the screen; the picture client is not null.
struct TournamentRoundEndServices {
  framework::ViewController& mainHub;
  ITournamentViewControllerFactory& viewControllerFactory;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  const metagame::IEventsConfig& eventsConfig;
  const core::IRuntimeConfiguration& configuration;
  metagame::IMetagameLocalization& texts;
};

class TournamentRoundEndViewController final : public framework::ViewControllerImplementation<TournamentRoundEndView> {
 public:
  using RoundEndState = tournaments::RoundEndState;

  // Builds the view from `viewTemplate` (throws as the base does) and wires
  // it. REQUIRES: `bracket` belongs to `tournament`, which is not null.
  TournamentRoundEndViewController(engine::World& world, const std::string& viewTemplate,
                                   TournamentRoundEndServices services,
                                   std::shared_ptr<const metagame::PlayerTournament> tournament,
                                   const metagame::TournamentBracket& bracket, RoundEndState state);
  ~TournamentRoundEndViewController() override;

  engine::Event<> Continued;

  void Present() override;
  void Dismiss() override;
  void UpdateView();
  void Continue() { Continued.Raise(); }
  void ShowProfile(const metagame::TournamentPlayerEntry& entry);
  void OpenFaqTournamentRules();

  RoundEndState State() const { return _tournamentTransitionState; }
  const metagame::TournamentBracket& Bracket() const { return _tournamentBracket; }

 private:
  // Fixed after construction.
  const TournamentRoundEndServices _services;
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const metagame::TournamentBracket& _tournamentBracket;
  const RoundEndState _tournamentTransitionState;
  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  engine::Subscription _playerSelected;
  engine::Subscription _continueClicked;
};

}  // namespace tournaments
