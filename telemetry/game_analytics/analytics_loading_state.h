#pragma once

// AnalyticsLoadingState follows the client's loading phases for observers:
// it keeps the last game state and a reference count of loading updates, and
// raises GameStateUpdatedCallback when a loading update makes the count
// exactly 1 or a done update makes it exactly 0. The count is not clamped: a
// done update at 0 makes it -1 and raises nothing. One per client process,
// living across restarts of the game. Frame-loop only.

#include <cstdint>

#include "platform/engine/event.h"

namespace telemetry {

struct DeviceAnalyticsGameState {
  bool IsLoading = false;
};

class AnalyticsLoadingState {
 public:
  // Sets GameState whatever the count, then counts and raises as above.
  void UpdateGameState(DeviceAnalyticsGameState game_state);

  const DeviceAnalyticsGameState& GameState() const { return game_state_; }
  void SetGameState(DeviceAnalyticsGameState game_state) { game_state_ = game_state; }

  engine::Event<> GameStateUpdatedCallback;

  // Test hook.
  int32_t LoadingReferenceCount() const { return loading_reference_count_; }

 private:
  // Frame-loop state.
  int32_t loading_reference_count_ = 0;
  DeviceAnalyticsGameState game_state_;
};

}  // namespace telemetry
