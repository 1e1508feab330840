/*
 * Drives the tournament screen: it feeds the view from the player's tournament and last bracket
 * and answers the view's events with analytics, popups or the play flow. Construction wires the
 * view, Present fills it and starts listening to the bracket, and Dismiss undoes the listening,
 * the inventory observer and pending picture requests. LoadView rewrites the whole screen when the
 * bracket changes, while UpdateView refreshes the timer and state from the view's update event.
 * Actions handed to popups and transitions go through WhileAlive, so they do nothing once the
 * controller is destroyed.
 */
#include "ui/screens/tournaments/tournament_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/tournament_round.h"
#include "ui/screens/shared/faq_utils.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/tournaments/tournament_deck_selection_view_controller.h"
#include "ui/screens/tournaments/tournament_profile_view_controller.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/tournament_try_again_view_controller.h"

namespace tournaments {
namespace {

using metagame::PlayerTournamentState;

// Gives the play flow its two transitions without tying it to the view's lifetime. If the view is
// gone, the first does nothing, but the second still runs its completion, because the flow may
// continue from there and would otherwise wait forever.
TournamentPlayTransitions PlayTransitions(const engine::Weak<TournamentView>& weakView) {
  return TournamentPlayTransitions{[weakView] {
                                     if (TournamentView* view = weakView.Get()) view->TransitionPlay(0.0, nullptr);
                                   },
                                   [weakView](std::function<void()> completion) {
                                     if (TournamentView* view = weakView.Get()) {
                                       view->TransitionLeavePlay(0.0, std::move(completion));
                                     } else if (completion) {
                                       completion();
                                     }
                                   }};
}

}  // namespace

// The tournament must not be null, as its last bracket is read during initialization. Later
// initializers use the members _tournament and _tournamentBracket, not the moved-from parameter,
// so both have to be declared ahead of _playFlow in the class.
TournamentViewController::TournamentViewController(engine::World& world, const std::string& viewTemplate,
                                                   TournamentPlayServices play, TournamentViewServices services,
                                                   Customization customization,
                                                   std::shared_ptr<const metagame::PlayerTournament> tournament)
    : framework::ViewControllerImplementation<TournamentView>(world, viewTemplate),
      _play(play),
      _services(std::move(services)),
      _tournamentAssetsPromise(std::move(customization)),
      _tournament(std::move(tournament)),
      _tournamentBracket(_tournament->LastBracket()),
      _playFlow(play, _tournament, _tournamentBracket, PlayTransitions(engine::Weak<TournamentView>(TView()))) {
  SetupView();
}

// The flag is cleared before anything else, so an action triggered by the clean-up below finds the
// controller already marked as gone. The steps repeat those of Dismiss for a screen that was never
// dismissed.
TournamentViewController::~TournamentViewController() {
  *_alive = false;
  // A screen destroyed without being dismissed leaves no observer behind.
  _play.inventoryCache.RemoveObserverCallback(_inventoryObserver);
  _requestCanceler.CancelRequests();
  // Empty if Dismiss has already run, since it resets the function after calling it; the
  // registration is thus not removed twice.
  if (_unregisterAssetPromise) _unregisterAssetPromise();
}

// Wraps an action so that it can be stored by something that may outlive the controller. The raw
// pointer is captured, but it is used only after the weak flag has been checked.
std::function<void()> TournamentViewController::WhileAlive(std::function<void(TournamentViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    // Two conditions are needed: the lock fails once the controller's members are gone, and the
    // value is false while its destructor is still running.
    const std::shared_ptr<bool> live = alive.lock();
    if (live && *live) action(*this);
  };
}

// ---- Wiring ----

void TournamentViewController::SetupView() {
  TournamentView* view = TView();
  if (!view) return;
  // Comes before Setup, which skips the ranking lists when the view has no texts yet.
  view->SetTexts(_play.texts);
  // The handlers capture the raw controller, so the subscriptions are stored in its own array. A
  // new event needs its own slot, as reusing an index would replace the earlier subscription.
  _viewEvents[0] = view->PlayClicked.Subscribe([this] { Play(); });
  _viewEvents[1] = view->TryAgainClicked.Subscribe([this] { TryAgain(); });
  _viewEvents[2] = view->DeckClicked.Subscribe([this] { ShowDeckSelector(); });
  _viewEvents[3] = view->RulesClicked.Subscribe([this] { ShowRules(); });
  _viewEvents[4] =
      view->PlayerSelected.Subscribe([this](const metagame::TournamentPlayerEntry& entry) { ShowProfile(entry); });
  _viewEvents[5] =
      view->RewardSelected.Subscribe([this](const metagame::TournamentReward& reward) { ShowReward(reward); });
  _viewEvents[6] = view->RankingClicked.Subscribe([this] { ShowRanking(); });
  _viewEvents[7] = view->PrizesClicked.Subscribe([this] { ShowPrizes(); });
  // Raised from the view's Update, so the countdown moves with the frames and needs no timer of
  // its own.
  _viewEvents[8] = view->Updated.Subscribe([this] { UpdateView(); });

  // The two lambdas below hold references to these factories, so the factories must live as long
  // as the view can ask for sprites.
  const shared::ViewAssetsFactory& viewAssets = _services.viewAssetsFactory;
  assets::IBasicItemAssetFactory& items = _play.itemAssetsFactory;
  const engine::Weak<TournamentView> weakView(view);
  // The bag callback is built with the customization available at this moment. LoadView passes
  // later assets to the header, but does not rebuild this callback.
  view->Setup(
      [&viewAssets](const std::string& leagueType) {
        return viewAssets.GetLeagueSprite(shared::LeagueUtils::GetLeagueSpriteName(leagueType));
      },
      _services.bagAssetsFactory.GetTournamentSmallBagSpriteCallback(CurrentCustomization()),
      [&items](const std::string& itemId) { return items.GetItemSprite(itemId); },
      [this, weakView](const std::string& url, std::function<void(const engine::Sprite&)> onPicture) {
        TournamentView* live = weakView.Get();
        // Without a view there is no object to attach the request to, so nothing is requested and
        // onPicture is not called.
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
          // Remembered so that Dismiss or the destructor can cancel a picture still loading. A
          // client that does not support cancelling is left out, and its answer arrives normally.
          _requestCanceler.Add(cancelable, request);
        }
      },
      _tournament->GetTournament(), [this] { OpenFaqTournamentRules(); });

