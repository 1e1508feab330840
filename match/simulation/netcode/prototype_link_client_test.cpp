/*
 * Tests the match client and its slot against a fake gameplay client that records what is sent and
 * lets a test deliver bodies by message id. The fixture joins log, slot, client, listener and
 * fake; a test calls Start, then sends or receives, and compares the recorded calls, packets and
 * bytes. The lifecycle tests build their own objects because they control when a client is
 * destroyed. Expected bodies are written as hex, so they also fix the wire layout.
 */
#include "match/simulation/netcode/prototype_link_client.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/netcode_test_support.h"

namespace netcode {
namespace {

using testing::ByteNetworkWriter;
using testing::FakeGameplayClient;
using testing::Hex;
using testing::RecordingLog;

// Keeps packets apart from the other calls, so a test can compare either list alone. onPacket,
// when set, runs inside the delivery and after the packet is recorded, which lets a test send
// again from there.
class RecordingListener final : public IMatchClientListener {
 public:
  void OnMatchStart(bool singlePlayer) override { calls.push_back(singlePlayer ? "start/single" : "start/online"); }
  void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t latency) override {
    // The bytes are copied because the view is valid only during the call.
    packets.push_back({id, std::vector<uint8_t>(data.begin(), data.end()), latency});
    if (onPacket) onPacket(data);
  }
  void OnMatchOpponentLeave() override { calls.push_back("opponent left"); }
  void OnDisconnected() override { calls.push_back("disconnected"); }

  struct Packet {
    uint8_t id;
    std::vector<uint8_t> data;
    int32_t latency;
    bool operator==(const Packet&) const = default;
  };
  std::vector<std::string> calls;
  std::vector<Packet> packets;
  std::function<void(std::span<const uint8_t>)> onPacket;
};

const MatchProfile kAlice{"alice", Team::A, false};
const MatchProfile kBob{"bob", Team::B, false};
const MatchProfile kBot{"bot-1", Team::B, true};

// Builds the body with the message's own Serialize, so tests that use it check the delivery and
// not the byte layout.
std::vector<uint8_t> TransmissionBody(uint8_t id, const std::vector<uint8_t>& data, int16_t latency) {
  ByteNetworkWriter writer;
  MatchTransmission(id, data, latency).Serialize(writer);
  return writer.bytes;
}

// The body of a left-match notice here is the player's id alone.
std::vector<uint8_t> LeftMatchBody(const std::string& playerId) {
  ByteNetworkWriter writer;
  writer.WriteString(playerId);
  return writer.bytes;
}

// The client is built with the listener already set, as StartGame requires. Start passes the
// current gameplay fake, so a test may configure or replace it beforehand.
class MatchClientTest : public ::testing::Test {
 protected:
  MatchClientTest() { client.SetListener(&listener); }

  void Start(const MatchPlayers& players, const std::string& playerId) {
    client.StartGame(gameplay, players, playerId);
  }
  bool Receive(int16_t id, const std::vector<uint8_t>& body) { return gameplay->client.Deliver(id, body); }
  const std::vector<testing::FakeClient::Sent>& Sent() const { return gameplay->client.sent; }

  RecordingLog log;
  MatchClientSlot slot;
  // Declared after slot and log, which it refers to, and so destroyed before them. The listener is
  // declared later and is already gone when the client's destructor runs, which therefore must not
  // call it.
  PrototypeLinkClient client{slot, log};
  RecordingListener listener;
  std::shared_ptr<FakeGameplayClient> gameplay = std::make_shared<FakeGameplayClient>();
};

TEST_F(MatchClientTest, StartGamePicksTheLocalProfileAndAnnouncesTheStartAtOnce) {
  // Bob is the second profile, so this takes the branch that swaps local and opponent.
  Start({kAlice, kBob}, "bob");
  EXPECT_EQ(listener.calls, std::vector<std::string>{"start/online"});
  EXPECT_EQ(client.LocalPlayer().playerId, "bob");
  EXPECT_EQ(client.OpponentPlayer().playerId, "alice");
  EXPECT_EQ(client.LocalPlayerTeam(), Team::B);
  EXPECT_EQ(client.OpponentTeam(), Team::A);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], std::make_pair(LogLevel::kWarning, std::string("START MATCH!")));
}

