/*
 * Applies one loading update to the state and count, then notifies observers.
 */
#include "telemetry/game_analytics/analytics_loading_state.h"

namespace telemetry {

void AnalyticsLoadingState::UpdateGameState(DeviceAnalyticsGameState game_state) {
  game_state_ = game_state;
  loading_reference_count_ += game_state.IsLoading ? 1 : -1;
  const int32_t edge = game_state.IsLoading ? 1 : 0;
  // Raised last, so observers read the updated state and count.
  if (loading_reference_count_ == edge) GameStateUpdatedCallback.Raise();
}

}  // namespace telemetry