  // Kept in a member because removal needs the same observer object that was added.
  _inventoryObserver = core::MakeCacheObserver<metagame::IInventoryCacheReadonly>(
      [this](const metagame::IInventoryCacheReadonly& inventory) { InventoryChanged(inventory); });
  _play.inventoryCache.AddCacheObserverCallback(_inventoryObserver);
}

void TournamentViewController::InventoryChanged(const metagame::IInventoryCacheReadonly& inventory) {
  TournamentView* view = TView();
  if (!view) return;
  const gameplay_data::PlayerItemInfoPtr character = inventory.GetEquippedCharacter();
  // No equipped character, or one without an item id, still shows the deck button, with no
  // portrait and a default gradient. Players can thus reach the deck chooser in that case as well.
  if (!character || !character->ItemId()) {
    view->SetupDeckButton(std::nullopt, engine::Gradient());
    return;
  }
  const std::string& id = *character->ItemId();
  // The sprite source is optional; without it the button has no portrait but keeps the character's
  // colour.
  view->SetupDeckButton(_services.characterCardSprite ? _services.characterCardSprite(id) : std::nullopt,
                        _play.itemAssetsFactory.GetCharacterColor(id));
}

// ---- Filling the view ----

std::shared_ptr<const assets::TournamentAssets> TournamentViewController::CurrentCustomization() const {
  // Null without a promise. Otherwise AssetOrDefault supplies something at once, so callers need
  // not wait for the tournament's own art.
  return _tournamentAssetsPromise ? _tournamentAssetsPromise->AssetOrDefault() : nullptr;
}

// Finds the player's zero-based row by id: with the ids a, b, c and the player c, the result is 2.
// The result is -1 when the bracket does not list the player.
int32_t TournamentViewController::PlayerIndex() const {
  const std::vector<metagame::TournamentPlayerEntry>& players = _tournamentBracket.Players();
  const std::string& id = _tournamentBracket.PlayerEntry().Id;
  const auto found = std::find_if(players.begin(), players.end(), [&id](const metagame::TournamentPlayerEntry& entry) {
    // An empty id matches nobody. Without this test, an entry that also lacks an id would be taken
    // for the player.
    return !id.empty() && entry.Id == id;
  });
  return found == players.end() ? -1 : static_cast<int32_t>(found - players.begin());
}

