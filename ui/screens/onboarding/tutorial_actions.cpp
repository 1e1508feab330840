/*
 * Carries out a tutorial's screen changes by driving a wireframe, an audio player and a screen
 * factory, all held by reference. Both hub actions run one shared helper and then differ in the
 * screen they ask the factory for. The other two work on the "loading" requester directly, and the
 * character choice adds a screen presented over the current root.
 */
#include "ui/screens/onboarding/tutorial_actions.h"

#include "ui/framework/framework.h"
#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"

namespace onboarding {

// Leaves "main_menu" held: neither this helper nor the hub actions release it, so another caller
// must.
void HubTutorialAction::LeaveLoadingForTheHub() {
  _sceneWireframe.PresentLoadingView(kMainMenuRequester);
  _sceneWireframe.DismissLoading(kLoadingRequester, nullptr);
  _sceneWireframe.SetActiveScene(framework::Framework::RootScene(_world));
  _audioPlayer.SetMusicState(assets::MetagameAudioCollection::MusicState::kMainMenu);
  _audioPlayer.PlayMusic();
}

void CleanUpAndDisplayLoadingTutorialAction::Execute() {
  _sceneWireframe.PresentLoadingView(kLoadingRequester);
  _sceneWireframe.DismissLoading(kMainMenuOrRejoinRequester, nullptr);
}

void GoToMainHubAction::Execute() {
  LeaveLoadingForTheHub();
  _sceneWireframe.PresentViewController(_viewControllerFactory.CreateMainHubViewController(), nullptr);
}

void GoToTutorialHubAction::Execute() {
  LeaveLoadingForTheHub();
  // The completion is copied, so a second run hands the next hub the same one.
  _sceneWireframe.PresentViewController(_viewControllerFactory.CreateTutorialMainHubViewController(_onComplete),
                                        nullptr);
}

void GoToCharacterSelectAction::Execute() {
  _audioPlayer.SetMusicState(assets::MetagameAudioCollection::MusicState::kMainMenu);
  _audioPlayer.PlayMusic();
  _sceneWireframe.PresentLoadingView(kLoadingRequester);
  _sceneWireframe.DismissLoading(kMainMenuOrRejoinRequester, nullptr);
  std::shared_ptr<CharacterSelectTutorialViewController> characterSelect =
      _viewControllerFactory.CreateCharacterSelectTutorialViewController();
  // Setup comes before presenting, so the screen has its callbacks when it appears.
  characterSelect->Setup(_showWithCharactersDescriptions, _selectionSuccessCallback, _charClickedCallback,
                         _charConfirmedCallback);
  // Over the root, never over the loading view: that one goes, with what it presents, once "loading" is released.
  if (const framework::ViewControllerPtr root = _sceneWireframe.RootViewController()) {
    root->PresentViewController(std::move(characterSelect));
  } else {
    _sceneWireframe.PresentViewController(std::move(characterSelect), nullptr);
  }
}

}  // namespace onboarding
