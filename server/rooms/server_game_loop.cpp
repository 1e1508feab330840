#include "server/rooms/server_game_loop.h"

#include <cassert>

namespace server::rooms {

void ServerGameLoop::Awake() { Stop(); }

void ServerGameLoop::Start() { match_loop::StartLoopObject(GetGameObject(), on_start_); }

void ServerGameLoop::Stop() { match_loop::StopLoopObject(GetGameObject(), on_stop_); }

void ServerGameLoop::SetExceptionHandler(std::shared_ptr<IMatchExceptionHandler> handler) {
  assert(handler != nullptr);
  exception_handler_ = std::move(handler);
}

void ServerGameLoop::RunStep(core::Event<>& step) {
  // Every room runs a step each frame, most with nothing subscribed: those build no log scope.
  if (step.Count() == 0) return;
  try {
    const core::LogContext context(log_enrichers_);
    step.Raise();
  } catch (...) {
    const std::exception_ptr failure = std::current_exception();
    // The handler may replace itself or destroy the room: keep it alive for the call.
    const std::shared_ptr<IMatchExceptionHandler> handler = exception_handler_;
    Stop();
    handler->HandleException(failure, nullptr, nullptr);
  }
}

}  // namespace server::rooms
