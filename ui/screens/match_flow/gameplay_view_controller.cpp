/*
 * Carries match calls out to the overlay's view and user actions back to the client. Outgoing
 * calls look the view up when they are made, so one that comes after the view is gone ends in a
 * null panel or is skipped. Returning signals (forfeit, skip, match end, loaded avatars) hold only
 * weak references, so a late one finds nobody and stops there. Order matters for calls that bind
 * to the parts: the scores panel and goal banner go in first, then button callbacks, set-up data
 * and expression handlers. The match handler's two flags decide where an emoji or speech appears.
 */
#include "ui/screens/match_flow/gameplay_view_controller.h"

#include "assets/arenas/arena_scene_collection_extensions.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace match_flow {

// ---- GameplayShortLivedMessageViewController ----

GameplayShortLivedMessageViewController::GameplayShortLivedMessageViewController(engine::World& world,
                                                                                 const std::string& viewTemplate)
    : ShortLivedMessageViewController(world, viewTemplate) {
  // Without a view the time stays at its initial 0.0f.
  if (shared::ShortLivedMessageView* view = TView()) _animationTime = view->GetFadeAnimationTime();
}

// Destroys the whole game object that carries the view, not just the view component. With no view
// left there is nothing to do, so a repeated call is harmless once the view lookup returns null.
void GameplayShortLivedMessageViewController::DestroyView() {
  if (shared::ShortLivedMessageView* view = TView()) view->GetWorld().Destroy(&view->GetGameObject());
}

// ---- GameplayViewController ----

GameplayViewController::ToastFactory GameplayViewController::ToastsOf(engine::World& world, std::string toastTemplate) {
  // The template name is moved into the closure, which therefore does not depend on the caller's
  // string, while the world is held by reference only. Every call builds a new toast controller,
  // so two messages never share one.
  return [&world, toastTemplate = std::move(toastTemplate)] {
    return std::make_shared<GameplayShortLivedMessageViewController>(world, toastTemplate);
  };
}

// An empty toast factory is accepted and turns short messages off. The button and match-end
// callbacks use weak_from_this, so the controller has to be owned by a shared_ptr by the time they
// are set up; otherwise the weak reference is empty and the callbacks do nothing.
GameplayViewController::GameplayViewController(engine::World& world, ToastFactory toastFactory,
                                               const std::string& viewTemplate, telemetry::IAnalytics* analytics,
                                               std::shared_ptr<metagame::IPictureClient> pictureClient,
                                               const assets::ArenaSceneCollection* arenaSceneCollection,
                                               metagame::IMetagameLocalization* texts)
    : ViewControllerImplementation<GameplayView>(world, viewTemplate),
      _toastFactory(std::move(toastFactory)),
      _analytics(analytics),
      _pictureClient(std::move(pictureClient)),
      _arenaSceneCollection(arenaSceneCollection),
      _texts(texts) {
  if (GameplayView* view = TView()) view->SetLocalization(texts);
}

// Works in part without a view: the arena reset and the enter animation are skipped, but the
// height hook still runs and receives 0.0f, so its listener is told a value on each presentation.
void GameplayViewController::Present() {
  GameplayView* view = TView();
  if (_arenaSceneCollection && view) {
    assets::ArenaSceneCollectionExtensions::ResetVisuals(view->GetWorld(), *_arenaSceneCollection, false);
  }
  if (view) view->GameplayScoresView().PlayEnterAnimation();
  if (UpdateUiScreenHeightRatioCallback) {
    UpdateUiScreenHeightRatioCallback(view ? view->GameplayScoresView().TopHudScreenHeightRatio() : 0.0f);
  }
}

// The handler is used without a null check here and elsewhere; that holds because the field starts
// with the null handler and SetMatchHandler demands a real one. Avatar requests can be cancelled
// only if RequestPicture registered them.
void GameplayViewController::Dismiss() {
  _matchHandler->Destroy();
  _requestCanceler.CancelRequests();
}

// The base class tears down first, then the attached children, such as the emoji panel, are
// dismissed. Dismiss leaves those children alone, so this is where they go.
void GameplayViewController::Destroy() {
  ViewControllerImplementation<GameplayView>::Destroy();
  DismissAttachedControllers();
}

void GameplayViewController::OnApplicationBackKeyPressed() {
  // Any of the calls below may lead to the release of the last outside owner, so this reference
  // keeps the controller alive until the method returns.
  const auto keep = shared_from_this();
  if (framework::ViewControllerPtr top = TopPresentedViewController()) top->Back();
  // A local list is walked because a child's Back may detach it and change the controller's own
  // set during the loop. No step stops the next: the skip callback runs even when a presented
  // controller or a child has already reacted to Back.
  const std::vector<framework::ViewControllerPtr> children = AttachedViewControllers();
  for (const framework::ViewControllerPtr& child : children) child->Back();
  if (_skipCallback) _skipCallback();
}

