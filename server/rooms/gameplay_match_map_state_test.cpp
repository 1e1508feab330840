#include "server/rooms/gameplay_match_map_state.h"

#include <gtest/gtest.h>

namespace server::rooms {
namespace {

TEST(GameplayMatchMapStateTest, SlotsFollowStartAndFinishAndSnapshotsAreCopies) {
  GameplayMatchMapState state;
  int started = 0;
  int finished = 0;
  auto s = state.OnStart.Subscribe([&] { ++started; });
  auto f = state.OnFinish.Subscribe([&] { ++finished; });
  state.Start(2, "m-1");
  state.Start(0, "m-2");
  const nlohmann::ordered_json before = state.GetMapState();
  state.Finish(2, "m-1");
  EXPECT_EQ(before.dump(), R"({"2":"occupied","0":"occupied"})");
  EXPECT_EQ(state.GetMapState().dump(), R"({"2":"ready","0":"occupied"})");
  EXPECT_EQ(state.GetFreeIndexes(), std::vector<int32_t>{2});
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 1);
}

TEST(GameplayMatchMapStateTest, AGivenTableIsUsedAndNamesThatAreNoIndexAreSkipped) {
  GameplayMatchMapState state(nlohmann::ordered_json::parse(R"({"x":"ready","7":"ready","1":"occupied","3":5})"));
  EXPECT_EQ(state.GetFreeIndexes(), std::vector<int32_t>{7});
  EXPECT_TRUE(GameplayMatchMapState(nlohmann::ordered_json::array()).GetMapState().empty());
}

}  // namespace
}  // namespace server::rooms
