// The router behind the gameplay server facade on the UDP transport
// (127.0.0.1): two scripted clients join, get ready, one ends the match and
// receives the answer to its report; a malformed packet is counted and
// dropped on the way. With the match's own relay: what a started room
// forwards through the transport arrives as what its relay sent before.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"
#include "platform/net/udp_host.h"
#include "server/rooms/bot_network_connection.h"
#include "server/rooms/gameplay_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/routing/gameplay_match_router.h"
#include "server/routing/router_test_support.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;
using Relayed = networking::NetcodeBody<netcode::MatchTransmission>;

class MatchRouterOverUdpTest : public ::testing::Test {
 protected:
  // `relays`: the rooms get the match's relay and recorder, as the server process builds them.
  explicit MatchRouterOverUdpTest(bool relays = false) : relays_(relays) {}

  void SetUp() override {
    facade_.Initialize(0);
    ASSERT_GT(server_.ListeningPort(), 0);
    for (auto* client : {&a_, &b_}) {
      client->Connect("127.0.0.1", server_.ListeningPort(), nullptr, nullptr);
      ASSERT_TRUE(PumpUntil([&] { return client->Connected(); }));
    }
    a_.On<networking::NullMessage>(GameplayMsg::PrepareMatch, [this](const auto&) { ++prepared_a_; });
    b_.On<networking::NullMessage>(GameplayMsg::PrepareMatch, [this](const auto&) { ++prepared_b_; });
    a_.On<networking::NullMessage>(GameplayMsg::EndMatch, [this](const auto&) { ++ended_a_; });
    b_.On<networking::NullMessage>(GameplayMsg::EndMatch, [this](const auto&) { ++ended_b_; });
  }

  bool PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 5000 && !done(); ++round) {
      facade_.Update();
      for (auto* client : clients_) {
        client->Poll();
        client->Flush();
      }
      if (!done()) server_.Manager()->WaitForTraffic(std::chrono::milliseconds(1));
    }
    return done();
  }
  int Handled(const std::string& type, const std::string& code) const {
    int n = 0;
    for (const auto& [name, tags] : metrics_.counts) {
      n += name == GameplayServer::kHandlersMetric && tags.at("messageType") == type && tags.at("statusCode") == code;
    }
    return n;
  }

  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  BotNetworkConnectionFactory bots_;
  udp::UdpLibraryServer server_{host_, bots_, std::make_shared<core::ManualDeviceClock>(1'000'000),
                                udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  testing::RecordingMetrics metrics_;
  GameplayServer facade_{server_, networking::NetworkingConfig(),
                         networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), metrics_};
  testing::RecordingRemote remote_;
  const bool relays_;
  testing::NoSimulations no_simulations_;
  SoccerSimulationFactory soccer_simulations_{world_};
  ServerDefines settings_;
  RoomTimers timers_;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  GameplayMatchRouter router_{facade_,
                              remote_,
                              relays_ ? static_cast<ISimulationFactory&>(soccer_simulations_) : no_simulations_,
                              std::make_shared<testing::RecordingUploader>(),
                              std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash"),
                              networking::API::UdpLibrary,
                              settings_,
                              timers_,
                              metrics_};
  udp::UdpLibraryClient a_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  udp::UdpLibraryClient b_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  std::vector<udp::UdpLibraryClient*> clients_{&a_, &b_};  // polled by PumpUntil
  int prepared_a_ = 0;
  int prepared_b_ = 0;
  int ended_a_ = 0;
  int ended_b_ = 0;
};