// The panel gets its texts before it is installed, so the view never passes calls on to a panel
// that still lacks them. If the view or the panel is missing, the part installed so far stays in
// place.
void GameplayViewController::SetScoresView(engine::GameObject& scoresView) {
  GameplayView* view = TView();
  auto* panel = scoresView.GetComponentInChildren<GameplayScoresView>(true);
  if (!view || !panel) return;
  panel->SetLocalization(_texts);
  view->SetScoresView(*panel);
}

void GameplayViewController::SetScoreChangeAnimationView(engine::GameObject& scoreChangeView) {
  GameplayView* view = TView();
  if (!view) return;
  // The banner is known only by its interface, so each component of the object is tested with a
  // cast. Only the object itself is searched, not its children, and the first match wins: with two
  // banners on it, the second is ignored.
  for (engine::Component* component : scoreChangeView.GetComponents<engine::Component>()) {
    if (auto* banner = dynamic_cast<IGameplayScoreChangeView*>(component)) {
      view->SetScoreChangeAnimationView(*banner);
      return;
    }
  }
}

// ---- Set-up ----

void GameplayViewController::Setup(const GameplayFullSetup& setup) {
  GameplayView* view = TView();
  if (!view) return;
  // Names, attributes and camera go to the parts installed at this moment, so both parts belong in
  // place before this call.
  view->Setup(setup.players, setup.gameplayCamera, setup.intermissionDuration, setup.playerStringAttributes,
              setup.visitorStringAttributes);
  RequestPicture(setup.homeProfileUrl, true);
  RequestPicture(setup.visitorProfileUrl, false);
}

// Asks for one avatar; the flag picks the side, true for the local player and false for the
// opponent. The banner is looked up when the picture arrives, not when it is requested, so the
// picture goes to whichever banner is installed then.
void GameplayViewController::RequestPicture(const std::string& url, bool player) {
  GameplayView* view = TView();
  if (!_pictureClient || !view) return;
  engine::Weak<GameplayView> target = view;
  const int32_t request = _pictureClient->GetPicture(
      url, &view->GetGameObject(),
      [target, player](const ui::Sprite& sprite) {
        GameplayView* live = target.Get();
        if (!live) return;
        if (player) {
          live->GameplayScoreChangeView().SetupPlayerProfileImage(sprite);
        } else {
          live->GameplayScoreChangeView().SetupOpponentProfileImage(sprite);
        }
      },
      0);
  // Not every picture client can cancel. The request number is kept only for one that can, and
  // Dismiss then cancels it.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_pictureClient)) {
    _requestCanceler.Add(cancelable, request);
  }
}

// The short set-up: no gameplay camera, empty string attributes and no avatar requests. Player
// fields not assigned here keep their defaults.
void GameplayViewController::Setup(const std::string& homeName, const std::string& visitorName, int32_t homeTrophies,
                                   int32_t visitorTrophies, float intermissionDurationSeconds) {
  GameplayView* view = TView();
  if (!view) return;
  GameplayPlayersSetup players;
  players.homeName = homeName;
  players.visitorName = visitorName;
  players.homeTrophies = homeTrophies;
  players.visitorTrophies = visitorTrophies;
  view->Setup(players, nullptr, intermissionDurationSeconds, {}, {});
}

// ---- Forwarding ----

namespace {

// The view's panel, or a null one while the view is gone.
IGameplayScoresView& PanelOf(GameplayView* view) {
  // A reference must be returned even without a view, so one do-nothing panel lives for the rest
  // of the program and is shared by all controllers in that state.
  static NullGameplayScores none;
  return view ? view->GameplayScoresView() : none;
}

}  // namespace

IGameplayScoresView& GameplayViewController::GetGameplayScoresView() { return PanelOf(TView()); }

// Resolved anew on each call. A caller that stores the reference does not follow a later change of
// panel and should ask again.
front_end::IStaminaView& GameplayViewController::GetStaminaView() { return GetGameplayScoresView().GetStaminaView(); }

void GameplayViewController::SetupScore(const std::string& homeScore, const std::string& visitorScore) {
  GetGameplayScoresView().SetupScore(homeScore, visitorScore);
}

void GameplayViewController::SetupHomeScore(const std::string& homeScore, const std::string& visitorScore) {
  if (GameplayView* view = TView()) view->SetupHomeScore(homeScore, visitorScore);
}

