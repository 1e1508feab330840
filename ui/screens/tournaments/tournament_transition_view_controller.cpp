/*
 * Turns a tournament's round-end state into a queue of step screens and walks through it. Present
 * starts the backdrop and ShowTransition, which queues one branch and displays its first step; the
 * steps then advance the queue through the action made by Next. Callbacks hold the sequence
 * weakly, because screens and the claim's answer can outlast it. The bag step sends the claim from
 * its setup callback. Dismiss and FinishedDisplaying both lead to RunFinished, where the first to
 * arrive takes the finished action.
 */
#include "ui/screens/tournaments/tournament_transition_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/routine.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/tournaments/tournament_reward_view_controller.h"
#include "ui/screens/tournaments/tournament_round_end_view_controller.h"

namespace tournaments {

namespace {

using Base = main_hub::MainHubModalViewController<TournamentTransitionView>;

// Ends a sequence with nothing to show once its presentation has completed: ending it inside its own
// presentation would leave its presenter holding a screen already gone.
engine::Routine EndAfterPresentation(std::weak_ptr<TournamentTransitionViewController> self) {
  // The sequence can be destroyed during this wait, so it is locked afterwards and not before.
  co_await engine::NextFrame{};
  if (auto transition = self.lock()) transition->DisplayNext();
}

}  // namespace

TournamentTransitionViewController::TournamentTransitionViewController(
    engine::World& world, const std::string& viewTemplate, TournamentTransitionServices services,
    main_hub::INotificationBannerHandler& banners, std::shared_ptr<const metagame::PlayerTournament> tournament,
    shared::CustomizationPromisePtr<assets::TournamentAssets> customization)
    : Base(world, viewTemplate, banners),
      _services(std::move(services)),
      _tournament(std::move(tournament)),
      _tournamentAssetsPromise(std::move(customization)) {
  if (TournamentTransitionView* view = TView()) {
    // The promise is shared and may outlive the view, which is passed as a plain pointer. The
    // returned action is kept so that the link can be cut.
    _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCustomizable(
        _tournamentAssetsPromise,
        static_cast<assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>>*>(view));
  }
}

TournamentTransitionViewController::~TournamentTransitionViewController() { Unregister(); }

void TournamentTransitionViewController::Unregister() {
  // Clearing the member before the call makes a second Unregister do nothing, as when the
  // destructor follows Dismiss.
  if (assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

std::weak_ptr<TournamentTransitionViewController> TournamentTransitionViewController::WeakSelf() {
  // Needs the object to be owned by a shared_ptr already, so it cannot be used from the
  // constructor. The cast holds because the class is final.
  return std::static_pointer_cast<TournamentTransitionViewController>(shared_from_this());
}

std::function<void()> TournamentTransitionViewController::Next() {
  return [self = WeakSelf()] {
    if (auto transition = self.lock()) transition->DisplayNext();
  };
}

void TournamentTransitionViewController::Present() {
  Base::Present();
  // Nothing waits for the backdrop's entrance: the first step is queued and shown while it plays.
  if (TournamentTransitionView* view = TView()) view->TransitionEnter(0.0, nullptr);
  ShowTransition();
}

void TournamentTransitionViewController::ShowTransition() {
  const metagame::TournamentCache& cache = _services.eventsCache;
  // The branches below read a bracket from the tournament, so an empty list is dealt with before
  // them.
  if (_tournament->Brackets().empty()) {
    core::Logger::LogWarning("The round-end sequence of {TournamentId} has no bracket to show", _tournament->Id());
  } else if (cache.ShouldShowTournamentDisqualificationTransition()) {
    EnqueueDisqualified();
  } else if (cache.ShouldShowTournamentRewardsTransition()) {
    EnqueueRewards();
  } else if (cache.ShouldShowTournamentQualificationTransition()) {
    EnqueueQualified();
  }
  TournamentTransitionView* view = TView();
  // The queue is also empty when the factory built no screen for the chosen branch. A routine
  // needs an active view to run on; otherwise the sequence moves on directly.
  if (QueuedCount() == 0 && view && view->GetGameObject().ActiveInHierarchy()) {
    view->StartRoutine(EndAfterPresentation(WeakSelf()));
    return;
  }
  DisplayNext();
}

std::shared_ptr<framework::ViewController> TournamentTransitionViewController::RoundEnd(
    const metagame::TournamentBracket& bracket, RoundEndState state) {
  std::shared_ptr<TournamentRoundEndViewController> screen =
      _services.viewControllerFactory.CreateTournamentRoundEndViewController(_services.mainHub, _tournament, bracket,
                                                                             state);
  if (!screen) return nullptr;
  // Without this subscription the queue would stop at this screen, since the continue button has
  // no other link to it.
  screen->Continued.Subscribe(Next()).Release();
  return screen;
}

void TournamentTransitionViewController::EnqueueDisqualified() {
  const metagame::TournamentBracket& bracket = _tournament->LastBracket();
  std::shared_ptr<framework::ViewController> screen = RoundEnd(bracket, RoundEndState::Disqualified);
  if (!screen) return;
  // The bracket is captured by reference and belongs to _tournament. It is used after the lock
  // succeeds, while the sequence still holds the tournament.
  EnqueueViewController(screen, [self = WeakSelf(), &bracket] {
    auto transition = self.lock();
    if (!transition) return;
    transition->_services.eventsCache.SeenTournamentDisqualificationTransition(*transition->_tournament);
    transition->_services.analytics.SeenTournamentRoundResult(*transition->_tournament, bracket, true);
  });
}

void TournamentTransitionViewController::EnqueueQualified() {
  const metagame::TournamentBracket& bracket = _tournament->PromotedBracket();
  // Set ahead of the null check below, so the events tab follows this branch even when no screen
  // was built.
  _redirectToEvents = true;
  std::shared_ptr<framework::ViewController> screen = RoundEnd(bracket, RoundEndState::Qualified);
  if (!screen) return;
  EnqueueViewController(screen, [self = WeakSelf(), &bracket] {
    auto transition = self.lock();
    if (!transition) return;
    transition->_services.eventsCache.SeenTournamentQualificationTransition(*transition->_tournament);
    transition->_services.analytics.SeenTournamentRoundResult(*transition->_tournament, bracket, false);
  });
}

// A screen the factory does not build is skipped and the others are still queued. The bag comes
// last because showing it sends the claim.
void TournamentTransitionViewController::EnqueueRewards() {
  if (std::shared_ptr<framework::ViewController> ranking = RoundEnd(_tournament->LastBracket(), RoundEndState::Final)) {
    EnqueueViewController(ranking, nullptr);
  }
  if (std::shared_ptr<TournamentRewardViewController> reward =
          _services.viewControllerFactory.CreateTournamentRewardViewController(_tournament)) {
    reward->Claimed.Subscribe(Next()).Release();
    EnqueueViewController(reward, nullptr);
  }
  EnqueueBagOpening();
}

void TournamentTransitionViewController::EnqueueBagOpening() {
  const std::shared_ptr<main_hub::IBagOpenViewController> bag =
      _services.viewControllerFactory.CreateBagOpenViewController();
  // The queue takes view controllers while the factory returns an interface, hence the cast. It
  // gives null for a null bag too, so one check covers both cases.
  const auto screen = std::dynamic_pointer_cast<framework::ViewController>(bag);
  if (!screen) return;
  bag->SetShowLeagueRewards(false);
  const std::weak_ptr<TournamentTransitionViewController> self = WeakSelf();
  // The bag keeps the callbacks given to it, so a strong pointer inside them would make it own
  // itself and stay alive.
  const std::weak_ptr<main_hub::IBagOpenViewController> weakBag = bag;
  bag->Setup(
      [self, weakBag]() {
        auto transition = self.lock();
        if (!transition) return main_hub::BagData("", std::nullopt, 0);
        const TournamentTransitionServices& services = transition->_services;
        services.eventsClient->ClaimTournamentRewards(
            [self, weakBag](const metagame::BagPrize& prize) {
              auto live = self.lock();
              auto opening = weakBag.lock();
              // The answer arrives later, when either the sequence or the bag screen may be gone.
              if (!live || !opening) return;
              live->_services.analytics.OpenPendingBag(prize, kBagAnalyticsPrefix);
              live->_services.analytics.CollectedTournamentRewards(*live->_tournament, prize);
              // Next goes along with the prize, so the bag screen decides when the sequence moves
              // on.
              opening->ShowFinalPrizes(prize, live->Next());
            },
            [self](const std::string& code) {
              // No prize to show and no way out of a closed bag: the toast, then the sequence ends.
              auto live = self.lock();
              if (!live) return;
              live->ShowUnexpectedError(code);
              live->DisplayNext();
            });
        // The bag's look depends on the final rank and not on the claim's answer, so it can be
        // returned at once.
        const int32_t rank = transition->_tournament->LastBracket().PlayerEntry().Rank;
        const std::shared_ptr<const assets::TournamentAssets> customization =
            transition->_tournamentAssetsPromise->AssetOrDefault();
        const std::optional<assets::TournamentBagAssets> assets =
            services.bagAssetsFactory.GetTournamentBagAssets(rank, customization.get());
        // A rank without bag assets gives an empty bag type.
        return main_hub::BagData(assets && assets->bag ? assets->bag->bagType : "", std::nullopt, 0);
      },
      nullptr, nullptr);
  EnqueueViewController(screen, nullptr);
}

void TournamentTransitionViewController::ShowUnexpectedError(const std::string& code) {
  _services.sceneWireframe.ShowMessage(_services.texts.GetLocalizedString(kGenericErrorKey, {code}), nullptr);
}

void TournamentTransitionViewController::RunFinished() {
  // The action is taken out before it runs, so it runs once even if it leads back here.
  if (std::function<void()> finished = std::exchange(_finishedPresentingCallback, nullptr)) finished();
}

void TournamentTransitionViewController::Dismiss() {
  Base::Dismiss();
  const std::weak_ptr<TournamentTransitionViewController> self = WeakSelf();
  if (TournamentTransitionView* view = TView()) {
    // The exit may finish after the sequence is gone, so its completion holds the sequence weakly.
    view->TransitionExit(0.0, [self] {
      if (auto transition = self.lock()) transition->RunFinished();
    });
  } else {
    RunFinished();
  }
  // Does not wait for the exit: from here on, art that arrives late no longer reaches the view.
  Unregister();
}

void TournamentTransitionViewController::FinishedDisplaying() {
  // Comes before the finished action, so the events tab is already requested when the hub
  // continues.
  if (_redirectToEvents && _services.showEventsTab) _services.showEventsTab();
  // The modal destroys its view right after its dismissal, which would cut an exit still playing.
  RunFinished();
}

}  // namespace tournaments
