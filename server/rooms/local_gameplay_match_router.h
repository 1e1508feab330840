#pragma once

// LocalGameplayMatchRouter is the router of a match the client plays against
// itself (onboarding, coach, replay): it serves the one room it is given over
// a local gameplay server, so every message goes to that room. It checks no
// match id or access token, records no connections, counts nothing, handles
// no Equipped or cheat message and talks to no backend: the room's end
// reports go to the match-end handler the client sets. Every handler answers
// (200, none); a message that arrives with no room set, or after the room is
// gone, is dropped. A body that does not read is dropped (and logged) by the
// transport before the room sees it. Main loop only.
//
// Calling order: construct; SetupServer; AddBots (matches with bots); the
// local client connects; later SetMatchEndHandler.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "gameplay_data/individual_match_stats.h"
#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_server.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/room_services.h"

namespace server::rooms {

// The local router's hook for the room's end reports: the report's values,
// with the room's answer callback last.
class ILocalRouterMatchEndHandler {
 public:
  virtual ~ILocalRouterMatchEndHandler() = default;
  virtual void MatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                          const TeamProfiles& winnerTeam, const TeamProfiles& loserTeam,
                          const std::map<int32_t, gameplay_data::IndividualMatchStats>& stats, int32_t winnerPoints,
                          int32_t loserPoints, const std::string& replayUrl,
                          const std::vector<std::string>& forfeiterIds, int32_t rematchCount,
                          std::function<void(const protocol::MatchEndedReply&)> callback) = 0;
};

class ILocalGameplayMatchRouter : public IGameplayMatchRouter {
 public:
  // The room every message goes to; the router does not keep it alive.
  virtual void SetupServer(std::weak_ptr<GameplayMatchServer> room) = 0;
  // Joins the match's bots to the room, each under its id as access token.
  virtual void AddBots(const gameplay_data::ServerMatchmakingData& matchmakingData) = 0;
  // The room's end reports go to `handler` (replacing an earlier one).
  virtual void SetMatchEndHandler(std::shared_ptr<ILocalRouterMatchEndHandler> handler) = 0;
};

class LocalGameplayMatchRouter final : public ILocalGameplayMatchRouter {
 public:
  // Registers the seven message handlers and the two connection callbacks.
  // REQUIRES: `server` outlives the router.
  explicit LocalGameplayMatchRouter(networking::IGameplayServer& server);
  // Unregisters the handlers; the callbacks end with their subscriptions.
  ~LocalGameplayMatchRouter() override;
  LocalGameplayMatchRouter(const LocalGameplayMatchRouter&) = delete;
  LocalGameplayMatchRouter& operator=(const LocalGameplayMatchRouter&) = delete;

  void SetupServer(std::weak_ptr<GameplayMatchServer> room) override { room_ = std::move(room); }
  // A bot whose id is no access token of the match is logged and skipped.
  void AddBots(const gameplay_data::ServerMatchmakingData& matchmakingData) override;
  networking::IGameplayServer& Server() override { return server_; }
  void SendMessage(int16_t msgType, const networking::IMessageBase& message,
                   std::span<const int32_t> connectionIds) override {
    server_.Send(msgType, message, connectionIds);
  }
  void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                             std::span<const int32_t> connectionIds) override {
    server_.SendUnreliable(msgType, message, connectionIds);
  }
  // Does nothing before SetupServer or once the room is gone.
  void SetMatchEndHandler(std::shared_ptr<ILocalRouterMatchEndHandler> handler) override;

 private:
  networking::HandlerResult ReceivedJoinMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedPreparingMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedReadyForMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedInputs(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedHealthcheck(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedAction(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedEndMatch(networking::INetworkMessage& message);

  // Fixed after construction.
  networking::IGameplayServer& server_;

  // Frame-loop state.
  std::weak_ptr<GameplayMatchServer> room_;
  core::Subscription match_ended_subscription_;
  core::Subscription connected_subscription_;
  core::Subscription disconnected_subscription_;
};

}  // namespace server::rooms