void GameplayViewController::SetupOpponentScore(const std::string& homeScore, const std::string& visitorScore) {
  if (GameplayView* view = TView()) view->SetupOpponentScore(homeScore, visitorScore);
}

void GameplayViewController::HideChangeScoreView() {
  if (GameplayView* view = TView()) view->HideScoreChangeView();
}

void GameplayViewController::SetService(bool isHome) { GetGameplayScoresView().SetService(isHome); }

void GameplayViewController::ShowScores() { GetGameplayScoresView().ShowScores(); }

void GameplayViewController::HideScores() { GetGameplayScoresView().HideScores(); }

void GameplayViewController::SetScoreVisible(bool visible) {
  if (visible) {
    ShowScores();
  } else {
    HideScores();
  }
}

void GameplayViewController::ShowTrophies() { GetGameplayScoresView().ShowTrophies(); }

void GameplayViewController::HideTrophies() { GetGameplayScoresView().HideTrophies(); }

// The action stays in this controller and the panel receives only a weak wrapper, so a press after
// the controller is gone does nothing. OnForfeit reads the stored action at the press, so a later
// action replaces the earlier one. A panel installed after this call does not receive the wrapper.
void GameplayViewController::SetupForfeitButton(std::function<void()> action) {
  _forfeitCallback = std::move(action);
  GetGameplayScoresView().SetupForfeitButton([self = weak_from_this()] {
    if (auto live = std::static_pointer_cast<GameplayViewController>(self.lock())) live->OnForfeit();
  });
}

void GameplayViewController::SetForfeitVisible(bool visible) {
  if (visible) {
    GetGameplayScoresView().ShowForfeit();
  } else {
    GetGameplayScoresView().HideForfeit();
  }
}

void GameplayViewController::HideForfeit() { GetGameplayScoresView().HideForfeit(); }

// Same scheme as the forfeit button, but the stored callback has a second trigger, the Back key.
// Hiding the skip button does not clear it, so Back still runs it afterwards.
void GameplayViewController::SetupSkipCallback(std::function<void()> callback) {
  _skipCallback = std::move(callback);
  GetGameplayScoresView().SetupSkipCallback([self = weak_from_this()] {
    if (auto live = std::static_pointer_cast<GameplayViewController>(self.lock())) live->OnSkip();
  });
}

void GameplayViewController::HideSkipButton() { GetGameplayScoresView().HideSkipButton(); }

void GameplayViewController::OnForfeit() {
  if (_forfeitCallback) _forfeitCallback();
}

void GameplayViewController::OnSkip() {
  if (_skipCallback) _skipCallback();
}

void GameplayViewController::HideEverything() {
  HideScores();
  HideForfeit();
  HideSkipButton();
  HideChangeScoreView();
}

void GameplayViewController::SetStaminaVisible(bool visible) { GetStaminaView().SetVisible(visible); }

void GameplayViewController::UpdateLocalPlayerPowerBar(float progress) {
  GetGameplayScoresView().UpdateLocalPlayerPowerBar(progress);
}

void GameplayViewController::InstantlyUpdateLocalPlayerPowerBar(float progress) {
  GetGameplayScoresView().InstantlyUpdateLocalPlayerPowerBar(progress);
}

void GameplayViewController::UpdateOpponentPowerBar(float progress) {
  GetGameplayScoresView().UpdateOpponentPowerBar(progress);
}

// Unlike the forfeit and skip callbacks, this one goes straight to the panel: the controller keeps
// no copy and adds no lifetime guard.
void GameplayViewController::SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) {
  GetGameplayScoresView().SetupSpecialPowerTrigger(enabled, std::move(callback));
}

void GameplayViewController::UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) {
  GetGameplayScoresView().UpdateSpecialPowerTrigger(isCharged, isQueued, isActive);
}

void GameplayViewController::HideSpecialPower() { GetGameplayScoresView().HideSpecialPower(); }

void GameplayViewController::SetupDebug(int32_t ping, const std::string& text) {
  GetGameplayScoresView().SetupDebug(ping, text);
}

void GameplayViewController::SetupScoreMarker(int32_t targetScore) {
  if (GameplayView* view = TView()) view->SetupScoreMarker(targetScore);
}

// Running the completion is up to the view, so without a view it is dropped.
void GameplayViewController::IncreaseScore(std::function<void()> completion) {
  if (GameplayView* view = TView()) view->IncreaseScore(std::move(completion));
}

void GameplayViewController::Show2ndServeMessage(bool fromPlayer) {
  GetGameplayScoresView().Show2ndServeMessage(fromPlayer);
}

