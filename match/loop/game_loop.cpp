/*
 * Switches a loop's scene object on or off before running the matching action, and opens a log
 * scope around each step.
 */
#include "match/loop/game_loop.h"

namespace match_loop {

void StartLoopObject(engine::GameObject& object, const Action& onStart) {
  object.SetActive(true);
  if (onStart) onStart();
}

void StopLoopObject(engine::GameObject& object, const Action& onStop) {
  object.SetActive(false);
  if (onStop) onStop();
}

void GameLoop::Start() { StartLoopObject(GetGameObject(), on_start_); }

void GameLoop::Stop() { StopLoopObject(GetGameObject(), on_stop_); }

void GameLoop::Awake() {
  log_enrichers_.clear();
  // Puts the new object to sleep; a stop action already set by then would run here too.
  Stop();
}

// The steps compute nothing: they only open the enrichers' scope.
void GameLoop::FixedUpdate() { const core::LogContext context(log_enrichers_); }

void GameLoop::Update() { const core::LogContext context(log_enrichers_); }

void GameLoop::LateUpdate() { const core::LogContext context(log_enrichers_); }

}  // namespace match_loop
