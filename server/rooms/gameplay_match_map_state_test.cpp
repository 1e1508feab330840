/*
 * Drives the slot table through room starts and finishes and compares its JSON text, so the order
 * of the members counts as much as their values. One test begins with an empty table, the other
 * with tables handed to the constructor.
 */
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
  // Four kinds of member: "x" is no index, 7 is free, 1 is taken and 3 holds a number instead of a
  // state, so 7 alone is listed as free.
  GameplayMatchMapState state(nlohmann::ordered_json::parse(R"({"x":"ready","7":"ready","1":"occupied","3":5})"));
  EXPECT_EQ(state.GetFreeIndexes(), std::vector<int32_t>{7});
  state.Start(7, "m-1");
  state.Finish(1, "m-2");
  // Slot 3 is found by its name although its value was 5, so Start overwrites it in place and adds
  // no second member.
  state.Start(3, "m-3");
  state.Start(7, "m-4");
  EXPECT_EQ(state.GetMapState().dump(), R"({"x":"ready","7":"occupied","1":"ready","3":"occupied"})")
      << "slots change in place, in the table's order";

  GameplayMatchMapState padded(nlohmann::ordered_json::parse(R"({"07":"ready"})"));
  padded.Start(7, "m-1");
  EXPECT_EQ(padded.GetMapState().dump(), R"({"07":"ready","7":"occupied"})") << "only \"7\" names room 7";
  EXPECT_TRUE(GameplayMatchMapState(nlohmann::ordered_json::array()).GetMapState().empty());
}

}  // namespace
}  // namespace server::rooms
