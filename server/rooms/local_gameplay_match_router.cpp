/*
 * Connects one locally hosted match to the gameplay server: each registered message type ends in a
 * method that passes the sender's connection id, and where needed the body, to the room. The room
 * is only weakly held and is looked up on each use, so once it is gone messages are still answered
 * but change nothing. A join binds a connection to a seat by its token, and later messages are
 * known by the connection id alone, so the join has to come first. Bots enter through the same two
 * room calls, and the match result leaves through the subscription made in SetMatchEndHandler.
 */
#include "server/rooms/local_gameplay_match_router.h"

#include <utility>

#include "core/logging/logger.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"

namespace server::rooms {

namespace {

using networking::GameplayMsg;
using networking::HandlerResult;

// Also returned when there is no room, so 200 means that the handler finished, not that a room
// acted on the message.
const HandlerResult kOk{200, ""};

using Handler = HandlerResult (LocalGameplayMatchRouter::*)(networking::INetworkMessage&);

}  // namespace

LocalGameplayMatchRouter::LocalGameplayMatchRouter(networking::IGameplayServer& server) : server_(server) {
  // clang-format off
  const std::pair<int16_t, Handler> handlers[] = {
      {GameplayMsg::JoinMatch, &LocalGameplayMatchRouter::ReceivedJoinMatch},
      {GameplayMsg::PreparingMatch, &LocalGameplayMatchRouter::ReceivedPreparingMatch},
      {GameplayMsg::ReadyForMatch, &LocalGameplayMatchRouter::ReceivedReadyForMatch},
      {GameplayMsg::Input, &LocalGameplayMatchRouter::ReceivedInputs},
      {GameplayMsg::Healthcheck, &LocalGameplayMatchRouter::ReceivedHealthcheck},
      {GameplayMsg::RequestTransmission, &LocalGameplayMatchRouter::ReceivedAction},
      {GameplayMsg::EndMatch, &LocalGameplayMatchRouter::ReceivedEndMatch},
  };
  // clang-format on
  for (const auto& [id, handler] : handlers) {
    // The method pointer is captured by value because the table is local to the constructor, while
    // the lambda stays registered after it returns.
    server_.RegisterHandler(id, [this, handler](networking::INetworkMessage& m) { return (this->*handler)(m); });
  }
  // A new connection changes nothing yet: its seat is known only when the join message brings a
  // token.
  connected_subscription_ = server_.OnConnectedHandler().Subscribe([](networking::INetworkConnection&) {});
  disconnected_subscription_ =
      server_.OnDisconnectedHandler().Subscribe([this](networking::INetworkConnection& connection) {
        // A connection may drop after the room has ended; the failed lock then makes this a no-op.
        if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) {
          room->RemoveConnection(connection.connectionId());
        }
      });
}

LocalGameplayMatchRouter::~LocalGameplayMatchRouter() {
  // The registered lambdas hold `this`, so each must be gone before the object is. The list
  // repeats the constructor's table, and an id added there has to be added here too.
  for (int16_t id :
       {GameplayMsg::JoinMatch, GameplayMsg::PreparingMatch, GameplayMsg::ReadyForMatch, GameplayMsg::Input,
        GameplayMsg::Healthcheck, GameplayMsg::RequestTransmission, GameplayMsg::EndMatch}) {
    server_.UnregisterHandler(id);
  }
}

void LocalGameplayMatchRouter::AddBots(const gameplay_data::ServerMatchmakingData& matchmakingData) {
  const std::shared_ptr<GameplayMatchServer> room = room_.lock();
  networking::INetworkConnectionPool* pool = server_.ConnectionPool();
  // Needs both the room and the pool to be in place already; otherwise no bot is added and nothing
  // is logged.
  if (room == nullptr || pool == nullptr) return;
  const auto tokens = matchmakingData.GetAccessTokens();
  for (const gameplay_data::BotProfile& bot : matchmakingData.BotProfiles()) {
    // A bot's seat is found by the access token equal to its id.
    if (tokens.find(bot.BotId()) == tokens.end()) {
      // Only this bot is skipped; the remaining ones are still seated.
      core::Logger::LogError("Local match {matchId} names a bot without its seat", matchmakingData.MatchId());
      continue;
    }
    const std::shared_ptr<networking::INetworkConnection> connection = pool->CreateBotConnection();
    if (connection == nullptr) continue;
    // The seat is bound first because the join call below gets only the connection id. The bot's
    // id serves as its token, just as a client's token does in ReceivedJoinMatch.
    room->AddConnection(bot.BotId(), connection->connectionId());
    room->ReceivedJoinMatch(connection->connectionId(), false);
  }
}

