#pragma once

// DumbGameplayViewController is a placeholder for the match screen: instead
// of a match it asks the player to type a word, and pressing the button
// sends the gameplay cheat that ends the match with a win for the sender
// (the match server refuses cheats where they are not allowed). Present
// starts the game loop and closes the "loading" view; the match handler's
// end hides the controls; Dismiss destroys the handler. It lives in its own
// library that no program links: nothing builds this screen. Frame-loop only.

#include <memory>
#include <string>

#include "core/event.h"
#include "match/front_end/match_handler.h"
#include "match/front_end/placeholder/dumb_gameplay_view.h"
#include "match/networking/gameplay_client.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"

namespace front_end {

class DumbGameplayViewController final : public framework::ViewControllerImplementation<DumbGameplayView> {
 public:
  // `gameplayClient` may be null (the button then sends nothing). Throws
  // std::invalid_argument for an unknown view template. REQUIRES:
  // `wireframe` outlives the screen; `gameLoop` is set.
  DumbGameplayViewController(engine::World& world, const std::string& viewTemplate,
                             std::shared_ptr<networking::IGameplayClient> gameplayClient,
                             std::shared_ptr<IGameLoop> gameLoop, framework::ISceneWireframe& wireframe);

  // Subscribes Finished to the handler's OnEnded, for the screen's life.
  void SetMatchHandler(std::shared_ptr<IMatchHandler> matchHandler);

  void Present() override;
  void Dismiss() override;
  void OnApplicationPause(bool pause) override;

  // Sends the win cheat when there is a gameplay client.
  void SendFinish();
  // The match handler's end.
  void Finished();

 private:
  // Fixed after construction.
  std::shared_ptr<networking::IGameplayClient> _gameplayClient;
  std::shared_ptr<IGameLoop> _gameLoop;
  framework::ISceneWireframe& _wireframe;
  core::Subscription viewFinished_;

  // Frame-loop state.
  std::shared_ptr<IMatchHandler> _matchHandler;
  core::Subscription handlerEnded_;
};

}  // namespace front_end
