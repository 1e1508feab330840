// A match of two scripted clients, recorded as a replay room records it (every relayed transmission with its
// sender's seat and tick, then the end), written to a file and read back, plays back through the replay room and
// the spectator host with the same goals in the same order, to the recorded score, and the recorded end; the same
// recording with its transmissions cut still ends with its recorded end, but plays no goal.

#include "app/matches/headless_replay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/matches/headless_replay_test_support.h"

namespace matches {
namespace {

using gameplay_data::Team;

constexpr int kTenMinutes = 10 * 60 * 60;

// A recorded match written to a file and read back.
struct ReadBack {
  std::shared_ptr<const networking::Replay> replay;
  std::vector<simulation::RecordingHudAdapter::Goal> goals;
  int32_t scoreA = 0;
  int32_t scoreB = 0;
};
ReadBack RecordMatch() {
  testing::RecordedMatch recorded = testing::RecordMatch(kTenMinutes);
  std::optional<networking::Replay> parsed =
      networking::ReplaySerializer::Parse(networking::ReplaySerializer::Serialize(recorded.replay), "hash");
  EXPECT_TRUE(parsed.has_value());
  return {std::make_shared<const networking::Replay>(std::move(*parsed)), recorded.goals, recorded.scoreA,
          recorded.scoreB};
}

TEST(HeadlessReplayTest, ARecordedMatchPlaysBackWithTheSameGoalsInOrderAndTheRecordedEnd) {
  const ReadBack recorded = RecordMatch();
  ASSERT_FALSE(recorded.goals.empty());
  HeadlessReplay replay(recorded.replay);
  replay.Start();
  for (int frame = 0; frame < kTenMinutes && !replay.Finished(); ++frame) replay.Step(1.0f / 60.0f);
  ASSERT_TRUE(replay.End().has_value()) << replay.Error();
  EXPECT_EQ(replay.ViewpointTeam(), Team::A);
  EXPECT_EQ(replay.Goals(), recorded.goals);
  EXPECT_EQ(replay.End()->scores,
            (networking::OrderedMap<Team, int32_t>{{Team::A, recorded.scoreA}, {Team::B, recorded.scoreB}}));
  EXPECT_EQ(replay.PlayedScore(Team::A), recorded.scoreA);
  EXPECT_EQ(replay.PlayedScore(Team::B), recorded.scoreB);
  ASSERT_NE(replay.Manager(), nullptr);
  EXPECT_TRUE(replay.Manager()->IsSpectator());
  EXPECT_TRUE(replay.Manager()->Ended()) << "finished by its own match's end, not by waiting";
}

TEST(HeadlessReplayTest, ARecordingWithItsTransmissionsCutEndsAsRecordedButPlaysNoGoal) {
  const ReadBack recorded = RecordMatch();
  ASSERT_GT(recorded.scoreA + recorded.scoreB, 0);
  std::vector<networking::Replay::Input> inputs;
  for (const auto& input : recorded.replay->Inputs()) {
    if (input.type != networking::InputMessageType::Transmission) inputs.push_back(input);
  }
  networking::InputMessageHistory history;
  for (const auto& entry : recorded.replay->MessageHistory().Messages()) {
    if (entry.inputMessage.Inputs.front().Type != networking::InputMessageType::Transmission) {
      history.AddInputMessage(entry.globalClockTick, entry.inputMessage);
    }
  }
  ASSERT_EQ(history.Messages().size(), 1u);
  const auto& tolerances =
      dynamic_cast<const networking::GameplayRemoteConfig&>(recorded.replay->GameplayRemoteConfig());
  HeadlessReplay replay(std::make_shared<const networking::Replay>(
      recorded.replay->GameplayVersion(), recorded.replay->ReplayVersion(), recorded.replay->Hash(),
      recorded.replay->MatchData(), tolerances, std::move(inputs), std::move(history)));
  replay.Start();
  int frames = 0;
  for (; frames < kTenMinutes && !replay.Finished(); ++frames) replay.Step(1.0f / 60.0f);
  ASSERT_TRUE(replay.End().has_value()) << replay.Error();
  EXPECT_EQ(replay.End()->scores,
            (networking::OrderedMap<Team, int32_t>{{Team::A, recorded.scoreA}, {Team::B, recorded.scoreB}}));
  EXPECT_TRUE(replay.Goals().empty());
  EXPECT_EQ(replay.PlayedScore(Team::A), 0);
  EXPECT_EQ(replay.PlayedScore(Team::B), 0);
  EXPECT_LT(frames, kTenMinutes) << "it settles after the replay end";
}

TEST(HeadlessReplayTest, AReplayWithoutPlayersFailsWithItsReason) {
  gameplay_data::BasicMatchData empty;
  HeadlessReplay replay(std::make_shared<const networking::Replay>(
      1, "1", "", empty, networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f),
      std::vector<networking::Replay::Input>{}, networking::InputMessageHistory{}));
  replay.Start();
  EXPECT_TRUE(replay.Finished());
  EXPECT_EQ(replay.Error(), "the replay records no players");
}

TEST(HeadlessReplayTest, ATransmissionThatDoesNotDecodeIsNamedByItsOffset) {
  const std::vector<uint8_t> file = networking::ReplaySerializer::Serialize(testing::RecordMatch(kTenMinutes).replay);
  const auto intact = networking::ReplaySerializer::Parse(file, "hash");
  ASSERT_TRUE(intact.has_value());
  EXPECT_EQ(DamagedTransmission(*intact), "");
  const auto& entries = intact->MessageHistory().Messages();
  ASSERT_GT(entries.size(), 2u);
  const size_t at = entries[entries.size() / 2].fileOffset;
  // An entry: tick, input count, input type, then the transmission's seat, reliable flag, uint16 size and data.
  const struct {
    const char* name;
    size_t byte;
    uint8_t value;
  } cases[] = {{"a seat the match lacks", at + 12, 5}, {"data of no message", at + 16, 0xEE}};
  for (const auto& c : cases) {
    std::vector<uint8_t> damaged = file;
    damaged[c.byte] = c.value;
    const auto parsed = networking::ReplaySerializer::Parse(damaged, "hash");
    ASSERT_TRUE(parsed.has_value()) << c.name;
    EXPECT_THAT(DamagedTransmission(*parsed), ::testing::HasSubstr("at offset " + std::to_string(at) + " does not"))
        << c.name;
  }
}

}  // namespace
}  // namespace matches