void LocalGameplayMatchRouter::SetMatchEndHandler(std::shared_ptr<ILocalRouterMatchEndHandler> handler) {
  const std::shared_ptr<GameplayMatchServer> room = room_.lock();
  // A null handler, or a missing room, leaves an earlier subscription as it was.
  if (room == nullptr || handler == nullptr) return;
  // The lambda owns a share of the handler, so the handler stays alive as long as the subscription
  // holds the lambda, even if the caller lets go of it.
  match_ended_subscription_ = room->OnMatchEndedHandler.Subscribe([handler](const MatchEndReport& r) {
    handler->MatchEnded(r.MatchId, r.IgnoredPlayerId, r.WinnerTeam, r.LoserTeam, r.Stats, r.WinnerPoints, r.LoserPoints,
                        r.ReplayUrl, r.ForfeiterIds, r.RematchCount, r.Answer);
  });
}

HandlerResult LocalGameplayMatchRouter::ReceivedJoinMatch(networking::INetworkMessage& message) {
  // The body is read before the room is looked up, so one that does not read fails the same way
  // with or without a room.
  const auto join = message.ReadMessage<networking::JoinMatchMessage>();
  if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) {
    const int32_t connectionId = message.conn().connectionId();
    // Must precede the join call, which finds the player only through the connection id bound
    // here.
    room->AddConnection(join.AccessToken, connectionId);
    // The local room offers no consumable, whatever the client asked.
    room->ReceivedJoinMatch(connectionId, false);
  }
  return kOk;
}

HandlerResult LocalGameplayMatchRouter::ReceivedPreparingMatch(networking::INetworkMessage& message) {
  if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) {
    room->PreparingMatch(message.conn().connectionId());
  }
  return kOk;
}

HandlerResult LocalGameplayMatchRouter::ReceivedReadyForMatch(networking::INetworkMessage& message) {
  message.ReadMessage<networking::NullMessage>();
  if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) {
    room->ReceivedReadyForMatch(message.conn().connectionId());
  }
  return kOk;
}

HandlerResult LocalGameplayMatchRouter::ReceivedInputs(networking::INetworkMessage& message) {
  const auto input = message.ReadMessage<networking::InputMessage>();
  if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) {
    room->ReceivedInputs(message.conn().connectionId(), input);
  }
  return kOk;
}

HandlerResult LocalGameplayMatchRouter::ReceivedHealthcheck(networking::INetworkMessage& message) {
  const int32_t id = message.conn().connectionId();
  // Answers the sender alone and needs no room, so a client gets its reply before and after a
  // match as well. The span points at the local id, which lives until the call returns.
  SendMessage(GameplayMsg::Healthcheck, networking::NullMessage{}, std::span<const int32_t>(&id, 1));
  return kOk;
}

HandlerResult LocalGameplayMatchRouter::ReceivedAction(networking::INetworkMessage& message) {
  // Hands over the message with its body unread, so reading it is left to the room.
  if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) room->ReceivedAction(message);
  return kOk;
}

HandlerResult LocalGameplayMatchRouter::ReceivedEndMatch(networking::INetworkMessage& message) {
  const auto end = message.ReadMessage<networking::EndMatchMessage>();
  // The room reports for the seat bound to the sending connection, which the
  // local client joined with the player's id as its token.
  if (const std::shared_ptr<GameplayMatchServer> room = room_.lock()) {
    room->ReceivedEndMatch(message.conn().connectionId(), end.PlayerScore, end.OpponentScore, end.ForfeitId);
  }
  return kOk;
}

}  // namespace server::rooms
