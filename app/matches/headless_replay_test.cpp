// A match of two scripted clients, recorded as a replay room records it (every relayed transmission with its
// sender's seat and tick, then the end), written to a file and read back, plays back through the replay room and
// the spectator host with the same goals in the same order and the recorded end.

#include "app/matches/headless_replay.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/config/defines.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/transmission.h"

namespace matches {
namespace {

using gameplay_data::Team;
using networking::InputMessageType;

constexpr int kTenMinutes = 10 * 60 * 60;

struct RecordedMatch {
  std::shared_ptr<const networking::Replay> replay;
  std::vector<simulation::RecordingHudAdapter::Goal> goals;  // team A's client's, own score first
  int32_t scoreA = 0;
  int32_t scoreB = 0;
};

// Plays a scripted match and records it from the relay's spectator connection.
RecordedMatch RecordMatch() {
  simulation::HeadlessMatch match;
  networking::InputMessageHistory history;
  int32_t tick = 0;
  match.Relay().Spectator()->Client()->On(
      netcode::format::kMsgTransmission, networking::ReaderHandler([&](networking::INetworkReader& body) {
        networking::NetcodeBody<netcode::MatchTransmission> transmission;
        transmission.Deserialize(body);
        auto input = std::make_shared<networking::TransmissionInput>(transmission.Body().id, true,
                                                                     std::move(transmission.Body().data));
        history.AddInputMessage(tick, networking::InputMessage({{InputMessageType::Transmission, std::move(input)}}));
      }));
  match.Play();
  for (; tick < kTenMinutes && !(match.ManagerA().Ended() && match.ManagerB().Ended()); ++tick) match.Step();
  RecordedMatch recorded;
  recorded.goals = match.A().hud.goals;
  recorded.scoreA = match.ManagerA().score0;
  recorded.scoreB = match.ManagerA().score1;
  auto end = std::make_shared<networking::ReplayMatchEndedMessage>(
      networking::OrderedMap<Team, int32_t>{{Team::A, recorded.scoreA}, {Team::B, recorded.scoreB}},
      networking::OrderedMap<Team, bool>{{Team::A, false}, {Team::B, false}});
  history.AddInputMessage(tick, networking::InputMessage({{InputMessageType::MatchEnd, end}}));
  const networking::Replay replay(
      core::Defines::gameplayVersion, std::string(core::Defines::replayVersion), "hash",
      match_descriptors::MatchDataFactory::CreateBasicMatchData(match.ManagerA().MatchData().LegacyMatchData()),
      networking::GameplayRemoteConfig(2, 1.0f / 60.0f, 1, 0.5f, 0.1f, 0.5f),
      {{tick, InputMessageType::MatchEnd, nullptr}}, std::move(history));
  std::optional<networking::Replay> parsed =
      networking::ReplaySerializer::Parse(networking::ReplaySerializer::Serialize(replay), "hash");
  EXPECT_TRUE(parsed.has_value());
  recorded.replay = std::make_shared<const networking::Replay>(std::move(*parsed));
  return recorded;
}

TEST(HeadlessReplayTest, ARecordedMatchPlaysBackWithTheSameGoalsInOrderAndTheRecordedEnd) {
  const RecordedMatch recorded = RecordMatch();
  ASSERT_FALSE(recorded.goals.empty());
  HeadlessReplay replay(recorded.replay);
  replay.Start();
  for (int frame = 0; frame < kTenMinutes && !replay.Finished(); ++frame) replay.Step(1.0f / 60.0f);
  ASSERT_TRUE(replay.End().has_value()) << replay.Error();
  EXPECT_EQ(replay.ViewpointTeam(), Team::A);
  EXPECT_EQ(replay.Goals(), recorded.goals);
  EXPECT_EQ(replay.End()->scores,
            (networking::OrderedMap<Team, int32_t>{{Team::A, recorded.scoreA}, {Team::B, recorded.scoreB}}));
  ASSERT_NE(replay.Manager(), nullptr);
  EXPECT_TRUE(replay.Manager()->IsSpectator());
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

}  // namespace
}  // namespace matches