TEST_F(MatchRouterOverUdpTest, CreateJoinReadyEndAndTheAnswerReachTheSender) {
  const gameplay_data::ServerMatchmakingData data(
      "m-1", "T1", 1.0f, 7, testing::MatchmakingSeat(*catalogue_, "p-1", "tok-1", Team::A),
      testing::MatchmakingSeat(*catalogue_, "p-2", "tok-2", Team::B), {}, 0, "normalMatch");
  ASSERT_EQ(router_.ReceivedCreateMatch(data).code(), "ZET-200");

  // A JoinMatch whose body does not read is counted and dropped; the server goes on.
  b_.Send(GameplayMsg::JoinMatch, networking::NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return Handled("JoinMatch", "400") == 1; }));
  using Tags = std::map<std::string, std::string>;
  EXPECT_EQ(metrics_.counts.back().second,
            (Tags{{"messageType", "JoinMatch"}, {"statusCode", "400"}, {"error", "Malformed message."}}));

  networking::JoinMatchMessage join;
  join.MatchId = "m-1";
  join.AccessToken = "tok-1";
  a_.Send(GameplayMsg::JoinMatch, join);
  ASSERT_TRUE(PumpUntil([&] { return Handled("JoinMatch", "200") == 1; }));
  EXPECT_EQ(metrics_.counts.back().second, (Tags{{"messageType", "JoinMatch"}, {"statusCode", "200"}}));
  join.AccessToken = "tok-2";
  b_.Send(GameplayMsg::JoinMatch, join);
  ASSERT_TRUE(PumpUntil([&] { return prepared_a_ == 1 && prepared_b_ == 1; }));

  a_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  b_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-1")->Started(); }));

  networking::EndMatchMessage end;
  end.MatchId = "m-1";
  end.AccessToken = "tok-1";
  end.PlayerScore = 7;
  a_.Send(GameplayMsg::EndMatch, end);
  ASSERT_TRUE(PumpUntil([&] { return ended_a_ == 1; }));
  EXPECT_EQ(remote_.reports.size(), 1u);
  EXPECT_EQ(ended_b_, 0);
  EXPECT_EQ(Handled("EndMatch", "200"), 1);
}

// The two-seat room of a_ and b_ and the bot room of a third client, each started; `stalled` is left unserviced (the
// server, or one client) for `ms` of ENet's clock while the others run, then all run again until `done`.
class StallOverUdpTest : public MatchRouterOverUdpTest {
 protected:
  void SetUp() override {
    MatchRouterOverUdpTest::SetUp();
    c_.Connect("127.0.0.1", server_.ListeningPort(), nullptr, nullptr);
    clients_.push_back(&c_);
    ASSERT_TRUE(PumpUntil([&] { return c_.Connected(); }));
    const auto seat = [this](const char* player, const char* token, Team team, const char* skill = "") {
      return testing::MatchmakingSeat(*catalogue_, player, token, team, skill);
    };
    ASSERT_EQ(router_
                  .ReceivedCreateMatch({"m-1",
                                        "T1",
                                        1.0f,
                                        7,
                                        seat("p-1", "tok-1", Team::A),
                                        seat("p-2", "tok-2", Team::B),
                                        {},
                                        0,
                                        "normalMatch"})
                  .code(),
              "ZET-200");
    ASSERT_EQ(router_
                  .ReceivedCreateMatch({"b-1",
                                        "T1",
                                        1.0f,
                                        7,
                                        seat("p-3", "tok-3", Team::A),
                                        seat("bot-1", "bot-1", Team::B, "Easy"),
                                        {gameplay_data::BotProfile("bot-1")},
                                        1,
                                        "normalMatch"})
                  .code(),
              "ZET-200");
    for (auto [client, matchId, token] :
         {std::tuple{&a_, "m-1", "tok-1"}, std::tuple{&b_, "m-1", "tok-2"}, std::tuple{&c_, "b-1", "tok-3"}}) {
      networking::JoinMatchMessage join;
      join.MatchId = matchId;
      join.AccessToken = token;
      client->Send(GameplayMsg::JoinMatch, join);
    }
    ASSERT_TRUE(PumpUntil([&] { return Handled("JoinMatch", "200") == 3; }));
    for (auto* client : clients_) client->Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
    ASSERT_TRUE(PumpUntil([&] { return Handled("ReadyForMatch", "200") == 3; }));
    // The bot's ready comes on a frame this loop does not run: the start timer starts its room.
    timers_.Advance(settings_.consumableOfferDelay + settings_.consumableOfferTolerance + settings_.matchStartTimeout +
                    1);
    for (const char* id : {"m-1", "b-1"}) ASSERT_TRUE(router_.Matches().at(id)->Started()) << id;
  }

