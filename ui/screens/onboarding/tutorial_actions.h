#pragma once

// The actions a tutorial flow hangs around its steps: they move the player
// between the loading view, the main hub and the tutorial hub, and start or
// stop the menu music. Each runs synchronously, keeps nothing but its
// constructor arguments (none owned: REQUIRES they outlive the action) and
// may run any number of times. The loading view is held by requester ids; an
// action that swaps requesters presents the new id before it dismisses the
// old one, so the view never closes in between. Frame-loop only.

#include <functional>
#include <memory>

#include "assets/audio/metagame_audio_collection.h"
#include "metagame/models/tutorial_step.h"
#include "platform/engine/world.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/onboarding/tutorial_screen_factory.h"

namespace onboarding {

// The loading view's requester ids the actions use.
inline constexpr const char* kLoadingRequester = "loading";
inline constexpr const char* kMainMenuRequester = "main_menu";
inline constexpr const char* kMainMenuOrRejoinRequester = "main_menu_or_rejoin_match";

using MetagameAudioPlayer = assets::MetagameAudioCollection::Player;

// Presents "loading", then dismisses "main_menu_or_rejoin_match".
class CleanUpAndDisplayLoadingTutorialAction final : public metagame::ITutorialAction {
 public:
  explicit CleanUpAndDisplayLoadingTutorialAction(framework::ISceneWireframe& sceneWireframe)
      : _sceneWireframe(sceneWireframe) {}
  void Execute() override;

 private:
  framework::ISceneWireframe& _sceneWireframe;
};

// Dismisses "loading"; nothing when it is not held.
class DismissLoadingTutorialAction final : public metagame::ITutorialAction {
 public:
  explicit DismissLoadingTutorialAction(framework::ISceneWireframe& sceneWireframe) : _sceneWireframe(sceneWireframe) {}
  void Execute() override { _sceneWireframe.DismissLoading(kLoadingRequester, nullptr); }

 private:
  framework::ISceneWireframe& _sceneWireframe;
};

class StopAudioTutorialAction final : public metagame::ITutorialAction {
 public:
  explicit StopAudioTutorialAction(const MetagameAudioPlayer& audioPlayer) : _audioPlayer(audioPlayer) {}
  void Execute() override { _audioPlayer.StopMusic(); }

 private:
  const MetagameAudioPlayer& _audioPlayer;
};

// What both hub actions share: they present "main_menu", dismiss "loading",
// make the screens' root scene active and play the main-menu music, then
// present their hub as the root screen.
class HubTutorialAction : public metagame::ITutorialAction {
 public:
  HubTutorialAction(engine::World& world, framework::ISceneWireframe& sceneWireframe, MetagameAudioPlayer& audioPlayer,
                    ITutorialScreenFactory& viewControllerFactory, std::function<void()> onComplete)
      : _world(world),
        _sceneWireframe(sceneWireframe),
        _audioPlayer(audioPlayer),
        _viewControllerFactory(viewControllerFactory),
        _onComplete(std::move(onComplete)) {}

 protected:
  // Everything up to presenting the hub.
  void LeaveLoadingForTheHub();

  engine::World& _world;
  framework::ISceneWireframe& _sceneWireframe;
  MetagameAudioPlayer& _audioPlayer;
  ITutorialScreenFactory& _viewControllerFactory;
  const std::function<void()> _onComplete;
};

// A new main hub; the completion is kept and never called.
class GoToMainHubAction final : public HubTutorialAction {
 public:
  using HubTutorialAction::HubTutorialAction;
  void Execute() override;
};

// A new tutorial main hub, handed the completion.
class GoToTutorialHubAction final : public HubTutorialAction {
 public:
  using HubTutorialAction::HubTutorialAction;
  void Execute() override;
};

// Plays the main-menu music, presents "loading" (and leaves it held),
// dismisses "main_menu_or_rejoin_match", sets up a new starter-character
// screen and presents it over the root screen, which stays in place; with
// no root screen yet, the character screen becomes the root.
class GoToCharacterSelectAction final : public metagame::ITutorialAction {
 public:
  GoToCharacterSelectAction(framework::ISceneWireframe& sceneWireframe, MetagameAudioPlayer& audioPlayer,
                            ITutorialScreenFactory& viewControllerFactory, bool showWithCharactersDescriptions,
                            std::function<void()> selectionSuccessCallback, std::function<void()> charClickedCallback,
                            std::function<void()> charConfirmedCallback)
      : _sceneWireframe(sceneWireframe),
        _audioPlayer(audioPlayer),
        _viewControllerFactory(viewControllerFactory),
        _showWithCharactersDescriptions(showWithCharactersDescriptions),
        _selectionSuccessCallback(std::move(selectionSuccessCallback)),
        _charClickedCallback(std::move(charClickedCallback)),
        _charConfirmedCallback(std::move(charConfirmedCallback)) {}
  void Execute() override;

 private:
  framework::ISceneWireframe& _sceneWireframe;
  MetagameAudioPlayer& _audioPlayer;
  ITutorialScreenFactory& _viewControllerFactory;
  const bool _showWithCharactersDescriptions;
  const std::function<void()> _selectionSuccessCallback;
  const std::function<void()> _charClickedCallback;
  const std::function<void()> _charConfirmedCallback;
};

}  // namespace onboarding
