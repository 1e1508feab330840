/*
 * Checks the factory by playing its products against each other in a world stepped by hand, with
 * no real waiting. Both tests take the same path: a loop-back, a router and room over it, then
 * clients over the same loop-back, with frames run in between so that messages and timers move.
 * The first follows a match against a bot up to its timed start, the second a replay room that
 * accepts one viewer.
 */
#include "app/matches/local_client_server_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/matches/local_match_test_support.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/loopback.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"

namespace matches {
namespace {

constexpr const char* kPlayerId = "player-1";
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The onboarding match's shape: the player's token is its id, and so is the
// tutorial bot's.
class LocalClientServerFactoryTest : public ::testing::Test {
 protected:
  LocalClientServerFactoryTest() { factory_.emplace(host_, match_.configs); }

  // Steps game time by hand: 6 frames are 0.1 s.
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world_.RunFrame(kFrameSeconds);
  }

  // The order matters: the host needs the world, and the factory keeps a reference to the host, so
  // it is declared after it and destroyed before it.
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  testing::TutorialBotMatch match_{kPlayerId, "T1"};
  std::shared_ptr<gameplay_data::ServerMatchData> match_data_ = match_.match_data;
  gameplay_data::ServerMatchmakingData& data() { return *match_.matchmaking; }
  std::optional<LocalClientServerFactory> factory_;
  const networking::GameplayRemoteConfig remote_{world_.GetPreferences()};
};

TEST_F(LocalClientServerFactoryTest, BotJoinsFirstThenThePlayerIsPreparedAndTheTimersRun) {
  auto loopback = factory_->CreateLoopback();
  const std::shared_ptr<server::rooms::GameplayMatchServer> room = factory_->CreateLocalMatchServer(
      match_data_, data(), factory_->CreateLocalGameplayMatchRouter(loopback), remote_);
  EXPECT_EQ(room->GetConnectionCount(), 1);  // the bot, at once
  const std::shared_ptr<networking::IGameplayClient> client = factory_->CreateLocalGameplayClient(loopback);
  loopback.reset();  // the client and the router keep it

  std::optional<networking::PrepareMatchMessage> prepared;
  client->Connect(
      kPlayerId, [] {}, [&](const networking::PrepareMatchMessage& m) { prepared = m; },
      [](const networking::GameplayErrorMessage&) { ADD_FAILURE() << "a local connection never fails"; }, true);
  // The prepare message arrives through the frame loop, so it is checked only after these frames.
  RunFrames(6);
  ASSERT_TRUE(prepared.has_value());
  // Game ids are separate from connection ids: the player has 1 and the bot 2, though the bot
  // joined first.
  EXPECT_EQ(prepared->GameIds,
            (networking::OrderedMap<std::string, int16_t>{{kPlayerId, 1}, {gameplay_data::kBotPlayerId, 2}}));
  EXPECT_EQ(prepared->StartDelay, 0);
  EXPECT_EQ(room->GetConnectionCount(), 2);
  std::string seat;
  // Holds both when id 0 has no player and when it belongs to someone else.
  EXPECT_FALSE(room->TryGetPlayerId(0, seat) && seat == kPlayerId);  // the client's id is never the bot's 0

  // The bot never says it is ready: the room's start timer, on game time, starts the match.
  client->SendReadyForMatch();
  // The room's holder default-constructs the same settings, so these delays are the ones in force.
  const server::ServerDefines defaults;
  const double startSeconds =
      defaults.consumableOfferDelay + defaults.consumableOfferTolerance + defaults.matchStartTimeout;
  // Stops ten frames short. If the delays came to 20 s, this would run about 1190 of 1200 frames,
  // and the six run earlier would still leave it under.
  RunFrames(static_cast<int>(startSeconds / kFrameSeconds) - 10);
  EXPECT_FALSE(room->Started());
  // Ends ten frames past the sum, so the start must fall within a window of about a third of a
  // second.
  RunFrames(20);
  EXPECT_TRUE(room->Started());
}

TEST_F(LocalClientServerFactoryTest, ReplayRoomSeatsNoPlayerAndPreparesItsOneViewerAtOnce) {
  auto loopback = factory_->CreateLoopback();
  const auto room =
      factory_->CreateReplayMatchServer(match_data_, factory_->CreateLocalGameplayMatchRouter(loopback), remote_);
  EXPECT_EQ(room->GetConnectionCount(), 0);
  EXPECT_FALSE(room->CanConnect(kPlayerId));
  int prepared = 0;
  // Keeps the first viewer's client alive while the second tries to connect.
  std::vector<std::shared_ptr<networking::IGameplayClient>> clients;
  for (int i = 0; i < 2; ++i) {
    clients.push_back(factory_->CreateLocalGameplayClient(loopback));
    clients.back()->Connect(
        "", [] {}, [&](const networking::PrepareMatchMessage&) { ++prepared; },
        [](const networking::GameplayErrorMessage&) {}, true);
    // Run inside the loop so that the first viewer is prepared before the second connects.
    RunFrames(6);
  }
  EXPECT_EQ(prepared, 1) << "the second viewer is refused";
  EXPECT_EQ(room->GetPlayerConnectionCount(), 0);
  EXPECT_EQ(room->GetConnectionIds().size(), 1u);
}

}  // namespace
}  // namespace matches
