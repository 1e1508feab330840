/*
 * Runs the matchmaking screen from the search to the moment the match screen takes over. Setup
 * fills the view, and Present subscribes to the matchmaking handler and asks it for a match. A
 * found match becomes a MatchRun held in `_run`, which moves on through the client connection, the
 * prepare-match message, the animations and countdown, the equip exchange and the arena load to
 * StartGameplay. `_run`, `_closed` and `_canRestart` decide which late callbacks still count:
 * dropping the run silences its continuations, and `_canRestart` is set only between the prepared
 * match and the equip broadcast. Failures and cancellations meet in CloseMatchmakingView, which
 * disconnects a client not yet handed over and plays the exit animation.
 */
#include "ui/screens/match_flow/matchmaking_view_controller.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/arenas/arena_scene_collection_extensions.h"
#include "core/logging/logger.h"
#include "platform/native/vibration.h"
#include "ui/screens/match_flow/profile_deck.h"

namespace match_flow {

using gameplay_data::ItemType;

// One found match on its way in. Only the screen holds it: the continuations handed to the gameplay client, the
// picture client, the scene pool and the view hold it weakly, so they end with it when the screen closes (and the
// client, which holds them, is not kept alive by itself).
struct MatchmakingViewController::MatchRun {
  MatchRun(const gameplay_data::MatchmakingData& matchmakingData, IMatchmakingHandler::ClientPtr gameplayClient,
           IMatchmakingHandler::RemoteConfigPtr gameplayRemoteConfig)
      : data(matchmakingData), client(std::move(gameplayClient)), remoteConfig(std::move(gameplayRemoteConfig)) {}

