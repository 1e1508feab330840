/*
 * Drives the local router and a real match room through an in-process loop-back. Build wires one
 * two-seat room behind the router and has to run before router_, data_ or room_ is used. Client
 * then opens a connection, and Join or a direct send puts a message on it. Several tests check the
 * room right after a send, so they rely on the server side handling the message within that call.
 * What the room sends back is gathered in received_ and prepares_ by the callbacks Client
 * registers, and is read after a few frames.
 */
#include "server/rooms/local_gameplay_match_router.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/local_gameplay_server.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/loopback.h"
#include "platform/engine/world.h"
#include "server/rooms/room_test_support.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;

// Keeps end reports as plain values that can be compared after the room's call has returned. The
// answer callback is noted but not run, so the room gets no reply in these tests.
class RecordingEndHandler final : public ILocalRouterMatchEndHandler {
 public:
  void MatchEnded(const std::string& matchId, const std::string&, const TeamProfiles& winnerTeam, const TeamProfiles&,
                  const std::map<int32_t, gameplay_data::IndividualMatchStats>&, int32_t winnerPoints,
                  int32_t loserPoints, const std::string&, const std::vector<std::string>&, int32_t,
                  std::function<void(const protocol::MatchEndedReply&)> callback) override {
    // front() on an empty team is undefined, so a report without a winner is stored with an empty
    // name. The braces fill End by position, so its fields must keep this order.
    ends.push_back({matchId, winnerTeam.empty() ? "" : winnerTeam.front()->PlayerId(), winnerPoints, loserPoints,
                    static_cast<bool>(callback)});
  }
  struct End {
    std::string matchId;
    std::string winner;
    int32_t winnerPoints;
    int32_t loserPoints;
    bool hasCallback;
  };
  std::vector<End> ends;
};

// The items and the other profile values are fixed, so two seats differ just in id, token and
// team. The attributes are aggregated from the same item list the profile carries.
std::shared_ptr<gameplay_data::PlayerServerMatchmakingProfile> Seat(
    const gameplay_data::IItemConfigCollection& catalogue, const std::string& playerId, const std::string& token,
    Team team) {
  const std::vector<gameplay_data::ServerItem> items{{"char", 1}, {"string", 0}};
  return std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      playerId, token, "T1", "name", "", 10, std::vector<std::string>{}, team,
      gameplay_data::AggregateProfileAttributes(catalogue, items), items, "", 0, "", 5, 0, 0, 0, "");
}

// One room of "p-1" (token "tok-1") and a second seat, behind the local
// router over a real loop-back; client connections send as a LocalClient would.
class LocalRouterTest : public ::testing::Test {
 protected:
  void Build(const std::string& secondToken = "tok-2", std::vector<gameplay_data::BotProfile> bots = {}) {
    loopback_.SetupLoopback(pool_);
    // emplace destroys the previous router before it builds the next. When a test calls Build
    // again, the old handlers are thus unregistered before the new ones are registered; the
    // reverse order would remove the new ones.
    router_.emplace(server_);
    data_.emplace("m-1", "T1", 1.0f, 2, Seat(*catalogue_, "p-1", "tok-1", Team::A),
                  Seat(*catalogue_, "p-2", secondToken, Team::B), std::move(bots), 0, "botMatch");
    room_ = std::make_shared<GameplayMatchServer>(
        match_descriptors::MatchDataFactory::CreateServerMatchData(*data_, ""), data_->GetAccessTokens(), *router_,
        configs_, 0, networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), settings_, timers_, metrics_);
    router_->SetupServer(room_);
  }
  // A client connection whose received messages of `type` are recorded.
  std::shared_ptr<networking::INetworkConnection> Client(std::vector<int16_t> types = {}) {
    auto connection = loopback_.Connect();
    for (int16_t type : types) {
      loopback_.On(*connection, type, [this, id = connection->connectionId(), type](networking::INetworkMessage& m) {
        received_.push_back({id, type});
        if (type == GameplayMsg::PrepareMatch) prepares_.push_back(m.ReadMessage<networking::PrepareMatchMessage>());
      });
    }
    return connection;
  }
  void Join(const std::shared_ptr<networking::INetworkConnection>& connection, const std::string& token,
            bool suggestion = false, const std::string& matchId = "") {
    networking::JoinMatchMessage join;
    join.AccessToken = token;
    join.ConsumableSuggestionEnabled = suggestion;
    join.MatchId = matchId;
    loopback_.SendFromConnection(connection, GameplayMsg::JoinMatch, join);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world_.RunFrame(1.0f / 60.0f);
  }

  // Declaration order matters, as members are built top to bottom and destroyed in reverse. The
  // pool and the server are built from members above them, and room_ goes before router_, which
  // goes before the server it needs.
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  networking::Loopback loopback_;
  networking::LocalNetworkConnectionPool pool_{loopback_, host_};
  networking::LocalGameplayServer server_{loopback_, pool_, host_, world_.GetPreferences()};
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  std::shared_ptr<ServerConfigCollection> configs_ =
      std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash");
  ServerDefines settings_;
  RoomTimers timers_;
  testing::RecordingMetrics metrics_;
  std::optional<gameplay_data::ServerMatchmakingData> data_;
  std::optional<LocalGameplayMatchRouter> router_;
  std::shared_ptr<GameplayMatchServer> room_;
  std::vector<std::pair<int32_t, int16_t>> received_;
  std::vector<networking::PrepareMatchMessage> prepares_;
};

