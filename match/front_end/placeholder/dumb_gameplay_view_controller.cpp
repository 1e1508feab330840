/*
 * Connects the placeholder view, the match handler and the gameplay client through two
 * subscriptions: the view's Finished event leads to SendFinish, and the handler's OnEnded leads to
 * Finished. The two paths are separate, so a press sends the cheat but hides nothing; the controls
 * go when the handler reports its end. The game loop must be set, while the client and the handler
 * may be null and are checked before use.
 */
#include "match/front_end/placeholder/dumb_gameplay_view_controller.h"

#include <cassert>

namespace front_end {

DumbGameplayViewController::DumbGameplayViewController(engine::World& world, const std::string& viewTemplate,
                                                       std::shared_ptr<networking::IGameplayClient> gameplayClient,
                                                       std::shared_ptr<IGameLoop> gameLoop,
                                                       framework::ISceneWireframe& wireframe)
    : ViewControllerImplementation<DumbGameplayView>(world, viewTemplate),
      _gameplayClient(std::move(gameplayClient)),
      _gameLoop(std::move(gameLoop)),
      _wireframe(wireframe) {
  assert(_gameLoop);
  viewFinished_ = TView()->Finished.Subscribe([this] { SendFinish(); });
}

void DumbGameplayViewController::SetMatchHandler(std::shared_ptr<IMatchHandler> matchHandler) {
  _matchHandler = std::move(matchHandler);
  // Assigning here replaces the subscription to an earlier handler; a null handler leaves an empty
  // one, so no end event reaches Finished.
  handlerEnded_ = _matchHandler ? _matchHandler->OnEnded().Subscribe([this] { Finished(); }) : core::Subscription();
}

void DumbGameplayViewController::Present() {
  _gameLoop->Start();
  _wireframe.DismissLoading("loading", nullptr);
}

void DumbGameplayViewController::Dismiss() {
  if (_matchHandler) _matchHandler->Destroy();
}

void DumbGameplayViewController::OnApplicationPause(bool pause) {
  if (_matchHandler) _matchHandler->OnApplicationPause(pause);
}

void DumbGameplayViewController::SendFinish() {
  if (!_gameplayClient) return;
  networking::GameplayCheatFeatures cheat;
  cheat.LoseMatch = false;
  cheat.WinMatch = true;
  cheat.CancelMatch = false;
  _gameplayClient->SendCheat(cheat);
}

void DumbGameplayViewController::Finished() {
  if (DumbGameplayView* view = TView()) view->HideEverything();
}

}  // namespace front_end
