/*
 * Drives bot connections through a real transport server and gameplay facade, stepping the world
 * by hand so that delayed actions run at known moments. Handlers record the connection ids they
 * see, and the metrics show which status each handled message was counted with.
 */
#include "server/rooms/bot_network_connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/udp/udp_library_server.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_server.h"
#include "server/rooms/room_test_support.h"

namespace server::rooms {
namespace {

using networking::GameplayMsg;

// Members are built from top to bottom and destroyed in reverse: the host needs the world, the
// server needs the host and the bot factory, and the facade needs the server and the metrics. Keep
// that order when adding one.
class BotTest : public ::testing::Test {
 protected:
  BotTest() {
    facade_.RegisterHandler(GameplayMsg::ReadyForMatch, [this](networking::INetworkMessage& m) {
      ready_from_.push_back(m.conn().connectionId());
      // The 200 returned here is the statusCode that the first test expects in the metrics.
      return networking::HandlerResult{200, ""};
    });
    server_.SetOnDisconnectedHandler(
        [this](networking::INetworkConnection& c) { disconnected_.push_back(c.connectionId()); });
  }

  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  BotNetworkConnectionFactory bots_;
  udp::UdpLibraryServer server_{host_, bots_, std::make_shared<core::ManualDeviceClock>(0),
                                udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  testing::RecordingMetrics metrics_;
  GameplayServer facade_{server_, networking::NetworkingConfig(),
                         networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), metrics_};
  std::vector<int32_t> ready_from_;
  std::vector<int32_t> disconnected_;
};

TEST_F(BotTest, PrepareMatchIsAnsweredWithReadyAfterTheStartDelayAndCounted) {
  networking::PrepareMatchMessage prepare;
  prepare.StartDelay = 5;
  const int32_t ids[] = {-1, 5};  // 5 has no peer: nothing is sent for it
  // Sent through the facade, not to a bot object, so this also covers the server finding a bot
  // connection for id -1.
  facade_.Send(GameplayMsg::PrepareMatch, prepare, ids);
  // The frames add up to 4.0, 5.5 and 5.6 against a delay of 5: nothing may arrive in the first,
  // and the last shows that the answer is not repeated.
  world_.RunFrame(4.0f);
  EXPECT_TRUE(ready_from_.empty());
  world_.RunFrame(1.5f);
  world_.RunFrame(0.1f);
  EXPECT_EQ(ready_from_, std::vector<int32_t>{-1});
  // One entry means that only the incoming ReadyForMatch was counted here, not the PrepareMatch
  // that was sent.
  ASSERT_EQ(metrics_.counts.size(), 1u);
  EXPECT_EQ(metrics_.counts[0].second,
            (std::map<std::string, std::string>{{"messageType", "ReadyForMatch"}, {"statusCode", "200"}}));
}

TEST_F(BotTest, EachEndOrCancelDisconnectsTheBotOnTheNextFrameAndOtherMessagesDoNothing) {
  BotNetworkConnection bot(-2, server_, host_);
  // The body is irrelevant for these two ids, so an empty message is enough; SendUnreliable takes
  // the same path as Send.
  EXPECT_TRUE(bot.Send(GameplayMsg::EndMatch, networking::NullMessage{}));
  EXPECT_TRUE(bot.SendUnreliable(GameplayMsg::CancelMatch, networking::NullMessage{}));
  for (int16_t other : {GameplayMsg::Equipped, GameplayMsg::StartMatch, GameplayMsg::Transmission,
                        GameplayMsg::Healthcheck, GameplayMsg::LeftMatch, GameplayMsg::JoinedMatch}) {
    EXPECT_TRUE(bot.Send(other, networking::NullMessage{}));
  }
  // A PrepareMatch id over another body announces nothing.
  EXPECT_TRUE(bot.Send(GameplayMsg::PrepareMatch, networking::NullMessage{}));
  // Still empty because the disconnects are only queued until a frame runs.
  EXPECT_TRUE(disconnected_.empty());
  world_.RunFrame(0.1f);
  world_.RunFrame(0.1f);
  // Two messages give two calls, since a bot keeps no record of having been disconnected; the
  // second frame adds none.
  EXPECT_EQ(disconnected_, (std::vector<int32_t>{-2, -2}));
  EXPECT_TRUE(ready_from_.empty());
  EXPECT_EQ(bot.Latency(), 0);
}

TEST_F(BotTest, AThrowingHandlerIsCountedAndDropped) {
  facade_.RegisterHandler(GameplayMsg::JoinMatch, [](networking::INetworkMessage& m) {
    m.ReadMessage<networking::JoinMatchMessage>();  // an empty body does not read
    return networking::HandlerResult{200, ""};
  });
  facade_.RegisterHandler(GameplayMsg::Input, [](networking::INetworkMessage&) -> networking::HandlerResult {
    throw std::runtime_error("boom");
  });
  auto connection = std::make_shared<networking::NullNetworkConnection>();
  for (int16_t id : {GameplayMsg::JoinMatch, GameplayMsg::Input}) {
    networking::UdpLibraryNetworkMessageWrapper message(id, std::span<const uint8_t>{}, connection);
    // Takes the handler from the server's table, as a delivered message would, so the call passes
    // through what the facade wrapped around it.
    EXPECT_NO_THROW((*server_.handlers().Find(id))(message));
  }
  ASSERT_EQ(metrics_.counts.size(), 2u);
  // A body that cannot be read counts as the sender's error, 400, while any other exception here
  // counts as 500.
  EXPECT_EQ(metrics_.counts[0].second.at("statusCode"), "400");
  EXPECT_EQ(metrics_.counts[0].second.at("messageType"), "JoinMatch");
  EXPECT_EQ(metrics_.counts[1].second.at("statusCode"), "500");
}

}  // namespace
}  // namespace server::rooms