TEST_F(LocalRouterTest, JoinAsksForNoConsumableAndNeedsNoMatchId) {
  Build();
  const auto first = Client({GameplayMsg::PrepareMatch});
  const auto second = Client({GameplayMsg::PrepareMatch});
  // The match is "m-1", yet neither an empty id nor "any" keeps a client out. Both joins ask for
  // consumable suggestions, and the first PrepareMatch is still expected with a StartDelay of 0.
  Join(first, "tok-1", true, "");
  Join(second, "tok-2", true, "any");
  RunFrames(3);
  ASSERT_EQ(prepares_.size(), 2u);
  EXPECT_EQ(prepares_[0].StartDelay, 0);
  EXPECT_EQ(room_->GetConnectionCount(), 2);
}

TEST_F(LocalRouterTest, BotsJoinOnlyUnderATokenEqualToTheirId) {
  struct Case {
    const char* name;
    std::string secondToken;
    std::vector<gameplay_data::BotProfile> bots;
    int32_t connections;
  };
  // No client joins here, so the count is that of the bots. In the second case the other seat's
  // token is "bot-1", equal to the bot's id, which gives 1; in the third it stays "tok-2" and the
  // bot is skipped.
  const Case cases[] = {
      {"no bots", "tok-2", {}, 0},
      {"token is the id", "bot-1", {gameplay_data::BotProfile("bot-1")}, 1},
      {"token differs", "tok-2", {gameplay_data::BotProfile("bot-1")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.secondToken, c.bots);
    router_->AddBots(*data_);
    EXPECT_EQ(room_->GetConnectionCount(), c.connections);
  }
}

TEST_F(LocalRouterTest, EndMatchIsReportedForTheSendingSeat) {
  Build();
  auto handler = std::make_shared<RecordingEndHandler>();
  const auto first = Client();
  const auto second = Client();
  Join(first, "tok-1");
  Join(second, "tok-2");
  router_->SetMatchEndHandler(handler);
  networking::EndMatchMessage end;
  end.AccessToken = "tok-2";  // not trusted: the connection names the seat
  // The scores are seen from the sender's side: the first client joined as "p-1", so 2 to 1 makes
  // "p-1" the winner. If the token picked the seat, "p-2" would win instead.
  end.PlayerScore = 2;
  end.OpponentScore = 1;
  loopback_.SendFromConnection(first, GameplayMsg::EndMatch, end);
  ASSERT_EQ(handler->ends.size(), 1u);
  EXPECT_FALSE(handler->ends[0].matchId.empty());  // each report gets a match id of its own
  EXPECT_EQ(handler->ends[0].winner, "p-1");
  EXPECT_TRUE(handler->ends[0].hasCallback);
}

TEST_F(LocalRouterTest, HealthcheckIsEchoedToTheSender) {
  Build();
  const auto first = Client({GameplayMsg::Healthcheck});
  const auto second = Client({GameplayMsg::Healthcheck});
  // Both clients listen, so a reply sent to both would show up as an extra entry. Neither has
  // joined, so the echo does not depend on having a seat.
  loopback_.SendFromConnection(second, GameplayMsg::Healthcheck, networking::NullMessage{});
  RunFrames(3);
  EXPECT_EQ(received_, (std::vector<std::pair<int32_t, int16_t>>{{second->connectionId(), GameplayMsg::Healthcheck}}));
}

TEST_F(LocalRouterTest, DisconnectRemovesTheConnectionFromTheRoom) {
  Build();
  const auto first = Client();
  Join(first, "tok-1");
  ASSERT_EQ(room_->GetConnectionCount(), 1);
  server_.OnDisconnectedHandler().Raise(*first);
  EXPECT_EQ(room_->GetConnectionCount(), 0);
}

TEST_F(LocalRouterTest, EquippedHasNoHandlerAndAMalformedJoinIsDropped) {
  Build();
  EXPECT_FALSE(loopback_.ServerHandlers().Contains(GameplayMsg::Equipped));
  EXPECT_FALSE(loopback_.ServerHandlers().Contains(GameplayMsg::GameplayFeaturesCheat));
  const auto first = Client();
  // Two bytes end before a join body does. The valid join on the same connection afterwards shows
  // that a dropped message leaves the handler and the connection usable.
  const uint8_t truncated[] = {0x05, 0x00};
  loopback_.DeliverToServer(first, GameplayMsg::JoinMatch, truncated);
  EXPECT_EQ(room_->GetConnectionCount(), 0);
  Join(first, "tok-1");
  EXPECT_EQ(room_->GetConnectionCount(), 1);
}

TEST_F(LocalRouterTest, DestroyingTheRouterUnregistersItsHandlers) {
  Build();
  EXPECT_TRUE(loopback_.ServerHandlers().Contains(GameplayMsg::JoinMatch));
  // The room was built with a reference to the router, so it is let go first.
  room_.reset();
  router_.reset();
  for (int16_t id :
       {GameplayMsg::JoinMatch, GameplayMsg::PreparingMatch, GameplayMsg::ReadyForMatch, GameplayMsg::Input,
        GameplayMsg::Healthcheck, GameplayMsg::RequestTransmission, GameplayMsg::EndMatch}) {
    EXPECT_FALSE(loopback_.ServerHandlers().Contains(id)) << id;
  }
}

}  // namespace
}  // namespace server::rooms