// Runs on Present and again on each bracket update, so the steps have to be repeatable on a view
// that is already filled.
void TournamentViewController::LoadView() {
  TournamentView* view = TView();
  if (!view) return;
  const metagame::Tournament& tournament = _tournament->GetTournament();
  const metagame::TournamentLeague* league = _tournament->League();
  const metagame::TournamentRoundType roundType = _tournamentBracket.Round().RoundType();
  view->SetLoadingEnabled(_tournament->IsDirty());
  view->SetQualificationRounds(tournament.QualificationRounds());
  view->SetFinalRound(tournament.FinalRound());
  // A missing league is logged and the rest is still loaded. Icon, prizes and fee are then not
  // written and keep their previous content.
  if (league) {
    view->SetLeague(*league);
  } else {
    core::Logger::LogError("The tournament {id} has no league of the player's", _tournament->Id());
  }
  // The previous registration is removed first. Otherwise each reload would add another callback
  // for the same promise, and the header would be customized several times.
  if (_unregisterAssetPromise) _unregisterAssetPromise();
  _unregisterAssetPromise = nullptr;
  if (_tournamentAssetsPromise) {
    // The promise may deliver after the view is gone, so the callback holds the view weakly and
    // does not capture the controller at all.
    const engine::Weak<TournamentView> weakView(view);
    _unregisterAssetPromise =
        assets::AssetPromiseExtensionMethods::ApplyToCallback<std::shared_ptr<const assets::TournamentAssets>>(
            _tournamentAssetsPromise, [weakView](const std::shared_ptr<const assets::TournamentAssets>& customization) {
              if (TournamentView* live = weakView.Get()) live->SetCustomization(customization);
            });
  }
  view->SetLeagueTitle(_tournament->GetTitle(roundType, _play.texts));
  view->SetMatch(_tournamentBracket.Match());
  const std::string leagueType = league ? league->Type() : std::string();
  if (league) view->SetEntryFee(league->MatchRegistrationFee());
  view->SetCapLevel(_playFlow.CapLevel());
  // Once the allowed matches are used up, Try again takes the place of Play: with a maximum of 5,
  // four matches played keep Play and five switch over.
  view->SetTryAgainEnabled(_tournamentBracket.PlayerEntry().TotalMatches >= _tournamentBracket.MaxMatches());
  view->SetRoundType(roundType);
  // Without a round to display, the timeline keeps the round set earlier, which is Qualification
  // after the view's Awake.
  if (const metagame::TournamentRound* shown = tournament.DisplayRound()) view->SetActiveRoundType(shown->RoundType());
  view->SetRanking(TournamentRanking::FromBracket(_tournamentBracket, leagueType));
  view->SetIntermediateRound(tournament.IntermediateRound());
  const int32_t playerIndex = PlayerIndex();
  // Logged but not fatal: -1 is still passed on as the new position, and
  // ShouldPlayRankingUpAnimation refuses to animate in this case.
  if (playerIndex < 0) {
    core::Logger::LogError("The bracket {bracket} of the tournament {id} lacks the player",
                           _tournamentBracket.BracketId(), _tournament->Id());
  }
  view->SetPlayerNewPosition(playerIndex);
  // Builds the order from before the climb out of both positions, so the animated list can start
  // from the old place while the normal list already holds the current ranking.
  view->SetRankingUp(TournamentRanking::BeforeClimb(_tournamentBracket, leagueType,
                                                    _tournamentBracket.PreviousPlayerPosition(),
                                                    _tournamentBracket.CurrentPlayerPosition()));
  // Chosen before the enter transition, so a pending climb comes in with the old order on screen.
  // The animation itself starts when the transition completes.
  view->ShowAnimatedRankingUp(ShouldPlayRankingUpAnimation());
  // Fills timer, state and buttons right away, so they do not show old values until the next
  // update event.
  UpdateView();
}

void TournamentViewController::UpdateView() {
  TournamentView* view = TView();
  if (!view) return;
  const metagame::TournamentRound& round = _tournamentBracket.Round();
  // The order of the tests matters: a round that has not started is handled first, then a running
  // one, then one whose results are awaited. What remains is over, and zero seconds blanks the
  // timer.
  if (!round.Started()) {
    view->SetTimeToStart(round.TimeToStart());
  } else if (round.Active()) {
    view->SetTimeLeft(round.RemainingActiveTime());
  } else if (round.WaitingResults()) {
    view->SetWaitingRoundType(round.RoundType());
  } else {
    view->SetTimeLeft(0);
  }
  const PlayerTournamentState state = _tournament->State();
  view->SetState(state);
  // Follows SetState, which shows the panel but does not know which timeline flag marks the round
  // the player was lost in.
  if (state == PlayerTournamentState::Disqualified) view->SetDisqualified(GetDisqualifiedType());
  // Play and Try again can be pressed only while the round runs. Checking this with the frames
  // disables them when the time runs out, even without a bracket update.
  view->SetPlayEnabled(round.Active());
}

