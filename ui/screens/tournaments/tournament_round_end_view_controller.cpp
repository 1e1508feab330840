/*
 * Drives the result screen of one bracket: the constructor gives the view its sprite and picture
 * lookups and its event handlers, and UpdateView pushes the state, ranking, league and title. Row
 * taps open a profile on top, while picture requests are collected in a canceler that both Dismiss
 * and the destructor empty. The tournament, bracket and state are fixed at construction, so
 * UpdateView can be repeated.
 */
#include "ui/screens/tournaments/tournament_round_end_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/tournament_round.h"
#include "ui/screens/shared/faq_utils.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/tournaments/tournament_profile_view_controller.h"

namespace tournaments {

namespace {

const std::string& LeagueTypeOf(const metagame::PlayerTournament& tournament) {
  // Static because the function returns a reference: the fallback for a tournament without a
  // league has to outlive the call.
  static const std::string kNoLeague;
  return tournament.League() ? tournament.League()->Type() : kNoLeague;
}

}  // namespace

// The bracket is kept by reference, so it relies on the shared tournament pointer stored beside it
// to stay alive.
TournamentRoundEndViewController::TournamentRoundEndViewController(
    engine::World& world, const std::string& viewTemplate, TournamentRoundEndServices services,
    std::shared_ptr<const metagame::PlayerTournament> tournament, const metagame::TournamentBracket& bracket,
    RoundEndState state)
    : framework::ViewControllerImplementation<TournamentRoundEndView>(world, viewTemplate),
      _services(std::move(services)),
      _tournament(std::move(tournament)),
      _tournamentBracket(bracket),
      _tournamentTransitionState(state) {
  TournamentRoundEndView* view = TView();
  if (!view) return;
  _playerSelected =
      view->PlayerSelected.Subscribe([this](const metagame::TournamentPlayerEntry& entry) { ShowProfile(entry); });
  _continueClicked = view->ContinueClicked.Subscribe([this] { Continue(); });
  // Binding the factory itself lets the sprite lookup below work without capturing the controller.
  const shared::ViewAssetsFactory& viewAssets = _services.viewAssetsFactory;
  const engine::Weak<TournamentRoundEndView> weakView(view);
  view->Setup(
      [&viewAssets](const std::string& leagueType) {
        return viewAssets.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(leagueType));
      },
      [this, weakView](const std::string& url, std::function<void(const engine::Sprite&)> onPicture) {
        // The view is needed as the owner of the request; once it is gone, no picture is asked for
        // and the controller's members are not touched.
        TournamentRoundEndView* live = weakView.Get();
        if (!live) return;
        const int32_t request = _services.pictureClient->GetPicture(
            url, &live->GetGameObject(),
            [onPicture = std::move(onPicture)](const ui::Sprite& sprite) {
              if (onPicture) onPicture(sprite);
            },
            0);
        // 0: answered inside the call, nothing to cancel.
        if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_services.pictureClient);
            cancelable && request != 0) {
          _requestCanceler.Add(cancelable, request);
        }
      },
      [this] { OpenFaqTournamentRules(); }, _services.texts);
}

// Covers a screen that is destroyed without having been dismissed.
TournamentRoundEndViewController::~TournamentRoundEndViewController() { _requestCanceler.CancelRequests(); }

void TournamentRoundEndViewController::Present() {
  TournamentRoundEndView* view = TView();
  if (!view) return;
  const engine::Weak<TournamentRoundEndView> weakView(view);
  // The completion holds only the view, weakly, so an effect that ends after the view is destroyed
  // scrolls nothing.
  view->TransitionEnter(0.0, [weakView] {
    if (TournamentRoundEndView* live = weakView.Get()) live->AnimateScrollToPlayer();
  });
  UpdateView();
}

void TournamentRoundEndViewController::UpdateView() {
  TournamentRoundEndView* view = TView();
  if (!view) return;
  view->SetState(_tournamentTransitionState);
  const std::string& leagueType = LeagueTypeOf(*_tournament);
  view->SetRanking(TournamentRanking::FromBracket(_tournamentBracket, leagueType));
  view->SetLeague(leagueType);
  // Without a league the name is empty, and the bracket name is then built from the round type
  // alone with that empty name.
  const std::string leagueName = _tournament->League() ? _tournament->League()->Name(_services.texts) : "";
  view->SetTitle(metagame::TournamentRoundExtensions::GetBracketName(_tournamentBracket.Round().RoundType(), leagueName,
                                                                     _services.texts));
}

void TournamentRoundEndViewController::ShowProfile(const metagame::TournamentPlayerEntry& entry) {
  int32_t capLevel = 0;
  // A league missing from the events configuration must not block the profile: it opens with a cap
  // level of 0 and a warning is logged. Other exception types still propagate.
  try {
    capLevel = _services.eventsConfig.GetCapLevel(LeagueTypeOf(*_tournament));
  } catch (const std::out_of_range& error) {
    core::Logger::LogWarning("No level cap for the tournament league: {Error}", error.what());
  }
  std::shared_ptr<TournamentProfileViewController> profile =
      _services.viewControllerFactory.CreateTournamentProfileViewController(_services.mainHub, entry.Id,
                                                                            _tournament->Id(), capLevel);
  // Stops a second tap from stacking another profile while this screen is already presenting one.
  if (!profile || Presenting()) return;
  // The profile stores this callback, so a strong pointer in it would make the profile own itself
  // and never be freed. The lock inside keeps it alive from the dismissal through Destroy.
  const std::weak_ptr<TournamentProfileViewController> weakProfile = profile;
  profile->SetCloseCallback([weakProfile] {
    if (auto live = weakProfile.lock()) {
      live->DismissViewController();
      live->Destroy();
    }
  });
  PresentViewController(profile);
}

void TournamentRoundEndViewController::OpenFaqTournamentRules() {
  if (TournamentRoundEndView* view = TView()) {
    shared::FAQUtils::ShowTournamentFaqSection(view->GetWorld(), _services.configuration);
  }
}

void TournamentRoundEndViewController::Dismiss() {
  if (TournamentRoundEndView* view = TView()) view->TransitionExit(0.0, nullptr);
  // Pictures still loading are of no use once the exit starts, so they are cancelled without
  // waiting for the effect.
  _requestCanceler.CancelRequests();
}

}  // namespace tournaments
