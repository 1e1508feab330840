/*
 * Runs sequences of loading updates and checks which of them raise the callback, the final count
 * and the stored state. Each sequence starts from a fresh object, so no count carries over.
 */
#include "telemetry/game_analytics/analytics_loading_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace telemetry {
namespace {

struct LoadingCase {
  const char* name;
  std::vector<bool> updates;
  // 1-based numbers of the updates that raise the callback.
  std::vector<int> raised_at;
  int32_t final_count;
};

// In "done first, unclamped" the count goes to -1, then 0. That 0 comes from a loading update,
// whose edge is 1, so nothing is raised.
TEST(AnalyticsLoadingState, RaisesOnlyWhenTheCountReachesOneLoadingOrZeroDone) {
  // clang-format off
  const LoadingCase cases[] = {
      {"nested loads",          {true, true, false, false}, {1, 4}, 0},
      {"done first, unclamped", {false, true},              {},     0},
      {"done twice below zero", {false, false, true, true}, {},     0},
      {"one load",              {true},                     {1},    1},
      {"load, done, load",      {true, false, true},        {1, 2, 3}, 1},
  };
  // clang-format on
  for (const LoadingCase& c : cases) {
    AnalyticsLoadingState state;
    std::vector<int> raised;
    int update = 0;
    auto subscription = state.GameStateUpdatedCallback.Subscribe([&] { raised.push_back(update); });
    for (bool loading : c.updates) {
      // Incremented before the update because the callback records this number while
      // UpdateGameState runs.
      ++update;
      state.UpdateGameState({loading});
      EXPECT_EQ(state.GameState().IsLoading, loading) << c.name;
    }
    EXPECT_EQ(raised, c.raised_at) << c.name;
    EXPECT_EQ(state.LoadingReferenceCount(), c.final_count) << c.name;
  }
}

// The count goes 1, 2, 1: the state reads done while one load is still counted.
TEST(AnalyticsLoadingState, TheStateFollowsTheLastUpdateWhateverTheCount) {
  AnalyticsLoadingState state;
  for (bool loading : {true, true, false}) state.UpdateGameState({loading});
  EXPECT_FALSE(state.GameState().IsLoading);
  EXPECT_EQ(state.LoadingReferenceCount(), 1);
}

}  // namespace
}  // namespace telemetry