// Decides whether a climb is pending. LoadView asks in order to choose the list, and Present asks
// again before playing.
bool TournamentViewController::ShouldPlayRankingUpAnimation() const {
  const core::RemoteConfigPtr remote = _services.configuration.RemoteConfig();
  // A remote configuration that is absent counts as switched off, so the ranking appears without
  // animation.
  if (!remote || !remote->EnableTournamentRankUpAnimation()) return false;
  const int32_t current = _tournamentBracket.CurrentPlayerPosition();
  const int32_t previous = _tournamentBracket.PreviousPlayerPosition();
  // A bracket without the player has nobody to move up.
  return current > 0 && previous > 0 && current < previous && PlayerIndex() >= 0;
}

TournamentView::FlagType TournamentViewController::GetDisqualifiedType() const {
  // The number of brackets selects the flag: exactly two give NotQualified2, any other number
  // gives NotQualified.
  return _tournament->Brackets().size() == 2 ? TournamentView::FlagType::NotQualified2
                                             : TournamentView::FlagType::NotQualified;
}

// ---- Lifecycle ----

void TournamentViewController::ListenToBracket() {
  // The subscription lives in a member, so assigning or resetting it controls whether updates
  // reach LoadView.
  _bracketUpdated = _tournamentBracket.Updated().Subscribe([this] { LoadView(); });
}

void TournamentViewController::Present() {
  // Filled before the transition starts, so the view does not enter with empty or outdated
  // content.
  LoadView();
  // Releases the subscription of an earlier Present before a new one is made, so one update does
  // not load the view twice.
  _bracketUpdated.Reset();
  ListenToBracket();
  TournamentView* view = TView();
  if (!view) return;
  view->TransitionEnter(0.0, WhileAlive([](TournamentViewController& self) {
                          // Asked again and not remembered from LoadView, because the bracket may
                          // have been updated while the transition was running.
                          if (!self.ShouldPlayRankingUpAnimation()) return;
                          if (TournamentView* live = self.TView()) live->PlayRankingUpAnimation();
                          // Comes after the check and the start of the animation, since both
                          // depend on the previous and current positions as they were. It is also
                          // reached when the view has disappeared.
                          self._tournamentBracket.UpdatePlayerPosition();
                        }));
}

void TournamentViewController::Dismiss() {
  // Listening stops before the exit transition, so an update arriving meanwhile does not reload a
  // screen that is leaving.
  _bracketUpdated.Reset();
  _play.inventoryCache.RemoveObserverCallback(_inventoryObserver);
  if (TournamentView* view = TView()) view->TransitionExit(0.0, nullptr);
  _requestCanceler.CancelRequests();
  if (_unregisterAssetPromise) _unregisterAssetPromise();
  // Cleared so that neither the destructor nor a later LoadView calls it a second time.
  _unregisterAssetPromise = nullptr;
}

void TournamentViewController::Destroy() {
  framework::ViewControllerImplementation<TournamentView>::Destroy();
  // Covers a controller destroyed without Dismiss; resetting here as well keeps bracket updates
  // from reaching it while the object itself still exists.
  _bracketUpdated.Reset();
}

// ---- Popups over the hub ----

void TournamentViewController::PresentOnHub(framework::ViewControllerPtr screen, const char* what) {
  // Callers skip their setup for a null screen but still pass it here, so a factory that returns
  // nothing is reported in one place and the tournament screen stays usable.
  if (!screen) {
    core::Logger::LogError("The screen factory gave the tournament screen no {screen}", std::string(what));
    return;
  }
  _play.hub.PresentViewController(std::move(screen));
}

// Takes a weak pointer so that a close request for a popup that no longer exists ends quietly.
void TournamentViewController::CloseOnHub(const std::weak_ptr<framework::IViewController>& screen) {
  const std::shared_ptr<framework::IViewController> shown = screen.lock();
  if (!shown) return;
  // Dismissed first and destroyed second. The local shared pointer keeps the popup alive between
  // the two calls, even if the hub gives up its own reference.
  _play.hub.DismissViewController(shown);
  shown->Destroy();
}