void GameplayViewController::ShowMatchPointMessage(bool fromPlayer) {
  GetGameplayScoresView().ShowMatchPointMessage(fromPlayer);
}

void GameplayViewController::ShowDeuceMessage() { GetGameplayScoresView().ShowDeuceMessage(); }

void GameplayViewController::HideHuds() { GetGameplayScoresView().HideStringsHud(); }

// With no factory the call is ignored and the previous toast stays the last one. Otherwise the new
// toast replaces the held one, and a factory that returns null leaves none.
void GameplayViewController::ShowShortLivedMessage(const std::string& text) {
  if (!_toastFactory) return;
  _toast = _toastFactory();
  if (_toast) _toast->Setup(text, nullptr);
}

engine::Camera* GameplayViewController::UICamera() const {
  GameplayView* view = TView();
  return view ? view->UICamera() : nullptr;
}

// ---- Match handler and bubbles ----

void GameplayViewController::SetMatchHandler(std::shared_ptr<IGameplayMatchHandler> matchHandler) {
  _matchHandler = std::move(matchHandler);
  // The handler's event gets a weak reference, so the subscription does not keep the controller
  // alive. Storing the subscription ties it to this controller, and a new handler replaces it.
  _matchEnded = _matchHandler->OnEnded().Subscribe([self = weak_from_this()] {
    if (auto live = std::static_pointer_cast<GameplayViewController>(self.lock())) live->OnMatchEnded();
  });
}

// Clears the display before the victory animation starts, then closes whatever is presented on
// top, so a dialog does not cover the animation. The controller holds itself for the duration,
// since these steps may release its last owner.
void GameplayViewController::OnMatchEnded() {
  const auto keep = shared_from_this();
  HideEverything();
  if (GameplayView* view = TView()) view->OnVictoryAnimation();
  // The local pointer keeps the presented controller alive after its dismissal, so that Destroy
  // can still be called on it.
  if (const framework::ViewControllerPtr presented = PresentedViewController()) {
    DismissViewController(presented);
    presented->Destroy();
  }
}

void GameplayViewController::SetEmojiPanelViewController(std::shared_ptr<framework::ViewController> emojiPanel) {
  _emojiViewController = std::move(emojiPanel);
  // Attaching makes the panel a child, which is how it receives Back and is dismissed in Destroy.
  if (_emojiViewController) AttachViewController(_emojiViewController);
}

// Both the play and victory calculators get this size. If the view or its scaler is missing, the
// canvas view's standard resolution stands in, so they always have one to work with.
engine::Vector2 GameplayViewController::ReferenceResolution() const {
  GameplayView* view = TView();
  ui::CanvasScaler* scaler = view ? view->CanvasScaler() : nullptr;
  return scaler ? scaler->ReferenceResolution() : framework::MainCanvasView::kReferenceResolution;
}

// Builds the three calculators for the local player's bubbles: play follows the character, victory
// follows the head with its own camera, and the goal one uses the banner's rectangle. The handler
// is moved into the view last, because its play calculator has to be set while the pointer is
// still held here.
void GameplayViewController::SetupPlayerExpressionHandler(int32_t playerId, std::shared_ptr<ExpressionHandler> handler,
                                                          engine::Camera* gameplayCamera, engine::Camera* victoryCamera,
                                                          engine::Transform& character,
                                                          engine::Transform& characterHead, float height) {
  GameplayView* view = TView();
  if (!view || !handler) return;
  auto gameplay = std::make_shared<GameplayPlayerBubblePositionCalculator>();
  gameplay->Setup(gameplayCamera, character, height, ReferenceResolution());
  handler->SetPositionCalculator(gameplay);
  auto banner = std::make_shared<RectPlayerBubblePositionCalculator>();
  // The rectangle is read once. If the banner offers none, the calculator is registered without a
  // Setup, and a banner installed later is not picked up.
  if (ui::RectTransform* rect = view->GameplayScoreChangeView().PlayerRectTransform()) banner->Setup(*rect);
  auto victory = std::make_shared<VictoryBubblePositionCalculator>();
  victory->Setup(victoryCamera, characterHead, height, ReferenceResolution());
  view->SetExpressionHandler(playerId, std::move(handler), gameplay, banner, victory);
}

