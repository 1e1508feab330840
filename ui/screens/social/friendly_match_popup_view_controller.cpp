/*
 * Carries one challenge or answer from opening to the found match or the close. SetupPlay and
 * SetupRequest lock the view through Open, fetch the friend with LoadFriend, then fill the view
 * with SetupView and SetupOptions before unlocking it. Sending and accepting lock it again and
 * pass through ValidateTourAssets before the battle-requests client is asked. Two fields steer the
 * ending: _matchId decides whether closing must first cancel on the server, and _waitingRequest
 * whether a cancel push must also end the wait for a match. Client answers that touch the popup
 * come back through WhileAlive, since the popup may be gone by then.
 */
#include "ui/screens/social/friendly_match_popup_view_controller.h"

#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "ui/screens/main_hub/tour_loader.h"

namespace social {

namespace {

// A client that does not implement the cancelable interface gives an empty pointer here rather
// than an error.
template <typename Client>
std::weak_ptr<core::ICancelableClient> Cancelable(const std::shared_ptr<Client>& client) {
  return std::dynamic_pointer_cast<core::ICancelableClient>(client);
}

metagame::BattleTeamMemberInfoPtr EmptyMember() {
  return std::make_shared<const metagame::BattleTeamMemberInfo>("", "", std::nullopt, false);
}

}  // namespace

FriendlyMatchPopupViewController::FriendlyMatchPopupViewController(engine::World& world,
                                                                   const std::string& viewTemplate, Services services)
    : framework::ViewControllerImplementation<FriendlyMatchPopupView>(world, viewTemplate),
      _s(std::move(services)),
      _world(world) {
  // Held for the popup's own routines; none reads it yet.
  (void)_world;
}

// Needs the popup to be owned by a shared_ptr already, so it cannot be called from the
// constructor. That is why observing the client is a separate Register step.
FriendlyMatchPopupViewController::Self FriendlyMatchPopupViewController::WeakSelf() {
  return std::static_pointer_cast<FriendlyMatchPopupViewController>(shared_from_this());
}

// The closure holds the popup weakly, so a pending answer does not keep it alive. While f runs,
// the locked pointer does, so f may call Close even if that releases the last other owner.
// Arguments of the answer are passed on after the popup reference.
template <typename F>
auto FriendlyMatchPopupViewController::WhileAlive(F f) {
  return [self = WeakSelf(), f = std::move(f)](auto&&... args) {
    if (const std::shared_ptr<FriendlyMatchPopupViewController> popup = self.lock()) {
      f(*popup, std::forward<decltype(args)>(args)...);
    }
  };
}

void FriendlyMatchPopupViewController::Register() { _s.battleRequestsClient->RegisterUniqueObserver(WeakSelf()); }

// Locks the view before the friend is known: no close control, no panel, fixed rows. FriendLoaded
// brings the close control back and SetWaiting(false) the panel, so a setup path has to reach both
// or end in the failure branch of LoadFriend.
void FriendlyMatchPopupViewController::Open() {
  _isOpen = true;
  if (FriendlyMatchPopupView* view = TView()) {
    view->SetCloseVisible(false);
    view->SetWaiting(true);
    view->SetupCallback([this] { SendRequestClick(); }, [this] { RefuseClick(); }, [this] { AcceptClick(); },
                        [this] { CloseClick(); });
  }
}

void FriendlyMatchPopupViewController::SetupPlay(const std::string& opponentId) {
  // Forgets the request of an earlier opening, so that a failed load closes at once instead of
  // cancelling that old request on the server.
  _matchId.reset();
  Open();
  LoadFriend(opponentId, [this, opponentId](const metagame::FriendInfo& info) {
    FriendLoaded(info);
    _activeRequest.reset();
    // The held requests are searched only once the friend has loaded, so a challenge that arrived
    // from them in the meantime is found too.
    for (const metagame::BattleRequestInfo& request : _s.battleRequestsClient->GetRequests()) {
      if (request.OpponentTeam()->Id() == opponentId) {
        _activeRequest = request;
        break;
      }
    }
    FriendlyMatchPopupView* view = TView();
    // A held request without a match id cannot be accepted or cancelled by id, so the popup offers
    // a new challenge instead.
    if (_activeRequest && !_activeRequest->MatchId().empty()) {
      _matchId = _activeRequest->MatchId();
      // SetupView goes before SetupOptions, which needs the mode and tours it stores, and
      // SetWaiting(false) goes last because it picks the panel by that mode.
      SetupView(false);
      if (view) view->SetupOptions(*_activeRequest, MaxLevel());
    } else {
      SetupView(true);
      if (view) view->SetupOptions(MaxLevel());
    }
    if (view) view->SetWaiting(false);
    _s.analytics.EnteredFriendMatchCreatePopup(ActiveMember());
  });
}

void FriendlyMatchPopupViewController::SetupRequest() {
  const std::vector<metagame::BattleRequestInfo>& requests = _s.battleRequestsClient->GetRequests();
  if (requests.empty()) {
    core::Logger::LogWarning("The friendly-match popup was asked to answer without a held request");
    return;
  }
  // Copied, because the held list may change before the friend's load answers.
  const metagame::BattleRequestInfo request = requests.front();
  // Set before the load, unlike in SetupPlay: if the friend cannot be loaded, CloseClick finds
  // this id and cancels the request on the server.
  _matchId = request.MatchId();
  Open();
  LoadFriend(request.OpponentTeam()->Id(), [this, request](const metagame::FriendInfo& info) {
    FriendLoaded(info);
    _activeRequest = request;
    SetupView(false);
    if (FriendlyMatchPopupView* view = TView()) {
      view->SetupOptions(request, MaxLevel());
      view->SetWaiting(false);
    }
  });
}

void FriendlyMatchPopupViewController::LoadFriend(const std::string& friendId,
                                                  std::function<void(const metagame::FriendInfo&)> loaded) {
  // A request set up while a challenge loads (or the reverse) would otherwise take the panel of the older one.
  const uint64_t setup = ++_setups;
  _s.friendsClient->LoadFriend(friendId, true,
                               WhileAlive([setup, loaded = std::move(loaded)](FriendlyMatchPopupViewController& popup,
                                                                              const metagame::FriendInfo& info) {
                                 if (setup == popup._setups) loaded(info);
                               }),
                               WhileAlive([setup](FriendlyMatchPopupViewController& popup) {
                                 // An outdated failure must not close the popup that the newer
                                 // setup is using.
                                 if (setup != popup._setups) return;
                                 popup.ShowMessage(kUnknownErrorKey);
                                 popup.CloseClick();
                               }));
}

void FriendlyMatchPopupViewController::FriendLoaded(const metagame::FriendInfo& info) {
  _friend = info;
  _activeBattleTeamMemberInfo.emplace(info.PlayerId, info.Name, info.ProfilePicture, false);
  if (FriendlyMatchPopupView* view = TView()) view->SetCloseVisible(true);
}

void FriendlyMatchPopupViewController::SetupView(bool isCreatingRequest) {
  FriendlyMatchPopupView* view = TView();
  if (!view) return;
  view->Setup(
      _friend, isCreatingRequest, _s.configuration.RemoteConfig()->EnableFriendlyMatchTourSelection(),
      _s.toursConfig.GetTours(),
      [this](const std::string& url, IFriendsTab::PictureResult result) { GetFriendPicture(url, std::move(result)); },
      _s.texts);
}

// Gives analytics a value in every state, so the callers need no check for a friend that has not
// loaded.
metagame::BattleTeamMemberInfo FriendlyMatchPopupViewController::ActiveMember() const {
  return _activeBattleTeamMemberInfo.value_or(metagame::BattleTeamMemberInfo("", "", std::nullopt, false));
}

metagame::BattleRequestInfo FriendlyMatchPopupViewController::ActiveRequest() const {
  if (_activeRequest) return *_activeRequest;
  return metagame::BattleRequestInfo("", 0, "", false, EmptyMember(), EmptyMember());
}

void FriendlyMatchPopupViewController::SendRequestClick() {
  FriendlyMatchPopupView* view = TView();
  if (!view) return;
  view->SetCloseVisible(false);
  view->SetWaiting(true);
  // No cap travels as one level above any item's highest.
  const int32_t levelCap = view->LevelCap() >= 1 ? view->LevelCap() : MaxLevel() + 1;
  // The settings are read now and captured by value, so the request carries what was chosen at the
  // click, however long the tour takes to load.
  const std::string tourId = view->TourId();
  const bool allStrings = view->AllStrings();
  // Returns to the editable send panel. It serves a failed send, a cancelled download and a failed
  // load alike, so the player can try again with the same settings.
  const auto backToIdle = [](FriendlyMatchPopupViewController& popup) {
    if (FriendlyMatchPopupView* shown = popup.TView()) {
      shown->SetCloseVisible(true);
      shown->SetWaiting(false);
    }
  };
  ValidateTourAssets(tourId,
                     WhileAlive([levelCap, tourId, allStrings, backToIdle](FriendlyMatchPopupViewController& popup) {
                       metagame::IBattleRequestsClient& client = *popup._s.battleRequestsClient;
                       // The wait starts before the request goes out, so it is already in place
                       // should the match be found quickly. A failed send therefore has to take it
                       // back with CancelWaitForMatch.
                       client.WaitForMatch();
                       popup._s.analytics.FriendMatchInvitationSent(popup.ActiveMember(), levelCap, allStrings, tourId);
                       client.SendRequestMatch(
                           popup._friend.PlayerId, levelCap, tourId, allStrings,
                           popup.WhileAlive([](FriendlyMatchPopupViewController& sent, const std::string& matchId) {
                             sent._waitingRequest = true;
                             // From here on closing goes through the server, and a cancel push for
                             // this id closes the popup. The view stays in its waiting state and
                             // only the close control returns, as the way to withdraw the
                             // challenge.
                             sent._matchId = matchId;
                             if (FriendlyMatchPopupView* shown = sent.TView()) shown->SetCloseVisible(true);
                             sent.ShowMessage(kRequestSentKey);
                           }),
                           popup.WhileAlive([backToIdle](FriendlyMatchPopupViewController& failed) {
                             failed._s.battleRequestsClient->CancelWaitForMatch();
                             backToIdle(failed);
                           }));
                     }),
                     WhileAlive(backToIdle), WhileAlive(backToIdle));
}

void FriendlyMatchPopupViewController::AcceptClick() {
  FriendlyMatchPopupView* view = TView();
  // Without a match id there is nothing to accept, so the click is ignored.
  if (!view || !_matchId) return;
  view->SetCloseVisible(false);
  view->SetWaiting(true);
  _s.analytics.FriendMatchInvitationAccepted(ActiveMember(), ActiveRequest());
  // Muting spares the request in _matchId, so it can run alongside accepting that same request.
  if (view->Muted()) Mute();
  // A copy, so that the request accepted after the load is the one the player clicked on, even if
  // _matchId has changed since.
  const std::string matchId = *_matchId;
  ValidateTourAssets(view->TourId(), WhileAlive([matchId](FriendlyMatchPopupViewController& popup) {
                       popup._s.battleRequestsClient->SendAcceptRequest(
                           matchId, popup.WhileAlive([](FriendlyMatchPopupViewController& accepted) {
                             accepted._waitingRequest = true;
                             // Here the wait begins only after the server took the answer, so the
                             // failure branch has no wait to undo, unlike in SendRequestClick.
                             accepted._s.battleRequestsClient->WaitForMatch();
                             if (FriendlyMatchPopupView* shown = accepted.TView()) shown->SetCloseVisible(true);
                           }),
                           popup.WhileAlive([](FriendlyMatchPopupViewController& refused) {
                             refused.ShowMessage(kInviteCanceledKey);
                             refused.Close();
                           }));
                     }),
                     WhileAlive([](FriendlyMatchPopupViewController& popup) {
                       popup.ShowMessage(kInviteCanceledKey);
                       // A player who cancels the download cannot play the match, so this counts
                       // as a refusal: the sender's request is cancelled on the server and the
                       // popup closes.
                       popup.RefuseClick();
                     }),
                     WhileAlive([](FriendlyMatchPopupViewController& popup) {
                       // The arena did not load: the answer panel again, so that the player is not left waiting.
                       if (FriendlyMatchPopupView* shown = popup.TView()) {
                         shown->SetCloseVisible(true);
                         shown->SetWaiting(false);
                       }
                     }));
}

void FriendlyMatchPopupViewController::RefuseClick() {
  _waitingRequest = false;
  FriendlyMatchPopupView* view = TView();
  if (view) {
    view->SetCloseVisible(false);
    view->SetWaiting(true);
  }
  // The view may be missing, for example when this is reached from a cancelled download, yet the
  // refusal is still reported and sent.
  _s.analytics.FriendMatchInvitationRejected(ActiveMember(), ActiveRequest());
  if (view && view->Muted()) Mute();
  if (!_matchId) {
    Close();
    return;
  }
  const auto close = WhileAlive([](FriendlyMatchPopupViewController& popup) { popup.Close(); });
  // Success and failure both close, so a refusal does not hold the player in the popup when the
  // server does not confirm it.
  _s.battleRequestsClient->SendCancelRequest(*_matchId, close, close);
}

void FriendlyMatchPopupViewController::Mute() {
  _s.analytics.FriendMatchInvitationMute(ActiveMember(), ActiveRequest());
  _s.battleRequestsClient->MuteFriendlyMatches(
      WhileAlive([](FriendlyMatchPopupViewController& popup) {
        // Ids first: each cancel's answer changes the held list.
        std::vector<std::string> others;
        for (const auto& request : popup._s.battleRequestsClient->GetRequests()) {
          // Compares a string with an optional: when _matchId is empty the two are unequal for
          // every request, and all held ones are cancelled.
          if (request.MatchId() != popup._matchId) {
            others.push_back(request.MatchId());
          }
        }
        for (const std::string& id : others) {
          popup._s.battleRequestsClient->SendCancelRequest(id, nullptr, nullptr);
        }
      }),
      nullptr);
}

// Reports a cancellation only once a friend has been loaded. With no request on the server it
// closes directly; otherwise the popup stays until the server confirms, with the close control
// hidden so that the cancel is not sent twice.
void FriendlyMatchPopupViewController::CloseClick() {
  if (_activeBattleTeamMemberInfo) {
    _s.analytics.FriendMatchInvitationCancelled(*_activeBattleTeamMemberInfo, ActiveRequest());
  }
  if (!_matchId) {
    Close();
    return;
  }
  if (FriendlyMatchPopupView* view = TView()) view->SetCloseVisible(false);
  _s.battleRequestsClient->SendCancelRequest(*_matchId, WhileAlive([](FriendlyMatchPopupViewController& popup) {
    // The wait ends only after the server confirmed the cancel. If the cancel fails, the request
    // still stands and a match found for it can still be received.
    popup._s.battleRequestsClient->CancelWaitForMatch();
    popup.Close();
  }),
                                             WhileAlive([](FriendlyMatchPopupViewController& popup) {
                                               // The request is still held: the player may try again.
                                               if (FriendlyMatchPopupView* view = popup.TView())
                                                 view->SetCloseVisible(true);
                                             }));
}

// Only asks the owner to close through its callback; the popup's own state is reset in Dismiss.
// Without a callback nothing happens.
void FriendlyMatchPopupViewController::Close() {
  if (_onClose) _onClose();
}

void FriendlyMatchPopupViewController::ReceivedRequest(const metagame::BattleRequestInfo& request) {
  // The hub decides whether to show the request; a delay of 0 asks it to do so at once.
  _s.mainHub.FriendlyMatchPopupSetupRequest(0.0f);
  _s.analytics.FriendMatchInvitationReceived(request);
}

void FriendlyMatchPopupViewController::ReceivedCancel(const std::optional<metagame::BattleRequestInfo>& request) {
  // Pushes about other held requests, or without a request, leave the open popup alone.
  if (!_matchId || !request || request->MatchId() != *_matchId) return;
  ShowMessage(kInviteCanceledKey);
  // The wait is ended only if a send or an accept had succeeded; a request still being looked at
  // has none.
  if (_waitingRequest) {
    _waitingRequest = false;
    _s.battleRequestsClient->CancelWaitForMatch();
  }
  Close();
}

void FriendlyMatchPopupViewController::ReceivedMatchInfo(
    const gameplay_data::MatchmakingData& data, const std::shared_ptr<networking::IGameplayClient>& client,
    const std::shared_ptr<const networking::IGameplayRemoteConfig>& tolerances) {
  // The rows still hold the agreed terms, for the sender and the receiver alike. Without a view
  // the match falls back to no cap, the first tour that is not practice, and all strings.
  const FriendlyMatchPopupView* view = TView();
  // In this configuration no cap is 0, not the one-above-highest value that SendRequestClick
  // sends.
  const int32_t levelCap = view ? view->LevelCap() : 0;
  const std::string tourId = view ? view->TourId() : _s.toursConfig.GetFirstNonPracticeTourID();
  const bool allStrings = !view || view->AllStrings();
  if (!allStrings) {
    const gameplay_data::PlayerItemInfoPtr active = _s.inventory.ActiveString();
    // Equips nylon only when another string, or none, is active, so a player already using it
    // causes no extra request.
    if (!active || active->ItemId() != kNylonStringId) {
      _s.playerClient->EquipItem(kNylonStringId, _s.inventory.ActiveDeckId(), kNylonEquipLocation, nullptr, false);
    }
  }
  const gameplay_data::FriendMatchConfiguration configuration(levelCap, tourId, allStrings);
  const std::shared_ptr<FriendsMatchmakingViewController> screen =
      _s.screens->CreateFriendsMatchmakingViewController(_s.mainHub.Wallet(), configuration);
  // The popup goes with the hub as the screen becomes the root: the cancel step holds only what outlives them, the
  // wireframe and its own share of the screens.
  framework::ISceneWireframe& wireframe = _s.wireframe;
  screen->Setup(
      0, tourId, nullptr,
      [screens = _s.screens, &wireframe] {
        wireframe.PresentViewController(screens->CreateMainHubViewController(), nullptr);
      },
      [] {});
  // Skipped for 0, which would otherwise be shown as a cap of level 0.
  if (levelCap != 0) screen->SetupTourCap(levelCap);
  // The match is handed over before presenting, so the screen has its opponent and client from the
  // start. Presenting comes last because the popup may go with the old root.
  screen->SetFoundMatch(data, client, tolerances);
  wireframe.PresentViewController(screen, nullptr);
}

void FriendlyMatchPopupViewController::Present() {
  FriendlyMatchPopupView* view = TView();
  if (shared::IWalletViewController* wallet = _s.mainHub.Wallet(); wallet && view) wallet->AddHiddenOnView(*view);
}

// Undoes Present by taking the view off the wallet again, and cancels picture requests that have
// not answered. _matchId and the view's contents stay until the next setup replaces them.
void FriendlyMatchPopupViewController::Dismiss() {
  _isOpen = false;
  FriendlyMatchPopupView* view = TView();
  if (shared::IWalletViewController* wallet = _s.mainHub.Wallet(); wallet && view) wallet->RemoveFromView(*view);
  _requestCanceler.CancelRequests();
  // A fresh canceler keeps the next opening's picture requests apart from those just cancelled.
  _requestCanceler = core::RequestCanceler();
}

// Coming back to the app while the popup is open acts like the close control, so a challenge
// already sent is cancelled on the server. Going into the background does nothing.
void FriendlyMatchPopupViewController::OnApplicationPause(bool pause) {
  if (!pause && _isOpen) CloseClick();
}

// The answer uses only what it captured, the url and the receiver, and not the popup, so it needs
// no WhileAlive. The url goes back with the picture so that the receiver can tell which one it
// got.
void FriendlyMatchPopupViewController::GetFriendPicture(const std::string& url, IFriendsTab::PictureResult result) {
  FriendlyMatchPopupView* view = TView();
  const int32_t request = _s.pictureClient->GetPicture(
      url, engine::Weak<engine::GameObject>(view ? &view->GetGameObject() : nullptr),
      [url, result = std::move(result)](const ui::Sprite& picture) {
        if (result) result(url, picture);
      },
      0);
  _requestCanceler.Add(Cancelable(_s.pictureClient), request);
}

void FriendlyMatchPopupViewController::ValidateTourAssets(const std::string& tourId, Action success, Action cancel,
                                                          Action failed) {
  const metagame::TourConfig tour = _s.toursConfig.GetTourById(tourId);
  using Status = main_hub::TourLoader::TourLoadCompletionStatus;
  // The hub view is the popup's own: a download that ends after the popup went asks nothing of it.
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> popup = main_hub::TourLoader::Load(
      tour.TourNameKey(), _s.tourAssets.GetSceneAssetBundleById(tourId), _s.assetBundleLibrary, *_s.screens, _s.texts,
      main_hub::TourLoader::TourDownloadReason::Match,
      WhileAlive([tourId, success = std::move(success), cancel, failed = std::move(failed)](
                     FriendlyMatchPopupViewController& self, Status status) {
        if (status == Status::Failed) {
          if (failed) failed();
          return;
        }
        self._s.mainHub.LoadTourArena(tourId, success, cancel);
      }),
      cancel);
  // Load hands back a download popup only when there is one to show; null means nothing has to be
  // presented.
  if (popup) PresentViewController(std::move(popup));
}

void FriendlyMatchPopupViewController::ShowMessage(const std::string& key) {
  _s.wireframe.ShowMessage(_s.texts.GetLocalizedString(key, {}), nullptr);
}

}  // namespace social