// The popup itself receives this action, so the action must not own the popup: a strong pointer
// could form a cycle that keeps it from being released.
std::function<void()> TournamentViewController::CloseAction(const std::weak_ptr<framework::IViewController>& screen) {
  return WhileAlive([screen](TournamentViewController& self) { self.CloseOnHub(screen); });
}

void TournamentViewController::ShowRanking() {
  _play.analytics.ClickedTournamentRanking(*_tournament);
  if (TournamentView* view = TView()) view->ShowRanking();
}

void TournamentViewController::ShowPrizes() {
  _play.analytics.ClickedTournamentPrizes(*_tournament);
  if (TournamentView* view = TView()) view->ShowPrizes();
}

void TournamentViewController::ShowDeckSelector() {
  _play.analytics.ClickedTournamentDeck(*_tournament);
  std::shared_ptr<TournamentDeckSelectionViewController> selector =
      _play.viewControllerFactory.CreateTournamentDeckSelectionViewController();
  if (selector) {
    const std::weak_ptr<framework::IViewController> weak = selector;
    // The first action just closes the chooser. The second closes it before switching to the deck
    // tab, so the popup does not stay on top of the new page.
    selector->Setup(CloseAction(weak), WhileAlive([weak](TournamentViewController& self) {
                      self.CloseOnHub(weak);
                      self._play.hub.ShowDeckTab();
                    }),
                    _playFlow.CapLevel());
  }
  PresentOnHub(selector, "deck chooser");
}

void TournamentViewController::ShowRules() {
  _play.analytics.ClickedTournamentRules(_tournament->GetTournament());
  std::shared_ptr<ITournamentRulesViewController> rules =
      _play.viewControllerFactory.CreateTournamentRulesViewController(CurrentCustomization());
  // The shared pointer turns into a weak one on the way into CloseAction, as with the other
  // popups.
  if (rules) rules->Setup(_tournament->GetTournament(), CloseAction(rules));
  PresentOnHub(rules, "rules popup");
}

void TournamentViewController::ShowProfile(const metagame::TournamentPlayerEntry& entry) {
  _play.analytics.ClickedTournamentPlayer(*_tournament, entry);
  // The profile gets the tournament id and level cap along with the player's id, and the hub's
  // controller as its host.
  std::shared_ptr<TournamentProfileViewController> profile =
      _play.viewControllerFactory.CreateTournamentProfileViewController(_play.hub.HubViewController(), entry.Id,
                                                                        _tournament->Id(), _playFlow.CapLevel());
  if (profile) profile->SetCloseCallback(CloseAction(profile));
  PresentOnHub(profile, "player profile");
}

void TournamentViewController::ShowReward(const metagame::TournamentReward& reward) {
  _play.analytics.ClickedTournamentReward(_tournament->GetTournament(), reward, kRewardLocation);
  const metagame::TournamentLeague* league = _tournament->League();
  // The popup needs the league's data, so nothing is created without one. The click has already
  // been counted by then.
  if (!league) {
    core::Logger::LogError("The tournament {id} has no league of the player's", _tournament->Id());
    return;
  }
  std::shared_ptr<TournamentRankingBagContentViewController> popup =
      _play.viewControllerFactory.CreateTournamentRankingBagPopupController(_play.walletVc, CurrentCustomization());
  if (popup) popup->Setup(*league, reward, CloseAction(popup));
  PresentOnHub(popup, "prize popup");
}

void TournamentViewController::TryAgain() {
  _play.analytics.ClickedTryAgain(*_tournament);
  std::shared_ptr<TournamentTryAgainViewController> popup =
      _play.viewControllerFactory.CreateTournamentTryAgainViewController(_tournament, _tournamentBracket);
  if (popup) {
    const std::weak_ptr<framework::IViewController> weak = popup;
    // Closing comes first on confirmation, so the play flow starts its request with the popup out
    // of the way. Cancelling uses the plain close action and leaves the flow untouched.
    popup->Setup(CloseAction(weak), WhileAlive([weak](TournamentViewController& self) {
                   self.CloseOnHub(weak);
                   self._playFlow.RequestContinueMatch();
                 }));
  }
  PresentOnHub(popup, "try-again popup");
}

// Reached through the callback for tied players that SetupView gives the ranking list. The view is
// needed for its world, so without one nothing opens.
void TournamentViewController::OpenFaqTournamentRules() {
  if (TournamentView* view = TView())
    shared::FAQUtils::ShowTournamentFaqSection(view->GetWorld(), _services.configuration);
}

}  // namespace tournaments
