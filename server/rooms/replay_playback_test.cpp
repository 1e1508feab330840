/*
 * Checks a replay room as its one viewer sees it: who may connect, what each loop step sends and
 * how playback ends. The playback tests build a history by hand, and Play installs it in the room,
 * connects a viewer and starts the match. They then run frames of the world and read the sent
 * messages from the recording router and the warnings from the recording log.
 */
#include "server/rooms/replay_playback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/replay_test_support.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/server_game_loop.h"
#include "server/rooms/simulation_factory.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using networking::InputMessageType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

bool HasLine(const core::RecordingLogSink& sink, const std::string& part) {
  for (const std::string& line : sink.Lines()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

// A replay room (no access tokens) over a recording router.
class ReplayRoomTest : public testing::ReplayRoomFixture {
 protected:
  // Makes a fresh room over the fixture's shared parts. A test can call it again to replay another
  // history.
  void SetUp() override {
    room_ = std::make_unique<GameplayMatchServer>(data_, core::OrderedMap<std::string, std::string>{}, router_,
                                                  configs_, 0, config_, settings_, timers_, metrics_);
  }

  // Installs the replay of `history` and starts it for a viewer on connection 5.
  void Play(const networking::InputMessageHistory& history) {
    // The simulation is built on the room and set in it before the viewer connects and the match
    // is started, so the playback is in place when the start comes.
    simulation_ = factory_.CreateReplaySimulation(config_, *data_->MatchData(), {}, history, *room_);
    room_->SetSimulation(simulation_);
    room_->AddConnection("", 5);
    room_->ReceivedJoinMatch(5, true);
    room_->ForceStart();
  }
  // One line per message sent, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> lines;
    for (const testing::SentMessage& s : router_.sent) {
      std::string line = std::to_string(s.type) + (s.reliable ? " reliable" : " unreliable");
      // A transmission also gets its seat, latency and size, as in "reliable seat 0 latency 0
      // bytes 3 to 5" after the type number; other messages show type, channel and receivers.
      if (s.transmission) {
        line += " seat " + std::to_string(s.transmission->id) + " latency " + std::to_string(s.transmission->latency) +
                " bytes " + std::to_string(s.transmission->data.size());
      }
      for (int32_t id : s.ids) line += " to " + std::to_string(id);
      lines.push_back(line);
    }
    return lines;
  }
  static void Add(networking::InputMessageHistory& history, int32_t tick, uint8_t seat, bool reliable, size_t bytes) {
    // The content is just the value 1 repeated, so tests tell entries apart by their size.
    history.AddInputMessage(tick, networking::InputMessage({{InputMessageType::Transmission,
                                                             std::make_shared<networking::TransmissionInput>(
                                                                 seat, reliable, std::vector<uint8_t>(bytes, 1))}}));
  }
  // Only team B's forfeit can be set; team A's is false.
  static void AddEnd(networking::InputMessageHistory& history, int32_t tick, int32_t a, int32_t b, bool bForfeited) {
    history.AddInputMessage(
        tick,
        networking::InputMessage({{InputMessageType::MatchEnd,
                                   std::make_shared<networking::ReplayMatchEndedMessage>(
                                       Scores{{Team::A, a}, {Team::B, b}},
                                       networking::OrderedMap<Team, bool>{{Team::A, false}, {Team::B, bForfeited}})}}));
  }
};

TEST_F(ReplayRoomTest, TheFirstConnectionWatchesAtOnceAndASecondViewerIsRefused) {
  room_->AddConnection("", 5);
  room_->ReceivedJoinMatch(5, true);
  ASSERT_EQ(router_.sent.size(), 1u);
  EXPECT_EQ(router_.sent[0].type, GameplayMsg::PrepareMatch);
  EXPECT_EQ(router_.sent[0].ids, std::vector<int32_t>{5});

  room_->AddConnection("tok-1", 6);
  room_->ReceivedJoinMatch(6, false);
  EXPECT_TRUE(HasLine(*log_, "refused: the replay already has a viewer"));
  // The count stays at 1: the refused connection is sent nothing, though it brought a token.
  EXPECT_EQ(router_.sent.size(), 1u);
  EXPECT_EQ(room_->GetConnectionIds(), std::vector<int32_t>{5});
  EXPECT_EQ(room_->GetPlayerConnectionCount(), 0);

  room_->SendMatchCancel();
  room_->SendStartGame();
  EXPECT_EQ(router_.sent.back().ids, std::vector<int32_t>{5});

  room_->RemoveConnection(5);
  EXPECT_THAT(room_->GetConnectionIds(), IsEmpty());
  room_->AddConnection("", 6);
  EXPECT_EQ(room_->GetConnectionIds(), std::vector<int32_t>{6});
}

TEST_F(ReplayRoomTest, EachStepSendsTheEntriesWhoseTickHasComeOnTheirChannelsThenTheEnd) {
  networking::InputMessageHistory history;
  Add(history, 0, 0, true, 3);
  Add(history, 0, 1, false, 2);
  Add(history, 2, 1, true, 1);
  AddEnd(history, 3, 4, 2, true);
  Add(history, 3, 0, true, 9);  // after the end: never sent
  Play(history);
  const std::string prepare = std::to_string(GameplayMsg::PrepareMatch) + " reliable to 5";
  const std::string start = std::to_string(GameplayMsg::StartMatch) + " reliable to 5";
  const std::string t = std::to_string(GameplayMsg::Transmission);
  // Play alone has sent these two, before a frame has run.
  EXPECT_THAT(Sent(), ElementsAre(prepare, start));

  std::vector<size_t> sent_after_step;
  for (int i = 0; i < 6; ++i) {
    world_.RunFrame(kFrame);
    sent_after_step.push_back(router_.sent.size());
  }
  // Two messages precede the first step. Step 1 adds the two entries of tick 0, making 4; step 2
  // finds nothing for tick 1; step 3 sends the entry of tick 2, making 5; step 4 sends the end,
  // making 6, and the later steps add nothing.
  EXPECT_THAT(sent_after_step, ElementsAre(4, 4, 5, 6, 6, 6));
  EXPECT_THAT(Sent(), ElementsAre(prepare, start, t + " reliable seat 0 latency 0 bytes 3 to 5",
                                  t + " unreliable seat 1 latency 0 bytes 2 to 5",
                                  t + " reliable seat 1 latency 0 bytes 1 to 5",
                                  std::to_string(GameplayMsg::EndReplayMatch) + " reliable to 5"));
  EXPECT_FALSE(simulation_->GameLoop()->GetGameObject().ActiveSelf());
}

TEST_F(ReplayRoomTest, ARecordingWithoutAnEndEndsAfterItsLastEntryAtNilNilLogged) {
  for (const size_t entries : {2, 0}) {
    // The simulation of the round before was built on the room that SetUp is about to replace, so
    // it is destroyed first. On the first round there is none.
    if (simulation_) simulation_->Destroy();
    world_.RunFrame(kFrame);
    // Without these clears, the first round's warning and end would count in the second.
    log_->Clear();
    router_.sent.clear();
    SetUp();
    networking::InputMessageHistory history;
    for (size_t i = 0; i < entries; ++i) Add(history, static_cast<int32_t>(i), 0, true, 1);
    Play(history);
    // Two steps would do even for two entries; the rest would show a second end if one were sent.
    for (int i = 0; i < 4; ++i) world_.RunFrame(kFrame);
    EXPECT_EQ(router_.Of(GameplayMsg::Transmission).size(), entries);
    const auto ends = router_.Of(GameplayMsg::EndReplayMatch);
    ASSERT_EQ(ends.size(), 1u) << entries;
    EXPECT_EQ(router_.sent.back().type, GameplayMsg::EndReplayMatch);
    networking::UdpLibraryNetworkReaderWrapper reader(ends[0].body);
    // The body is decoded, since the score and the forfeits do not show in the message type.
    EXPECT_EQ(networking::ReadMessage<networking::ReplayMatchEndedMessage>(reader),
              networking::ReplayMatchEndedMessage({{Team::A, 0}, {Team::B, 0}}, {{Team::A, false}, {Team::B, false}}));
    EXPECT_TRUE(HasLine(*log_, "has no end")) << entries;
  }
}

}  // namespace
}  // namespace server::rooms