  // A copy, because the run is used long after the event that delivered the data has returned.
  const gameplay_data::MatchmakingData data;
  const IMatchmakingHandler::ClientPtr client;
  const IMatchmakingHandler::RemoteConfigPtr remoteConfig;
  // Null until the prepare-match message has been turned into match data. The animation, equip and
  // loading steps are started only after that, so they dereference it directly.
  IMatchmakingHandler::MatchDataPtr matchData;
  // The opponent's look, from the first item of each type.
  std::optional<engine::Sprite> opponentCharacter;
  // Stays at its default when the opponent's deck has no character.
  engine::Gradient opponentGradient;
  // Null when the tour has no assets; the match then starts without loading scenes.
  std::shared_ptr<const assets::ArenaSceneCollection> arena;
  bool flip = false;
  core::Subscription cancelled;
  core::Subscription disconnected;
};

namespace {

// Callbacks are optional here, and calling an empty std::function would throw.
void Run(const std::function<void()>& action) {
  if (action) action();
}

// Empty when the wallet is null, is not a ViewController or has no shared owner. The constructor
// records which case held in `_walletTracked`, because an empty pointer alone cannot tell "never
// tracked" from "already gone".
std::weak_ptr<framework::ViewController> WalletLife(shared::IWalletViewController* wallet) {
  auto* screen = dynamic_cast<framework::ViewController*>(wallet);
  return screen ? screen->weak_from_this() : std::weak_ptr<framework::ViewController>();
}

// The outcome of the screen presented last in a world.
struct LastPresented {
  // The object is shared with the screen, so it stays readable after the screen has been
  // destroyed.
  std::shared_ptr<const MatchmakingViewController::SearchOutcome> outcome;
};

// Wraps `f(run, args...)` so that it runs only while `run` is the screen's current match.
template <typename R, typename F>
auto WhileRun(const std::shared_ptr<R>& run, F f) {
  // The locked pointer keeps the run alive until `f` returns, even when `f` closes the screen and
  // so empties `_run`. `f` may capture the bare `this`, since the screen holds the lasting strong
  // reference and the run expires with it.
  return [weak = std::weak_ptr(run), f = std::move(f)](auto&&... args) {
    if (auto current = weak.lock()) f(current, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

template <typename F>
auto MatchmakingViewController::WhileLive(F f) {
  // The flag is held by shared pointer and tested first: once the screen is destroyed, `this`
  // dangles and Live() must not be called. The order of the two conditions therefore matters.
  return [alive = _alive, this, f = std::move(f)](auto&&... args) {
    if (*alive && Live()) f(std::forward<decltype(args)>(args)...);
  };
}

MatchmakingViewController::MatchmakingViewController(engine::World& world, const std::string& viewTemplate,
                                                     std::unique_ptr<IMatchmakingHandler> matchmakingHandler,
                                                     Dependencies dependencies, Action restartAction,
                                                     shared::IWalletViewController* walletVc)
    : ViewControllerImplementation(world, viewTemplate),
      _world(world),
      _matchmakingHandler(std::move(matchmakingHandler)),
      _d(std::move(dependencies)),
      _restartAction(std::move(restartAction)),
      _walletVc(walletVc),
      _walletLife(WalletLife(walletVc)),
      _walletTracked(!_walletLife.expired()) {
  MatchmakingView* view = TView();
  view->texts = &_d.texts;
  view->routines = _d.routines;
  _consumablesLogic = std::make_unique<MatchmakingConsumableLogic>(
      *view, _d.wireframe, _d.itemAssets, *_d.itemConfigs, _d.client, _d.shopClient, _d.playerCache, _d.shopCache,
      _d.inventoryCache, _d.analytics, _d.itemAssets, _d.texts);
}

// Callbacks wrapped by WhileLive hold the same flag and do nothing from here on.
MatchmakingViewController::~MatchmakingViewController() { *_alive = false; }

// ---- Set-up and search ----

void MatchmakingViewController::Setup(int32_t entryFee, const std::string& tourId,
                                      gameplay_data::PlayerItemInfoPtr replacedItem, Action cancelCallback,
                                      Action prepareMatchCallback) {
  _cancelCallback = std::move(cancelCallback);
  // Owned by this screen and destroyed in Dismiss; the view is only given a pointer to it.
  _cinematicCamera = _d.tourAssetsFactory.CreateMatchmakingCinematicCamera(tourId);
  const bool suggestion = _matchmakingHandler->ConsumableSuggestionEnabled();
  MatchmakingView* view = TView();
  if (!view) return;

  // Both stay at their defaults when no character is equipped or the equipped one has no item id,
  // and the panel is set up all the same.
  std::optional<engine::Sprite> character;
  engine::Gradient gradient;
  if (const gameplay_data::PlayerItemInfoPtr equipped = _d.inventoryCache.GetEquippedCharacter();
      equipped && equipped->ItemId()) {
    character = _d.itemAssets.GetCharacterSprite(*equipped->ItemId());
    gradient = _d.itemAssets.GetCharacterColor(*equipped->ItemId());
  }
  if (MatchmakingPlayerView* player = view->_playerView.Get()) {
    player->SetupPlayer(std::nullopt, character, gradient, _d.playerCache.Name(), _d.playerCache.Trophies());
  }
  const assets::TourCourtAssetsPtr tour = _d.tourAssetsFactory.GetAssets(tourId);
  // The view can call back late, so the cancel and suggestion actions go through WhileLive.
  // `prepareMatchCallback` is passed on as it came and has no such guard. A tour without assets
  // gives the view a default-constructed set.
  view->Setup(WhileLive([this] { Cancel(); }), std::move(prepareMatchCallback),
              tour ? *tour : assets::TourCourtAssets{}, entryFee, suggestion, _cinematicCamera.Get(),
              WhileLive([this] { _consumablesLogic->ConsumableButtonClick(); }));
  if (suggestion) _consumablesLogic->SetupConsumableMenu(replacedItem, ShowStringsAsConsumables());
  // The panel was set up above without an avatar; it is filled in when the picture arrives. The
  // view is looked up again because it may be gone by then.
  RequestPicture(_d.playerCache.ProviderUserPicUrl(), WhileLive([this](const ui::Sprite& picture) {
                   if (MatchmakingView* shown = TView()) shown->SetupPlayerAvatar(picture);
                 }),
                 0);
}

// The level is kept in every case, because CappedAttributes applies it to both decks. The cap text
// is set only if the level really lowers the active deck; a deck that cannot be capped is logged
// and counts as not capped.
void MatchmakingViewController::SetupTourCap(int32_t capLevel) {
  _capLevel = capLevel;
  bool capped = false;
  try {
    capped = _d.inventoryCache.ActiveDeck().Cap(capLevel).Capped();
  } catch (const std::out_of_range& error) {
    core::Logger::LogError("The active deck cannot be capped: {error}", std::string(error.what()));
  }
  if (capped && TView()) TView()->SetCapText(_d.texts.GetLocalizedString(kTourCapKey, {}));
}

// Unlike the tour cap, the text is set whether or not the active deck is affected by the level.
void MatchmakingViewController::SetupTournamentCap(int32_t capLevel) {
  _capLevel = capLevel;
  if (MatchmakingView* view = TView()) view->SetCapText(_d.texts.GetLocalizedString(kTournamentCapKey, {}));
}

// Returns the live object, not a snapshot: a screen still running goes on writing its codes into
// it. Null if no screen has been presented in this world.
std::shared_ptr<const MatchmakingViewController::SearchOutcome> MatchmakingViewController::LastOutcome(
    engine::World& world) {
  return world.PerWorld<LastPresented>().outcome;
}

void MatchmakingViewController::Present() {
  _world.PerWorld<LastPresented>().outcome = _outcome;
  // Dropping the old subscriptions first keeps a second Present from leaving two sets. Registering
  // comes before RequestMatch so that an event raised inside that call is heard.
  UnregisterCallbacks();
  RegisterCallbacks();
  _matchmakingHandler->RequestMatch(WhileLive([this](float estimatedTime) {
    if (MatchmakingView* view = TView()) view->SetEstimatedTime(estimatedTime);
  }));
  MatchmakingView* view = TView();
  if (view) view->HideCancel(_d.configuration.RemoteConfig()->TimeToAllowCancelMatchmaking());
  // Unscaled time, as in MatchFound, so that a changed time scale does not distort the measured
  // wait.
  _requestMatchStartTime = _world.GetTime().UnscaledTime();
  if (shared::IWalletViewController* wallet = Wallet(); wallet && view) wallet->AddStaticOnView(*view);
}

void MatchmakingViewController::RegisterCallbacks() {
  // Through the virtual slot, so that a subclass's MatchFound hears it.
  _matchFoundSubscription = _matchmakingHandler->MatchFound().Subscribe(
      [this](const gameplay_data::MatchmakingData& data, const IMatchmakingHandler::ClientPtr& client,
             const IMatchmakingHandler::RemoteConfigPtr& config) { MatchFound(data, client, config); });
  _matchFailedSubscription = _matchmakingHandler->MatchFailed().Subscribe(
      [this](const std::string& code, const std::string& message) { MatchFailed(code, message); });
  _matchCancelledSubscription = _matchmakingHandler->MatchCancelled().Subscribe([this] { CloseMatchmakingView(); });
}

// The handlers capture a bare `this`, so closing, dismissing and handing over the match each come
// through here.
void MatchmakingViewController::UnregisterCallbacks() {
  _matchFoundSubscription.Reset();
  _matchFailedSubscription.Reset();
  _matchCancelledSubscription.Reset();
}

// Only asks the handler. The screen closes when the handler raises MatchCancelled, so a request
// that is not granted leaves it open.
void MatchmakingViewController::Cancel() { _matchmakingHandler->CancelMatch(); }

void MatchmakingViewController::ForceCancel() { _matchmakingHandler->ForceCancelMatch(); }

// The code and raw message go only into the outcome; the player sees a localized text.
void MatchmakingViewController::MatchFailed(const std::string& code, const std::string& message) {
  _outcome->searchCode = code;
  _outcome->searchMessage = message;
  ConnectionError(_d.texts.GetLocalizedString(kFindMatchErrorKey, {}));
}

// An open consumable panel takes the first press. After that, back acts as the cancel button and
// only while that button is visible, so it cannot get round the delay before cancelling or cancel
// a match already found.
void MatchmakingViewController::Back() {
  if (_consumablesLogic->ConsumablesShown()) {
    _consumablesLogic->ConsumableViewClose();
    return;
  }
  if (MatchmakingView* view = TView(); view && view->CancelButtonVisible()) Cancel();
}

// Coming back to the app between the prepared match and the equip broadcast restarts instead of
// resuming. The flag is cleared before the action runs, so a disconnect that follows cannot start
// a second restart.
void MatchmakingViewController::OnApplicationFocus(bool focus) {
  ViewController::OnApplicationFocus(focus);
  if (!focus || !_canRestart) return;
  _canRestart = false;
  Run(_restartAction);
}

void MatchmakingViewController::OnApplicationPause(bool pause) {
  if (pause && Live()) ForceCancel();
}

// ---- The way into the match ----

void MatchmakingViewController::MatchFound(const gameplay_data::MatchmakingData& matchmakingData,
                                           const IMatchmakingHandler::ClientPtr& client,
                                           const IMatchmakingHandler::RemoteConfigPtr& gameplayRemoteConfig) {
  if (!Live()) return;
  // With a configured wait of 5 seconds, a search started at 100 vibrates for a match found at 105
  // or later, but not at 104.
  const float now = _world.GetTime().UnscaledTime();
  // +infinity before Present: never.
  if (now >= _requestMatchStartTime +
                 static_cast<float>(_d.configuration.RemoteConfig()->VibrateOnMatchFoundAfterElapsedTime())) {
    native::Vibration::Of(_world).Vibrate();
  }
  if (MatchmakingView* view = TView()) view->HideCancelForever();

  const std::string playerId = _d.playerCache.PlayerId();
  const auto& player = matchmakingData.GetPlayerProfile(playerId);
  const auto& opponent = matchmakingData.GetOpponentProfile(playerId);
  auto run = std::make_shared<MatchRun>(matchmakingData, client, gameplayRemoteConfig);
  // Stored before the checks below, so that the failure path finds the run in DropRun and
  // disconnects its client if there is one.
  _run = run;
  // The address is available only from the concrete client. With any other implementation, or a
  // null client, the outcome's server is left as it was.
  if (const auto* link = dynamic_cast<const networking::GameplayClient*>(client.get())) {
    _outcome->server = link->Ip() + ":" + std::to_string(link->Port());
  }
  if (!client || !gameplayRemoteConfig || !player || !opponent) {
    OnConnectionFailed("", "The found match has no client, tolerances or players");
    return;
  }
  _d.analytics.SetMatchMemory(_d.toursConfig.GetTourById(matchmakingData.TourId()).TourNumber(),
                              matchmakingData.MatchId(), matchmakingData.Region(), player->PlayerId(),
                              opponent->PlayerId());
  _matchmakingHandler->FoundMatch(matchmakingData.MatchId(), opponent->Trophies(), gameplayRemoteConfig->MaxTTL(),
                                  IsBot(*opponent), matchmakingData.MatchQuality());
  ConnectGameplayClient(run);
}

void MatchmakingViewController::ConnectGameplayClient(const RunPtr& run) {
  networking::IGameplayClient& client = *run->client;
  // Registered before connecting; stays until the message arrives.
  client.OnMatchCancelled(
      WhileRun(run, [this](const RunPtr&, const networking::NullMessage&) { OnMatchCancelledByServer(); }));
  // The first continuation only wires up the debug menu. The prepare-match message is what carries
  // the match forward, and the error continuation closes the screen.
  client.Connect(_d.playerCache.PlayerAccessToken(),
                 WhileRun(run,
                          [this](const RunPtr& current) {
                            _d.debugMenu.SetupGameplayClient(current->client.get(), current->data.MatchId(),
                                                             _d.playerCache.PlayerId());
                          }),
                 WhileRun(run,
                          [this](const RunPtr& current, const networking::PrepareMatchMessage& message) {
                            try {
                              current->matchData = _matchmakingHandler->CreateMatchData(current->data, message);
                            } catch (const std::out_of_range& error) {
                              // A prepare-match message without our game ids cannot be played.
                              OnConnectionFailed("", error.what());
                              // Closing has dropped the run by now, and PlayerAccepted needs the
                              // match data that could not be built.
                              return;
                            }
                            PlayerAccepted(current);
                          }),
                 WhileRun(run,
                          [this](const RunPtr&, const networking::GameplayErrorMessage& error) {
                            OnConnectionFailed(std::to_string(error.Code), error.Message);
                          }),
                 ShowStringsAsConsumables());
}

void MatchmakingViewController::PlayerAccepted(const RunPtr& run) {
  // Opens the restart window: until OnEquipped or DropRun clears the flag, a lost connection or a
  // regained focus runs the restart action.
  _canRestart = true;
  const auto& opponent = run->data.GetOpponentProfile(_d.playerCache.PlayerId());
  _matchmakingHandler->EnteredMatch(run->data.MatchId(), opponent->Trophies(), IsBot(*opponent),
                                    run->data.MatchQuality(), opponent->Mu(), opponent->Sigma());
  StopRoulleteAndContinueMatchmakingAnimations(
      run, WhileRun(run, [this](const RunPtr& current) { MatchFoundAnimCompleted(current); }));
  networking::IGameplayClient& client = *run->client;
  client.OnLeftMatch([](const networking::LeftMatchMessage&) {});
  // This event and the message handler registered before connecting share one reaction. Whichever
  // comes first drops the run, so WhileRun lets a later one pass without effect.
  run->cancelled =
      client.OnCancelledHandler().Subscribe(WhileRun(run, [this](const RunPtr&) { OnMatchCancelledByServer(); }));
  run->disconnected = client.OnDisconnectedHandler().Subscribe(
      WhileRun(run, [this](const RunPtr& current) { OnDisconnectedAfterAccept(current); }));
  client.OnEquipped(
      WhileRun(run, [this](const RunPtr& current, const networking::OrderedMap<int32_t, std::string>& items) {
        OnEquipped(current, items);
      }));
}

void MatchmakingViewController::StopRoulleteAndContinueMatchmakingAnimations(const RunPtr& run, Action completion) {
  const auto& opponent = run->data.GetOpponentProfile(_d.playerCache.PlayerId());
  auto slots = GetProfileDeck(opponent->EquippedItems(), *_d.itemConfigs);
  if (const auto character = slots->find(ItemType::Character); character != slots->end()) {
    const std::string& id = *character->second->ItemId();
    // Kept in the run because the picture callback below needs the look only later.
    run->opponentCharacter = _d.itemAssets.GetCharacterSprite(id);
    run->opponentGradient = _d.itemAssets.GetCharacterColor(id);
  }
  auto opponentAttributes = CappedAttributes(gameplay_data::Deck(slots, _d.itemConfigs));
  // The rest of the sequence hangs on this answer: the view stops the roulette on the delivered
  // picture and gets `completion` from here, which leads on to the countdown. The opponent is
  // looked up again inside the callback, since a local reference would not last that long.
  RequestPicture(opponent->ProviderUserPicUrl(),
                 WhileRun(run,
                          [this, opponentAttributes = std::move(opponentAttributes),
                           completion = std::move(completion)](const RunPtr& current, const ui::Sprite& picture) {
                            MatchmakingView* view = TView();
                            if (!view) return;
                            const auto& shownOpponent = current->data.GetOpponentProfile(_d.playerCache.PlayerId());
                            view->MatchFoundOnFindMatch(picture, current->opponentCharacter, current->opponentGradient,
                                                        shownOpponent->Name(), shownOpponent->Trophies(),
                                                        opponentAttributes,
                                                        CappedAttributes(_d.inventoryCache.ActiveDeck()),
                                                        _d.playerCache.SlowdownFactor(), completion);
                          }),
                 kOpponentPictureTimeoutSeconds);
}

// Both decks pass through here with the same level, so the comparison panel shows them under equal
// conditions. The rows name their icons only, so the sprites are filled in afterwards.
framework::widgets::PanelCompareStatsView::Attributes MatchmakingViewController::CappedAttributes(
    const gameplay_data::Deck& deck) const {
  try {
    auto rows = assets::DeckExtensions::GetDeckAttributes(deck.Cap(_capLevel), _d.attributeFactory);
    for (assets::ItemAttributeData& row : rows) {
      row.SetAttributeSprite(_d.viewAssetsFactory.GetAbilitySprite(row.AttributeIconName()));
    }
    return rows;
  } catch (const std::out_of_range& error) {
    // A deck without a character or with an unknown item: the comparison stays empty, the match goes on.
    core::Logger::LogWarning("Matchmaking deck without stats: {error}", std::string(error.what()));
    return {};
  }
}

void MatchmakingViewController::MatchFoundAnimCompleted(const RunPtr& run) {
  MatchmakingView* view = TView();
  if (!view) return;
  // The delay comes from the match data built out of the server's prepare message. MatchStart runs
  // when the view reports the countdown as over.
  view->MatchFoundAndStarting(run->matchData->Delay,
                              WhileRun(run, [this](const RunPtr& current) { MatchStart(current); }));
}

void MatchmakingViewController::MatchStart(const RunPtr& run) {
  // Read only now, after the countdown, so that a string equipped while it ran is the one reported
  // to the server.
  const gameplay_data::PlayerItemInfoPtr string = _d.inventoryCache.ActiveDeck().TryGetItemInfo(ItemType::String);
  _consumablesLogic->SetStarting();
  networking::EquippingMessage message;
  message.MatchId = run->matchData->MatchId;
  message.AccessToken = _d.playerCache.PlayerAccessToken();
  // This is the player's numeric id within the match, not the account id used to look up the
  // profile. OnEquipped finds the player's entry by the same number.
  message.PlayerId = run->matchData->GetPlayerGameplayProfile(_d.playerCache.PlayerId())->Id();
  // A player without a string still sends the message, with an empty item id.
  message.ItemId = string && string->ItemId() ? *string->ItemId() : "";
  run->client->Equipped(message);
}

void MatchmakingViewController::OnEquipped(const RunPtr& run,
                                           const networking::OrderedMap<int32_t, std::string>& items) {
  // Cleared: a restart is under way.
  if (!_canRestart) return;
  // Cleared before anything else, so a repeated broadcast is ignored and the restart window is
  // closed for good.
  _canRestart = false;
  // From here on these two client events no longer close or restart the screen, and the arena load
  // is not interrupted by them.
  ReleaseClientEvents(run);
  try {
    run->matchData->UpdateMatchdata(std::map<int32_t, std::string>(items.begin(), items.end()), *_d.itemConfigs);
  } catch (const std::out_of_range& error) {
    // Not fatal: the load goes on with the match data as it stands.
    core::Logger::LogError("The equip broadcast names an unknown item: {error}", std::string(error.what()));
  }
  const int32_t gameId = run->matchData->GetPlayerGameplayProfile(_d.playerCache.PlayerId())->Id();
  // The server's answer decides which string is equipped, so the local inventory is brought into
  // line with it. No entry for this player means nothing to change.
  if (const std::string* own = items.Find(gameId)) {
    try {
      _d.inventoryCache.EquipItem(*own);
    } catch (const std::out_of_range& error) {
      core::Logger::LogError("The server's string is not in the inventory: {error}", std::string(error.what()));
    }
  }
  LoadGameplayOperation(run);
}

void MatchmakingViewController::ReleaseClientEvents(const RunPtr& run) {
  run->cancelled.Reset();
  run->disconnected.Reset();
}

void MatchmakingViewController::LoadGameplayOperation(const RunPtr& run) {
  const assets::TourCourtAssetsPtr tour = _d.tourAssetsFactory.GetAssets(run->matchData->TourId);
  run->arena = tour ? tour->arenaAssets : nullptr;
  // The second player sees the arena mirrored.
  run->flip = !run->matchData->P1() || _d.playerCache.PlayerId() != run->matchData->P1()->PlayerId();
  // Two requesters hold the loading view. The arena's is dismissed once the scenes are in; this
  // one is dismissed here only when no match screen could be made, so loading stays up between the
  // two steps.
  _d.wireframe.PresentLoadingView(kLoadingRequester);
  _d.metagameAudioPlayer.SetMusicVolume(0.0f);
  if (!run->arena || run->arena->Empty()) {
    StartGameplay(run);
    return;
  }
  _d.wireframe.PresentLoadingView(kArenaLoadingRequester);
  // If the screen closes during the load, the run is gone and the match is not started.
  _d.scenePool.Load(run->arena, WhileRun(run, [this](const RunPtr& current) {
                      _d.wireframe.DismissLoading(kArenaLoadingRequester, nullptr);
                      try {
                        _d.wireframe.SetActiveScene(current->arena->ActiveSceneName());
                      } catch (const assets::NoMatchingSceneError& error) {
                        // A missing active scene is tolerated; the match starts anyway.
                        core::Logger::LogWarning("The match arena has no active scene: {error}",
                                                 std::string(error.what()));
                      }
                      StartGameplay(current);
                    }));
}

void MatchmakingViewController::StartGameplay(const RunPtr& run) {
  // Presenting the match screen may release this screen's last owner.
  const auto keep = weak_from_this().lock();
  if (run->arena) assets::ArenaSceneCollectionExtensions::SetFlipOnLoadedArenas(_world, *run->arena, run->flip);
  // The handler's events must no longer close this screen while the match is being created.
  UnregisterCallbacks();
  const gameplay_data::MatchData& matchData = *run->matchData;
  const auto& player = matchData.GetPlayerGameplayProfile(_d.playerCache.PlayerId());
  // Any profile with another in-match id than the player's, the last one if there are several.
  // Without one, the start is not reported, but the match is still created.
  std::shared_ptr<gameplay_data::IPlayerGameplayProfile> opponent;
  for (const auto& [gameId, profile] : matchData.Profiles()) {
    if (gameId != player->Id()) opponent = profile;
  }
  if (opponent) _matchmakingHandler->StartedMatch(matchData, *player, *opponent);
  _d.externalRequestHandler.SetReplayRequestHandler(std::make_shared<services::NullReplayRequestHandler>());
  front_end::Match match = _matchmakingHandler->CreateMatch(run->remoteConfig, run->matchData, run->client, [] {});
  _d.analytics.LogDeviceMemory(kDeviceMemoryContext, run->arena ? run->arena->Name() : "");
  // Checked while `_run` is still set, so ConnectionError disconnects the client that no match has
  // taken over.
  if (!match.ViewController) {
    core::Logger::LogError("The match has no screen");
    _d.wireframe.DismissLoading(kLoadingRequester, nullptr);
    ConnectionError(_d.texts.GetLocalizedString(kConnectionErrorKey, {}));
    return;
  }
  // Handed over: the match owns the client now, and nothing of this screen runs any more.
  const IMatchmakingHandler::ClientPtr client = run->client;
  // With no run left, a later DropRun from Dismiss finds no client to disconnect, and `_closed`
  // turns CloseMatchmakingView into a no-op. Clearing the run any later would risk cutting the
  // connection the match now uses.
  _run.reset();
  _closed = true;
  if (framework::View* view = match.ViewController->View()) view->GetGameObject().SetActive(true);
  _d.wireframe.PresentViewController(match.ViewController, nullptr);
  // Sent through the local copy, and only after the match screen is presented, so the server hears
  // "ready" when there is a screen to play on.
  client->SendReadyForMatch();
  const int32_t period = _d.configuration.RemoteConfig()->GameplayLatencySamplingPeriod();
  // Captures the analytics service and the period but not `this`, because sampling goes on after
  // this screen is gone.
  client->StartLatencyMonitor(period, [&analytics = _d.analytics, period](std::vector<int16_t> samples) {
    analytics.GameplayLatency(samples, period);
  });
  // Dismiss and CloseMatchmakingView dispose the same handler, so Dispose has to tolerate repeated
  // calls.
  _matchmakingHandler->Dispose();
}

// ---- Failures and closing ----

void MatchmakingViewController::OnConnectionFailed(const std::string& errorCode, const std::string& errorMessage) {
  // The code and message reach the log and the outcome's join fields, which are separate from the
  // search fields MatchFailed writes. The code may be empty when the failure arose on this side.
  core::Logger::LogError(kConnectErrorLog, errorCode, errorMessage);
  _outcome->joinCode = errorCode;
  _outcome->joinMessage = errorMessage;
  _matchmakingHandler->FailedToEnterMatch(errorCode);
  ConnectionError(_d.texts.GetLocalizedString(kConnectionErrorKey, {}));
}

void MatchmakingViewController::OnMatchCancelledByServer() {
  _outcome->serverCancelled = true;
  _matchmakingHandler->CanceledMatch();
  ConnectionError(_d.texts.GetLocalizedString(kTimeoutErrorKey, {}));
}

void MatchmakingViewController::OnDisconnectedAfterAccept(const RunPtr&) {
  // Outside the restart window a disconnect is ignored, which also covers one caused by DropRun
  // itself.
  if (!_canRestart) return;
  _canRestart = false;
  Run(_restartAction);
}

void MatchmakingViewController::ConnectionError(const std::string& message) {
  // The cancel callback may make a new screen the root, which releases this one's last owner.
  const auto keep = weak_from_this().lock();
  // Does nothing if the screen is already closed, but the message is shown either way.
  CloseMatchmakingView();
  _d.wireframe.ShowMessage(message, nullptr);
}

void MatchmakingViewController::DropRun() {
  // Has to come before Disconnect: the local pointer below still holds the run, so a disconnect
  // event raised inside that call gets through WhileRun and would otherwise trigger a restart.
  _canRestart = false;
  // A match found but not handed over: its connection goes with the screen.
  if (const RunPtr run = std::exchange(_run, nullptr)) {
    if (run->client) {
      run->client->Disconnect();
      // Most failures reach here inside the transport's poll of this very client: it is released a frame later,
      // once that poll has returned, and only the client outlives the run (its continuations end with the run).
      _d.routines.DispatchAsync([client = run->client] {}, 0.0f);
    }
  }
}

void MatchmakingViewController::CloseMatchmakingView() {
  if (_closed) return;
  // The cancel callback, which the exit animation runs at once, may make a new screen the root (a friendly match's
  // builds a new hub), which releases this one's last owner.
  const auto keep = weak_from_this().lock();
  // Set before the callbacks below run, so that a failure or cancellation arriving during the
  // close returns at the check above.
  _closed = true;
  UnregisterCallbacks();
  DropRun();
  if (MatchmakingView* view = TView()) {
    view->PlayExitSequenceAnimation(
        [alive = _alive, this] {
          // The animation may end after the screen has been destroyed by its parent, so the shared
          // flag is tested before `this` is touched.
          if (*alive) SelfDismiss();
        },
        _cancelCallback);
  } else {
    // Without a view there is no animation to carry the two steps, so they run here directly, the
    // cancel callback still first.
    Run(_cancelCallback);
    SelfDismiss();
  }
  _matchmakingHandler->Dispose();
}

shared::IWalletViewController* MatchmakingViewController::Wallet() const {
  // A tracked wallet that has been destroyed yields null. One that could not be tracked at
  // construction is returned as given, and its owner must keep it alive for as long as this
  // screen.
  return _walletTracked && _walletLife.expired() ? nullptr : _walletVc;
}

void MatchmakingViewController::Dismiss() {
  _closed = true;
  UnregisterCallbacks();
  DropRun();
  // Pictures still on their way are dropped, since the view they were meant for is going.
  _requestCanceler.CancelRequests();
  if (engine::GameObject* camera = _cinematicCamera.Get()) _world.Destroy(camera);
  if (MatchmakingView* view = TView(); view && Wallet()) Wallet()->RemoveFromView(*view);
  // A screen its parent took away is closed too: a tournament's reserved gems must not outlive it.
  _matchmakingHandler->Dispose();
}

void MatchmakingViewController::RequestPicture(const std::string& url, metagame::IPictureClient::Callback callback,
                                               int32_t timeoutSeconds) {
  if (!_d.pictureClient) return;
  MatchmakingView* view = TView();
  // Ties the request to the view's game object through a weak reference; it is null when there is
  // no view.
  const engine::Weak<engine::GameObject> owner = view ? &view->GetGameObject() : nullptr;
  const int32_t id = _d.pictureClient->GetPicture(url, owner, std::move(callback), timeoutSeconds);
  // 0: answered inside the call, nothing to cancel.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_d.pictureClient); cancelable && id != 0) {
    // Remembered so that Dismiss can cancel the request. Clients that do not implement
    // ICancelableClient are left to finish, and the callback's own guard then decides whether the
    // answer counts.
    _requestCanceler.Add(cancelable, id);
  }
}

}  // namespace match_flow