TEST_F(MatchClientTest, StartGameWithAPlayerOutsideTheMatchThrows) {
  // Carol matches neither profile, and no default is chosen for her.
  EXPECT_THROW(Start({kAlice, kBob}, "carol"), std::out_of_range);
}

TEST_F(MatchClientTest, EveryTransmissionCarriesTheSenderSlotOfTheLocalTeam) {
  // Each body reads: sender slot, reliable, echo, a four-byte count with the low byte first, then
  // the data. Alice on team A sends slot 00, Bob on team B sends 01.
  const struct {
    const char* local;
    bool reliable;
    bool echo;
    const char* body;
  } cases[] = {
      {"alice", true, false, "00 01 00 01000000 06"},
      {"bob", true, true, "01 01 01 01000000 06"},
      {"bob", false, false, "01 00 00 01000000 06"},
  };
  for (const auto& c : cases) {
    // A new fake for each case keeps Sent() at one entry, while the same client is bound again by
    // a later StartGame.
    gameplay = std::make_shared<FakeGameplayClient>();
    Start({kAlice, kBob}, c.local);
    client.SendPacket(Hex("06"), c.reliable, c.echo);
    ASSERT_EQ(Sent().size(), 1u) << c.local;
    EXPECT_EQ(Sent()[0].messageId, format::kMsgRequestTransmission);
    EXPECT_EQ(Sent()[0].reliable, c.reliable);
    EXPECT_EQ(Sent()[0].body, Hex(c.body)) << c.local;
  }
}

TEST_F(MatchClientTest, ABotMatchIsSinglePlayerAndSendsNothing) {
  // The opponent's isBot decides this, not the number of profiles; all four flag combinations are
  // then tried.
  Start({kAlice, kBot}, "alice");
  EXPECT_EQ(listener.calls, std::vector<std::string>{"start/single"});
  for (bool reliable : {false, true}) {
    for (bool echo : {false, true}) client.SendPacket(Hex("06"), reliable, echo);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MatchClientTest, RelayedTransmissionsReachTheListenerWithIdDataAndLatency) {
  Start({kAlice, kBob}, "alice");
  // Id 1, three bytes and latency 47 must arrive unchanged.
  EXPECT_TRUE(Receive(format::kMsgTransmission, TransmissionBody(1, Hex("030101"), 47)));
  EXPECT_EQ(listener.packets, (std::vector<RecordingListener::Packet>{{1, Hex("030101"), 47}}));
}

TEST_F(MatchClientTest, ATransmissionCutShortIsLoggedAndDropped) {
  Start({kAlice, kBob}, "alice");
  // Removes the "START MATCH!" line, so that only the warning about the dropped body remains to
  // compare.
  log.lines.clear();
  // The count says nine bytes but only two follow, so decoding throws and the client catches it.
  EXPECT_TRUE(Receive(format::kMsgTransmission, Hex("01 09000000 0301")));
  EXPECT_TRUE(listener.packets.empty());
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"[MatchClient] Dropped a transmission whose body is cut short"});
}

TEST_F(MatchClientTest, EventsWithoutAListenerAreDropped) {
  Start({kAlice, kBob}, "alice");
  // Cleared after the start, so "start/online" is the one call that was recorded.
  client.SetListener(nullptr);
  Receive(format::kMsgTransmission, TransmissionBody(1, Hex("06"), 0));
  Receive(format::kMsgLeftMatch, LeftMatchBody("bob"));
  gameplay->onDisconnected.Raise();
  EXPECT_TRUE(listener.packets.empty());
  EXPECT_EQ(listener.calls, std::vector<std::string>{"start/online"});
}

