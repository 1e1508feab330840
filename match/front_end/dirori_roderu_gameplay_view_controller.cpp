/*
 * Runs the match screen from scene load to exit. A Start method prepares the score view and has
 * the bridge create the match; once the scene is loaded, OnMatchLoaded sets up the adapter and
 * begins a match, a replay or a tutorial. Events of the match handler then show the closing
 * background or the disconnection popup, and Dismiss ends the match and the views. The adapter is
 * held weakly, and the load callback and popup buttons capture weak references, since screen,
 * popup and match can go away in different orders.
 */
#include "match/front_end/dirori_roderu_gameplay_view_controller.h"

#include <cassert>

#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/front_end/tutorial/onboarding.h"
#include "match/tuning/world_tuning.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/metagame_localization.h"

namespace front_end {

namespace {

constexpr const char* kForfeitTitleKey = "popup_forfeit_title";
constexpr const char* kForfeitMessageKey = "popup_forfeit_message";
constexpr const char* kNoKey = "popup_button_no";
constexpr const char* kYesKey = "popup_button_yes";
constexpr const char* kDisconnectedTitleKey = "popup_iap_response_error_title";
constexpr const char* kDisconnectedMessageKey = "build_disconnected_error_message";
constexpr const char* kReturnKey = "build_popup_return_button";

}  // namespace

DiroriRoderuGameplayViewController::DiroriRoderuGameplayViewController(engine::World& world,
                                                                       const std::string& viewTemplate,
                                                                       Services services)
    : ViewControllerImplementation<DiroriRoderuGameplayView>(world, viewTemplate),
      world_(world),
      services_(std::move(services)) {
  // Later code uses these six without a null test. Localization may be null, and Localized tests
  // for it.
  assert(services_.assetBundleLibrary && services_.wireframe && services_.vcFactory && services_.popupFactory &&
         services_.runtimeConfiguration && services_.gameLoop);
  const assets::AssetBundleWrapperPtr views = services_.assetBundleLibrary->BundleViewTemplates();
  // Unlike the assert, this test also runs in builds that define NDEBUG.
  if (!views) throw std::logic_error("The view bundle is not loaded");
  _scoreViewWrapper = std::make_unique<ScoreViewWrapper>(world, *services_.vcFactory, *views, services_.analytics,
                                                         services_.localization);
  // Cleared by the destructor, so a button that outlives the screen reaches nothing.
  _scoreViewWrapper->SetupForfeitAction([this] { ShowForfeitPopup(); });
  _scoreViewWrapper->Present();
}

DiroriRoderuGameplayViewController::~DiroriRoderuGameplayViewController() { _scoreViewWrapper->SetupForfeitAction({}); }

std::string DiroriRoderuGameplayViewController::Localized(const std::string& key) const {
  // Without a localization service the key itself becomes the visible text.
  return services_.localization ? services_.localization->GetLocalizedString(key, {}) : key;
}

void DiroriRoderuGameplayViewController::StartMatch() {
  _scoreViewWrapper->SetupMatch();
  // The null tutorial client is how OnMatchLoaded recognises a match that is not a tutorial.
  StartWith(&SoccerGameplayBridge::Create, nullptr);
}

void DiroriRoderuGameplayViewController::StartReplay(const std::string& viewpointPlayerId) {
  _scoreViewWrapper->SetupReplay();
  // This must be set before StartWith: OnMatchLoaded picks the spectator path by its presence,
  // ahead of looking at the tutorial client for the way to play.
  replayViewpoint_ = viewpointPlayerId;
  StartWith(&SoccerGameplayBridge::Create, nullptr);
}

void DiroriRoderuGameplayViewController::StartCoachMatch(metagame::ITutorialClient& tutorialClient) {
  _scoreViewWrapper->SetupOnboarding();
  StartWith(&SoccerGameplayBridge::CreateCoachMatch, &tutorialClient);
}

// Shares the score view setup and the later PlayOnboarding path with StartCoachMatch; the creator
// function is the one difference.
void DiroriRoderuGameplayViewController::StartOnboarding(metagame::ITutorialClient& tutorialClient) {
  _scoreViewWrapper->SetupOnboarding();
  StartWith(&SoccerGameplayBridge::CreateOnboardingMatch, &tutorialClient);
}

void DiroriRoderuGameplayViewController::StartWith(Creator create, metagame::ITutorialClient* tutorialClient) {
  std::weak_ptr<ViewController> weak = weak_from_this();
  // The controller must already be owned by a shared_ptr, so a Start method cannot be called from
  // the constructor.
  assert(!weak.expired());
  // The callback captures tutorialClient as a plain pointer, so the client must outlive the
  // loading and the onboarding that follows it.
  simulation::KestrumAdapter* adapter =
      create(world_, *services_.runtimeConfiguration, *services_.assetBundleLibrary, [weak, tutorialClient] {
        if (auto self = std::static_pointer_cast<DiroriRoderuGameplayViewController>(weak.lock())) {
          self->OnMatchLoaded(tutorialClient);
        }
      });
  // OnMatchLoaded reads _adapter, so the load callback has to arrive after `create` has returned;
  // before this assignment it would not find the new adapter.
  _adapter = adapter;
  adapter->SetHud(_scoreViewWrapper.get());
}

void DiroriRoderuGameplayViewController::OnMatchLoaded(metagame::ITutorialClient* tutorialClient) {
  simulation::KestrumAdapter* adapter = _adapter.Get();
  if (!adapter) return;
  // The match moves the local player by the view's joystick while its setting is on.
  if (DiroriRoderuGameplayView* view = TView(); view && view->Joystick()) {
    // The scene is edited as a copy and written back, so its other fields keep their values.
    simulation::KestrumAdapter::Scene scene = adapter->GetScene();
    scene.gameplay.joystick = view->Joystick();
    scene.gameplay.joystickObject = &view->Joystick()->GetGameObject();
    adapter->SetScene(scene);
  }
  if (dismissed_) {
    // The screen went while the scene loaded: the scene and the object moved
    // into it go too, and no match starts.
    adapter->Cleanup();
    return;
  }
  // Played to the points its descriptor carries (the matches config's), the number the server scores a forfeit with;
  // the production settings the match's creation enforced hold the game's default. A tutorial sets its own.
  if (!tutorialClient && services_.matchData && services_.matchData->PointsToWinGame > 0) {
    // This is reached for a positive count alone, so a missing descriptor or a count of 0 leaves
    // the stored value. A replay gets here too, since it has no tutorial client.
    tuning::CheatsMenuOf(world_).SetGoals(services_.matchData->PointsToWinGame);
  }
  // A replay leaves here, before the player's id and the tutorial callbacks are set up, because it
  // is seen from replayViewpoint_.
  if (replayViewpoint_) {
    adapter->PlaySpectator(*services_.runtimeConfiguration, services_.matchData, services_.gameplayClient,
                           *replayViewpoint_);
    return;
  }
  // The callbacks below share ownership of the cache through this copy, so they need not capture
  // the controller, which may be gone when they run.
  std::shared_ptr<metagame::TutorialCache> tutorialCache = services_.cacheCollection.TutorialCache;
  const std::string playerId = services_.cacheCollection.PlayerCache->PlayerId();
  adapter->SetHasFinishedTutorial([tutorialCache] { return tutorialCache->HasFinishedTutorial(); });
  if (!tutorialClient) {
    adapter->Play(*services_.runtimeConfiguration, services_.matchData, services_.gameplayClient, playerId);
    return;
  }
  // The factory copies plain pointers to the configuration, localization and tutorial client. It
  // keeps none of them alive, so their owners must last until the factory can no longer run.
  const core::IRuntimeConfiguration* configuration = services_.runtimeConfiguration;
  metagame::IMetagameLocalization* localization = services_.localization;
  adapter->SetOnboardingFactory([tutorialCache, tutorialClient, configuration, localization] {
    return std::make_unique<Onboarding>(*tutorialCache, *tutorialClient, *configuration, localization);
  });
  adapter->PlayOnboarding(*services_.runtimeConfiguration, services_.matchData, services_.gameplayClient, playerId);
}

void DiroriRoderuGameplayViewController::SetMatchHandler(std::shared_ptr<IMatchHandler> matchHandler) {
  _matchHandler = std::move(matchHandler);
  // Both subscriptions are reset before the null test, so passing null also detaches the screen
  // from the previous handler. Their callbacks capture `this` and must not outlast the controller.
  disconnectedSubscription_ = {};
  endedSubscription_ = {};
  if (!_matchHandler) return;
  disconnectedSubscription_ = _matchHandler->OnDisconnected().Subscribe([this] { Disconnected(); });
  endedSubscription_ = _matchHandler->OnEnded().Subscribe([this] { Finished(); });
}

void DiroriRoderuGameplayViewController::Present() {
  services_.gameLoop->Start();
  services_.wireframe->DismissLoading(kLoadingRequesterId, nullptr);
  // The handler starts last, after the game loop has been started and the loading screen told to
  // go.
  if (_matchHandler) _matchHandler->Start();
}

void DiroriRoderuGameplayViewController::Dismiss() {
  // A scene that is still loading reports back later; OnMatchLoaded then sees this flag and cleans
  // up instead of starting a match.
  dismissed_ = true;
  // The subscriptions go before the match and handler are torn down, so an event raised on the way
  // cannot open a popup on a closing screen.
  disconnectedSubscription_ = {};
  endedSubscription_ = {};
  if (simulation::KestrumAdapter* adapter = _adapter.Get()) adapter->Cleanup();
  if (_matchHandler) _matchHandler->Destroy();
  _scoreViewWrapper->Destroy();
}

void DiroriRoderuGameplayViewController::OnApplicationPause(bool pause) {
  if (_matchHandler) _matchHandler->OnApplicationPause(pause);
}

void DiroriRoderuGameplayViewController::Finished() {
  if (DiroriRoderuGameplayView* view = TView()) view->SetBackgroundEnabled(true);
}

void DiroriRoderuGameplayViewController::ClosePopup(
    const std::weak_ptr<framework::IGenericPopupViewController>& popup) {
  // An expired pointer is skipped, so closing a popup that is already gone does nothing.
  if (const std::shared_ptr<framework::IGenericPopupViewController> open = popup.lock()) {
    open->DismissViewController();
    open->Destroy();
  }
}

void DiroriRoderuGameplayViewController::ShowForfeitPopup() {
  // A second press while the popup is up would present over it.
  if (Presenting()) return;
  std::shared_ptr<framework::IGenericPopupViewController> popup =
      services_.vcFactory->CreateGenericPopupViewController();
  IGenericPopupFactory& factory = *services_.popupFactory;
  // Weak: the popup holds its buttons.
  std::weak_ptr<framework::IGenericPopupViewController> weakPopup = popup;
  auto close = [weakPopup] { ClosePopup(weakPopup); };
  // The button captures this weak copy instead of the controller, so it can outlive both the
  // screen and the match; with the match gone, Yes just closes the popup.
  engine::Weak<simulation::KestrumAdapter> adapter = _adapter;
  popup->SetupTwoButtons(factory.CreatePopupStyle(GenericPopupStyleKind::kGenericPopupStyle,
                                                  Localized(kForfeitTitleKey), Localized(kForfeitMessageKey)),
                         factory.CreateCancelButton(Localized(kNoKey), close, GenericPopupButtonStyle::kRed,
                                                    assets::ButtonSoundType::kCancel),
                         factory.CreateConfirmButton(
                             Localized(kYesKey),
                             [close, adapter] {
                               close();
                               if (simulation::KestrumAdapter* host = adapter.Get()) host->Forfeit();
                             },
                             GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
                         factory.CreateCloseButton(close, assets::ButtonSoundType::kBack));
  PresentViewController(popup);
}

void DiroriRoderuGameplayViewController::Disconnected() {
  // A repeated event is ignored, so popups cannot stack up and the adapter is told once.
  if (disconnectionShown_) return;
  disconnectionShown_ = true;
  if (simulation::KestrumAdapter* adapter = _adapter.Get()) adapter->Disconnected();
  // ShowOnWindow receives a reference, so this member keeps the popup alive until its button moves
  // it out.
  disconnectionPopup_ = services_.vcFactory->CreateGenericPopupViewController();
  disconnectionPopup_->SetupTransition(false);
  IGenericPopupFactory& factory = *services_.popupFactory;
  // The controller owns the popup and the popup owns its button, so a strong pointer in the button
  // would close a cycle and keep all of them alive.
  std::weak_ptr<ViewController> weak = weak_from_this();
  disconnectionPopup_->SetupSingleButton(
      factory.CreatePopupStyle(GenericPopupStyleKind::kErrorPopupStyle, Localized(kDisconnectedTitleKey),
                               Localized(kDisconnectedMessageKey)),
      factory.CreateConfirmButton(
          Localized(kReturnKey),
          [weak] {
            auto self = std::static_pointer_cast<DiroriRoderuGameplayViewController>(weak.lock());
            if (!self) return;
            // Moving the pointer out empties the member, while the local one keeps the popup alive
            // until this callback returns, even though the popup is destroyed in the middle of it.
            const std::shared_ptr<framework::IGenericPopupViewController> popup = std::move(self->disconnectionPopup_);
            ClosePopup(popup);
            if (simulation::KestrumAdapter* host = self->_adapter.Get()) host->Cleanup();
            if (self->_matchHandler) self->_matchHandler->Cancel();
          },
          GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
      factory.CreateNullButton());
  // Goes through the wireframe and not PresentViewController, so an open forfeit popup does not
  // hold it back through the Presenting test.
  services_.wireframe->ShowOnWindow(*disconnectionPopup_);
}

}  // namespace front_end