// Mirrors the local player's version with the opponent's play and banner calculators and the
// banner's opponent rectangle; the victory calculator is of the same type for both. A change to
// the steps in one usually belongs in the other.
void GameplayViewController::SetupOpponentExpressionHandler(int32_t playerId,
                                                            std::shared_ptr<ExpressionHandler> handler,
                                                            engine::Camera* gameplayCamera,
                                                            engine::Camera* victoryCamera, engine::Transform& character,
                                                            engine::Transform& characterHead, float height) {
  GameplayView* view = TView();
  if (!view || !handler) return;
  auto gameplay = std::make_shared<GameplayOpponentBubblePositionCalculator>();
  gameplay->Setup(gameplayCamera, character, height, ReferenceResolution());
  handler->SetPositionCalculator(gameplay);
  auto banner = std::make_shared<RectOpponentBubblePositionCalculator>();
  if (ui::RectTransform* rect = view->GameplayScoreChangeView().OpponentRectTransform()) banner->Setup(*rect);
  auto victory = std::make_shared<VictoryBubblePositionCalculator>();
  victory->Setup(victoryCamera, characterHead, height, ReferenceResolution());
  view->SetExpressionHandler(playerId, std::move(handler), gameplay, banner, victory);
}

void GameplayViewController::ShowEmoji(int32_t playerId, const std::string& emojiId, int32_t playerScore,
                                       int32_t opponentScore) {
  // Both flags are needed. Match running: the view shows the bubble, reported as "gameplay". Match
  // ended but animation unfinished: still the view, reported as "victory". Both true: the match
  // handler shows it, reported as "endScreen", and the view is not asked. The null handler reports
  // a completed animation but no ended match, so it counts as running.
  if (_matchHandler->MatchEnded() && _matchHandler->VictoryAnimationCompleted()) {
    _matchHandler->ShowEmojiOnMatchEnd(playerId, emojiId);
    if (_analytics) _analytics->SendEmoji(kEmojiEndScreenLocation, emojiId, playerScore, opponentScore);
    return;
  }
  // Reported before the view looks up the player, so an id without a handler is still counted
  // although no bubble appears.
  if (_analytics) {
    _analytics->SendEmoji(_matchHandler->MatchEnded() ? kEmojiVictoryLocation : kEmojiGameplayLocation, emojiId,
                          playerScore, opponentScore);
  }
  if (GameplayView* view = TView()) view->ShowEmoji(playerId, emojiId);
}

// Chooses its target and location as ShowEmoji does. Speech has no analytics event of its own
// here: its id is sent through SendEmoji.
void GameplayViewController::ShowSpeech(int32_t playerId, const std::string& speechId, int32_t playerScore,
                                        int32_t opponentScore) {
  if (_matchHandler->MatchEnded() && _matchHandler->VictoryAnimationCompleted()) {
    _matchHandler->ShowSpeechOnMatchEnd(playerId, speechId);
    if (_analytics) _analytics->SendEmoji(kEmojiEndScreenLocation, speechId, playerScore, opponentScore);
    return;
  }
  if (_analytics) {
    _analytics->SendEmoji(_matchHandler->MatchEnded() ? kEmojiVictoryLocation : kEmojiGameplayLocation, speechId,
                          playerScore, opponentScore);
  }
  if (GameplayView* view = TView()) view->ShowSpeech(playerId, speechId);
}

void GameplayViewController::ChangeMuteStatus() {
  if (GameplayView* view = TView()) view->ChangeMuteStatus();
}

// ---- Assembly ----

std::shared_ptr<GameplayViewController> CreateGameplayViewController(
    engine::World& world, const std::string& viewTemplate, const std::string& scoresTemplate,
    const std::string& scoreChangeTemplate, const std::string& toastTemplate, bool enableScoresView,
    telemetry::IAnalytics* analytics, std::shared_ptr<metagame::IPictureClient> pictureClient,
    const assets::ArenaSceneCollection* arenaSceneCollection, metagame::IMetagameLocalization* texts) {
  // Created through make_shared because the later callback set-up relies on weak_from_this. Both
  // parts are installed before the controller is returned, so the caller can go on to Setup and
  // the buttons directly.
  auto controller = std::make_shared<GameplayViewController>(
      world, GameplayViewController::ToastsOf(world, toastTemplate), viewTemplate, analytics, std::move(pictureClient),
      arenaSceneCollection, texts);
  if (world.HasTemplate(scoresTemplate)) {
    if (engine::GameObject* scores = world.Instantiate(scoresTemplate)) {
      if (auto* panel = scores->GetComponentInChildren<GameplayScoresView>(true)) {
        // The enable flag is set before the panel is installed, so it is in place before the view
        // passes any call on.
        panel->SetEnableView(enableScoresView);
      }
      controller->SetScoresView(*scores);
    }
  }
  if (world.HasTemplate(scoreChangeTemplate)) {
    if (engine::GameObject* banner = world.Instantiate(scoreChangeTemplate)) {
      controller->SetScoreChangeAnimationView(*banner);
    }
  }
  return controller;
}

}  // namespace match_flow