TEST_F(MatchClientTest, OnlyTheOpponentLeavingIsReported) {
  Start({kAlice, kBob}, "alice");
  // The notice names the local player and must not be reported as the opponent leaving.
  Receive(format::kMsgLeftMatch, LeftMatchBody("alice"));
  EXPECT_EQ(listener.calls, std::vector<std::string>{"start/online"});
  Receive(format::kMsgLeftMatch, LeftMatchBody("bob"));
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"start/online", "opponent left"}));
}

TEST_F(MatchClientTest, LosingTheConnectionIsReported) {
  Start({kAlice, kBob}, "alice");
  gameplay->onDisconnected.Raise();
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"start/online", "disconnected"}));
}

TEST_F(MatchClientTest, BeforeStartGameNothingIsSentAndPingReadsZero) {
  // No gameplay client is bound yet, so each call returns without effect and the fake, though it
  // exists, sees nothing.
  client.SendPacket(Hex("06"), true, false);
  client.EndMatch(1, 2, "");
  client.LeaveMatch();
  EXPECT_EQ(client.Ping(), 0);
  EXPECT_EQ(client.PackageLoss(), 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(gameplay->endReports.empty());
  EXPECT_EQ(gameplay->disconnects, 0);
}

TEST_F(MatchClientTest, AfterStartGameTheGameplayClientServesPingEndAndLeave) {
  // Ping and loss are read from the transport when asked for, not stored by the client.
  gameplay->client.ping = 80;
  gameplay->client.packetsLost = 3;
  Start({kAlice, kBob}, "alice");
  EXPECT_EQ(client.Ping(), 80);
  EXPECT_EQ(client.PackageLoss(), 3);
  client.EndMatch(5, 2, "bob");
  ASSERT_EQ(gameplay->endReports.size(), 1u);
  EXPECT_EQ(gameplay->endReports[0].playerScore, 5);
  EXPECT_EQ(gameplay->endReports[0].opponentScore, 2);
  EXPECT_EQ(gameplay->endReports[0].forfeiterId, "bob");
  client.LeaveMatch();
  EXPECT_EQ(gameplay->disconnects, 1);
}

// A loop-back transport delivers the echo inside Send, and the listener sends
// again from inside the delivery: every packet must arrive with its own bytes.
TEST_F(MatchClientTest, NestedSendsAndReceivesKeepTheirOwnBytes) {
  Start({kAlice, kBob}, "alice");
  // Plays the relay inside Send: the recorded request is decoded and delivered back at once, so a
  // receive runs while the send is still on the stack.
  gameplay->client.onSend = [&](const testing::FakeClient::Sent& sent) {
    RequestTransmission request;
    testing::ByteNetworkReader reader(sent.body);
    ASSERT_NO_THROW(request.Deserialize(reader));
    Receive(format::kMsgTransmission, TransmissionBody(request.id, request.data, 10));
  };
  std::vector<std::vector<uint8_t>> seenAfterNested;
  listener.onPacket = [&](std::span<const uint8_t> data) {
    // Only the packet 02 triggers another send, so the nesting stops after one level.
    if (data.size() == 1 && data[0] == 0x02) client.SendPacket(Hex("0301 01"), true, true);
    // Read after the nested send has returned: if the inner delivery had reused the outer buffer,
    // the outer view would no longer show 02.
    seenAfterNested.emplace_back(data.begin(), data.end());
  };
  client.SendPacket(Hex("02"), true, true);
  // Packets are recorded on entry, so the outer 02 comes first.
  EXPECT_EQ(listener.packets, (std::vector<RecordingListener::Packet>{{0, Hex("02"), 10}, {0, Hex("030101"), 10}}));
  // The inner call finishes first, so here the order is reversed: 030101, then 02.
  EXPECT_EQ(seenAfterNested, (std::vector<std::vector<uint8_t>>{Hex("030101"), Hex("02")}));
  ASSERT_EQ(Sent().size(), 2u);
  // The nested request has its own count of 3 and its own data, with nothing left over from the
  // one-byte packet.
  EXPECT_EQ(Sent()[1].body, Hex("00 01 01 03000000 030101"));
}

TEST(MatchClientLifecycle, ASecondInstanceIsReportedAndTakesTheSlot) {
  RecordingLog log;
  MatchClientSlot slot;
  auto first = std::make_unique<PrototypeLinkClient>(slot, log);
  EXPECT_TRUE(log.lines.empty());
  auto second = std::make_unique<PrototypeLinkClient>(slot, log);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Multiple MatchClient detected!"});
  EXPECT_EQ(slot.Instance(), second.get());
  // The first client no longer holds the slot, so its destruction must leave the second one in
  // place.
  first.reset();
  EXPECT_EQ(slot.Instance(), second.get());
  second.reset();
  EXPECT_EQ(slot.Instance(), nullptr);
}

TEST(MatchClientLifecycle, DestroyingTheClientDisposesTheGameplayClientAndSilencesItsHandlers) {
  NullLog log;
  MatchClientSlot slot;
  RecordingListener listener;
  auto gameplay = std::make_shared<FakeGameplayClient>();
  auto client = std::make_unique<PrototypeLinkClient>(slot, log);
  client->SetListener(&listener);
  client->StartGame(gameplay, {kAlice, kBob}, "alice");
  // The fake outlives the client, because the test holds a shared pointer to it.
  client.reset();
  EXPECT_EQ(gameplay->disposes, 1);
  // The handler is still registered and accepts the body, but its weak pointer has expired, so the
  // listener hears nothing.
  EXPECT_TRUE(gameplay->client.Deliver(format::kMsgTransmission, TransmissionBody(1, Hex("06"), 0)));
  gameplay->onDisconnected.Raise();
  EXPECT_TRUE(listener.packets.empty());
  EXPECT_EQ(listener.calls, std::vector<std::string>{"start/online"});
}

TEST(MatchClientSlot, ForwardsToTheInstanceAndAnswersNeutrallyWithoutOne) {
  MatchClientSlot slot;
  EXPECT_EQ(slot.LocalPlayer(), nullptr);
  EXPECT_EQ(slot.ListenerInstance(), nullptr);
  EXPECT_EQ(slot.LocalPlayerTeam(), Team::None);
  EXPECT_EQ(slot.Ping(), 0);
  slot.SendPacket(Hex("06"), true, false);  // nothing to reach
  slot.EndMatch(0, 0, "");
  slot.LeaveMatch();

  NullLog log;
  RecordingListener listener;
  auto gameplay = std::make_shared<FakeGameplayClient>();
  PrototypeLinkClient client(slot, log);
  // The slot keeps no listener of its own; it passes this one to the client, which must therefore
  // exist first.
  slot.SetListener(&listener);
  EXPECT_EQ(slot.ListenerInstance(), &listener);
  client.StartGame(gameplay, {kAlice, kBob}, "bob");
  EXPECT_EQ(slot.LocalPlayer()->playerId, "bob");
  // Derived from Bob's team B, not read from the opponent's profile.
  EXPECT_EQ(slot.OpponentTeam(), Team::A);
  slot.SendPacket(Hex("06"), true, false);
  EXPECT_EQ(gameplay->client.sent.size(), 1u);
}

TEST(Team, OpposingTeamIsAForBAndBOtherwise) {
  EXPECT_EQ(GetOpposingTeam(Team::B), Team::A);
  EXPECT_EQ(GetOpposingTeam(Team::A), Team::B);
  // None is not B, so it falls into the same answer as A.
  EXPECT_EQ(GetOpposingTeam(Team::None), Team::B);
}

}  // namespace
}  // namespace netcode