  // `stalled`: the client left unserviced, or null for the server.
  void HoldBack(udp::UdpLibraryClient* stalled, uint32_t ms) {
    constexpr uint32_t kStepMs = 50;
    for (uint32_t t = 0; t < ms; t += kStepMs) {
      net::UdpHost::AdvanceClock(kStepMs);
      if (stalled != nullptr) facade_.Update();
      for (auto* client : clients_) {
        if (client == stalled) continue;
        client->Poll();
        client->Flush();
      }
      if (stalled != nullptr) server_.Manager()->WaitForTraffic(std::chrono::milliseconds(1));
    }
  }

  udp::UdpLibraryClient c_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
};

// Past the links' time-out (10 s on both ends) the clients have given the server up; once it runs again, the links it
// ended for its own stall end both rooms without a result: cancelled, no end reported, nobody charged.
TEST_F(StallOverUdpTest, AServerStalledPastTheLinkTimeOutEndsItsMatchesWithoutAResult) {
  HoldBack(nullptr, 12'000);
  ASSERT_TRUE(PumpUntil([&] { return router_.GetMatchesCount() == 0; }));
  EXPECT_TRUE(remote_.reports.empty());
  std::sort(remote_.cancelled.begin(), remote_.cancelled.end());
  EXPECT_EQ(remote_.cancelled, (std::vector<std::string>{"b-1", "m-1"}));
  for (auto* client : clients_) EXPECT_FALSE(client->Connected());
}

// A client stopped as long while the server runs is a leaver still: it forfeits, and the bot room plays on.
TEST_F(StallOverUdpTest, AClientStalledPastTheLinkTimeOutWhileTheServerRunsForfeits) {
  HoldBack(&b_, 12'000);
  ASSERT_TRUE(PumpUntil([&] { return !remote_.forfeiters.empty(); }));
  EXPECT_EQ(remote_.forfeiters, (std::vector<std::vector<std::string>>{{"p-2"}}));
  EXPECT_TRUE(remote_.cancelled.empty());
  EXPECT_FALSE(router_.Matches().at("b-1")->Ended());
  EXPECT_TRUE(c_.Connected());
}

class RelayOverUdpTest : public MatchRouterOverUdpTest {
 protected:
  RelayOverUdpTest() : MatchRouterOverUdpTest(/*relays=*/true) {}
};

TEST_F(RelayOverUdpTest, AStartedRoomForwardsRequestsAsItsRelaySentThemAndCountsThemHandled) {
  const gameplay_data::ServerMatchmakingData data(
      "m-1", "T1", 1.0f, 7, testing::MatchmakingSeat(*catalogue_, "p-1", "tok-1", Team::A),
      testing::MatchmakingSeat(*catalogue_, "p-2", "tok-2", Team::B), {}, 0, "normalMatch");
  ASSERT_EQ(router_.ReceivedCreateMatch(data).code(), "ZET-200");
  networking::JoinMatchMessage join;
  join.MatchId = "m-1";
  for (auto [client, token] : {std::pair{&a_, "tok-1"}, std::pair{&b_, "tok-2"}}) {
    join.AccessToken = token;
    client->Send(GameplayMsg::JoinMatch, join);
  }
  ASSERT_TRUE(PumpUntil([&] { return prepared_a_ == 1 && prepared_b_ == 1; }));
  std::vector<netcode::MatchTransmission> received_a;
  std::vector<netcode::MatchTransmission> received_b;
  a_.On<Relayed>(GameplayMsg::Transmission, [&](const Relayed& m) { received_a.push_back(m.Body()); });
  b_.On<Relayed>(GameplayMsg::Transmission, [&](const Relayed& m) { received_b.push_back(m.Body()); });
  // Each client claims the other's sender slot: the relay writes the sending seat's own (team A's 0, team B's 1).
  struct Side {
    udp::UdpLibraryClient& client;
    std::vector<netcode::MatchTransmission>& partnerReceived;
    uint8_t claimed;
    uint8_t seat;
  };
  const Side sides[] = {{a_, received_b, 1, 0}, {b_, received_a, 0, 1}};
  auto request = [](const Side& side) {
    return Request(netcode::RequestTransmission(side.claimed, true, false, {4, 5, side.seat}));
  };
  auto expect_from = [](const Side& side, size_t count) {
    ASSERT_EQ(side.partnerReceived.size(), count);
    for (const netcode::MatchTransmission& m : side.partnerReceived) {
      EXPECT_EQ(m.id, side.seat);
      EXPECT_EQ(m.data, (std::vector<uint8_t>{4, 5, side.seat}));
    }
  };

  // Joined but not started: the room's relay, through the handlers.
  for (const Side& side : sides) {
    SCOPED_TRACE(side.seat);
    side.client.Send(GameplayMsg::RequestTransmission, request(side));
    ASSERT_TRUE(PumpUntil([&] { return side.partnerReceived.size() == 1; }));
    expect_from(side, 1);
  }
  EXPECT_EQ(server_.ForwardedCount(), 0u);

  a_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  b_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-1")->Started(); }));
  for (const Side& side : sides) {
    SCOPED_TRACE(side.seat);
    side.client.Send(GameplayMsg::RequestTransmission, request(side));
    side.client.SendUnreliable(GameplayMsg::RequestTransmission, request(side));
    ASSERT_TRUE(PumpUntil([&] { return side.partnerReceived.size() == 3; }));
    expect_from(side, 3);
  }
  EXPECT_EQ(server_.ForwardedCount(), 4u);
  EXPECT_EQ(Handled("RequestTransmission", "200"), 6);

  // A seat gone: the other's requests take the handlers again.
  b_.Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-1")->Ended(); }));
  a_.Send(GameplayMsg::RequestTransmission, request(sides[0]));
  ASSERT_TRUE(PumpUntil([&] { return Handled("RequestTransmission", "200") == 7; }));
  EXPECT_EQ(server_.ForwardedCount(), 4u);
}

// Team B's client of a started match joins a second match on its connection: from then on neither match's
// transmissions reach the other's players, whichever way, before the second match starts and once it pairs the moved
// connection; the old match goes on as for a seat that left, and the moved seat hears nothing of it.
TEST_F(RelayOverUdpTest, ASeatThatJoinsAnotherMatchOnItsConnectionHearsNothingOfTheOldOneNorItOfIt) {
  udp::UdpLibraryClient c{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  c.Connect("127.0.0.1", server_.ListeningPort(), nullptr, nullptr);
  clients_.push_back(&c);
  ASSERT_TRUE(PumpUntil([&] { return c.Connected(); }));
  for (const auto& [id, first, second] : {std::tuple{"m-1", "1", "2"}, std::tuple{"m-2", "3", "4"}}) {
    const gameplay_data::ServerMatchmakingData data(
        id, "T1", 1.0f, 7,
        testing::MatchmakingSeat(*catalogue_, std::string("p-") + first, std::string("tok-") + first, Team::A),
        testing::MatchmakingSeat(*catalogue_, std::string("p-") + second, std::string("tok-") + second, Team::B), {}, 0,
        "normalMatch");
    ASSERT_EQ(router_.ReceivedCreateMatch(data).code(), "ZET-200");
  }
  struct Heard {
    std::vector<netcode::MatchTransmission> transmissions;
    std::vector<std::string> left;
    int healthchecks = 0;
  };
  std::map<udp::UdpLibraryClient*, Heard> heard;
  for (udp::UdpLibraryClient* client : {&a_, &b_, &c}) {
    Heard& h = heard[client];
    client->On<Relayed>(GameplayMsg::Transmission, [&h](const Relayed& m) { h.transmissions.push_back(m.Body()); });
    client->On<networking::LeftMatchMessage>(
        GameplayMsg::LeftMatch, [&h](const networking::LeftMatchMessage& m) { h.left.push_back(m.PlayerId); });
    client->On<networking::NullMessage>(GameplayMsg::Healthcheck, [&h](const auto&) { ++h.healthchecks; });
  }
  auto join = [&](udp::UdpLibraryClient& client, const char* matchId, const char* token) {
    networking::JoinMatchMessage message;
    message.MatchId = matchId;
    message.AccessToken = token;
    client.Send(GameplayMsg::JoinMatch, message);
  };
  auto send = [](udp::UdpLibraryClient& client, uint8_t tag) {
    client.Send(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, true, false, {tag})));
  };
  // A health check answered: what the server sent the client before, on the reliable channel, has arrived.
  auto flush = [&](udp::UdpLibraryClient& client) {
    const int before = heard[&client].healthchecks;
    client.Send(GameplayMsg::Healthcheck, networking::NullMessage{});
    return PumpUntil([&] { return heard[&client].healthchecks > before; });
  };
  // (sender slot, tag) of what the client heard, then forgotten.
  auto take = [&](udp::UdpLibraryClient& client) {
    std::vector<std::pair<int, int>> got;
    for (const netcode::MatchTransmission& m : heard[&client].transmissions) got.emplace_back(m.id, m.data.at(0));
    heard[&client].transmissions.clear();
    return got;
  };
  using Got = std::vector<std::pair<int, int>>;

  join(a_, "m-1", "tok-1");
  join(b_, "m-1", "tok-2");
  ASSERT_TRUE(PumpUntil([&] { return prepared_a_ == 1 && prepared_b_ == 1; }));
  a_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  b_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  const std::shared_ptr<GameplayMatchServer> old_room = router_.Matches().at("m-1");
  ASSERT_TRUE(PumpUntil([&] { return old_room->Started(); }));
  send(b_, 0xB);
  ASSERT_TRUE(PumpUntil([&] { return !heard[&a_].transmissions.empty(); }));
  EXPECT_EQ(take(a_), (Got{{1, 0xB}}));
  ASSERT_EQ(server_.ForwardedCount(), 1u);

  // B's connection takes team A's seat of m-2, whose team B is c.
  join(c, "m-2", "tok-4");
  join(b_, "m-2", "tok-3");
  ASSERT_TRUE(PumpUntil([&] { return prepared_b_ == 2; }));
  ASSERT_TRUE(flush(a_));
  EXPECT_EQ(router_.FindMatchForConnection(2), "m-2");
  // The old match lost a seat: its partner is told and, the server not authoritative, wins by forfeit.
  EXPECT_EQ(heard[&a_].left, (std::vector<std::string>{"p-2"}));
  EXPECT_TRUE(old_room->Ended());
  EXPECT_EQ(old_room->GetConnectionIds(), (std::vector<int32_t>{1}));

  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "m-2 started" : "m-2 not started");
    if (started) {
      b_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
      c.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
      ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-2")->Started(); }));
    }
    const uint64_t forwarded = server_.ForwardedCount();
    send(a_, 0xA);
    send(b_, 0xB);
    send(c, 0xC);
    // Not asserted: what went astray instead shows below.
    EXPECT_TRUE(PumpUntil([&] { return !heard[&c].transmissions.empty() && !heard[&b_].transmissions.empty(); }));
    for (udp::UdpLibraryClient* client : {&a_, &b_, &c}) ASSERT_TRUE(flush(*client));
    // Each of m-2's seats hears only the other, under its m-2 seat; m-1's remaining seat hears nothing.
    EXPECT_EQ(take(c), (Got{{0, 0xB}}));
    EXPECT_EQ(take(b_), (Got{{1, 0xC}}));
    EXPECT_EQ(take(a_), Got{});
    EXPECT_EQ(server_.ForwardedCount() - forwarded, started ? 2u : 0u);
  }
  EXPECT_TRUE(heard[&b_].left.empty());
  EXPECT_EQ(ended_b_, 0);
}

}  // namespace
}  // namespace server::rooms
