#pragma once

// GameplayMatchRouter is the match server's registry of rooms and the
// dispatcher of every gameplay message. A create call builds a room with its
// simulation, exception handler, time-out timer and bots (each bot's
// connection recorded and joined at once) and answers with the transport
// settings; a JoinMatch records which room a connection belongs to, and the
// messages that carry no match id go to that room. A connection that joins
// another match leaves its old room's seat as a disconnect would. Rooms are
// removed when their last counted connection is lost (a started match then
// ends with its leavers' forfeits at once, never as cancelled) or when they
// are cancelled, and the backend is told of cancellations through the match
// remote. A link lost because this server itself went unserviced past the
// link time-out is no leave: its match, when it has no end, is cancelled
// without a result. A match-end report that fails is kept apart from its room and sent
// again after a growing pause until a backend takes it, whoever is still
// connected to hear the answer: at most kMaxPendingReports wait (the oldest
// gives way) and none for longer than kMaxReportAge; a report given up is
// logged as lost. Every handler answers (status code, error text); the
// gameplay server counts it. Access tokens are never logged, and the 404 lines of
// connections that never joined are written once per connection, so a flood
// cannot fill the log. A removed room is released only at the router's next
// entry, never while its own code may still be on the stack. Main loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameplay_data/base_metagame_config_collection.h"
#include "gameplay_data/match_data.h"
#include "match/networking/api.h"
#include "match/networking/gameplay_server.h"
#include "server/i_gameplay_match_remote.h"
#include "server/protocol/create_match_response.pb.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/i_replay_uploader.h"
#include "server/rooms/room_services.h"
#include "server/rooms/room_timers.h"
#include "server/rooms/simulation_factory.h"
#include "server/settings/server_defines.h"

namespace server::rooms {

class GameplayMatchRouter final : public IGameplayMatchRouter {
 public:
  static constexpr const char* kMatchServerCreateMetric = "match_server_create.increment";
  static constexpr const char* kMatchServerDestroyMetric = "match_server_destroy.increment";
  // Bounds of the reports waiting for a backend: an outage longer than an hour, or more ends than this meanwhile,
  // loses the oldest rather than the server's memory.
  static constexpr size_t kMaxPendingReports = 1000;
  static constexpr double kMaxReportAge = 3600.0;

  using MatchCreated = std::function<void(int32_t roomIndex, const std::string& matchId)>;
  using MatchDestroyed = std::function<void(int32_t roomIndex, const std::string& matchId)>;

  // Registers the nine message handlers and the two connection handlers.
  // REQUIRES: every reference outlives the router; no pointer is null.
  GameplayMatchRouter(networking::IGameplayServer& server, IGameplayMatchRemote& client,
                      ISimulationFactory& simulationFactory, std::shared_ptr<IReplayUploader> replayUploader,
                      std::shared_ptr<const gameplay_data::IBaseMetagameConfigCollection> configCollection,
                      networking::API api, const ServerDefines& settings, RoomTimers& timers, IRoomMetrics& metrics);
  // Unregisters what the constructor registered; a report still waiting for a backend is logged as lost.
  ~GameplayMatchRouter() override;
  GameplayMatchRouter(const GameplayMatchRouter&) = delete;
  GameplayMatchRouter& operator=(const GameplayMatchRouter&) = delete;

  networking::IGameplayServer& Server() override { return server_; }
  void SendMessage(int16_t msgType, const networking::IMessageBase& message,
                   std::span<const int32_t> connectionIds) override {
    server_.Send(msgType, message, connectionIds);
  }
  void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                             std::span<const int32_t> connectionIds) override {
    server_.SendUnreliable(msgType, message, connectionIds);
  }

  protos::CreateMatchResponse ReceivedCreateMatch(const gameplay_data::ServerMatchmakingData& data);
  protos::CreateMatchResponse ReceivedCreateTournamentMatch(const gameplay_data::ServerMatchmakingData& data);
  protos::CreateMatchResponse ReceivedCreateFriendMatch(const gameplay_data::ServerMatchmakingData& data);

  const std::map<std::string, std::shared_ptr<GameplayMatchServer>>& Matches() const { return matches_; }
  int32_t GetMatchesCount() const { return static_cast<int32_t>(matches_.size()); }
  // The matches a stop waits for: rooms not Settled, and rooms, present or removed, with an end report that no backend
  // has taken yet.
  int32_t GetMatchesToDrainCount() const;
  // The end reports sent and not yet taken by a backend.
  size_t PendingReportCount() const { return pending_reports_.size(); }
  // The match id recorded for the connection, or the empty text.
  std::string FindMatchForConnection(int32_t connectionId) const;
  bool CanDestroyMatch(const GameplayMatchServer& room) const;
  // Does nothing when no room has the id, not even the callback.
  void CancelMatchServer(const std::string& matchId, const std::function<void()>& callback);

  MatchCreated OnMatchCreated;
  MatchDestroyed OnMatchDestroyed;

 private:
  enum class Kind { Tour, Tournament, Friend };

  protos::CreateMatchResponse Create(Kind kind, const gameplay_data::ServerMatchmakingData& data);
  std::shared_ptr<GameplayMatchServer> CreateBaseMatch(
      const networking::GameplayRemoteConfig& remoteConfig, const gameplay_data::ServerMatchmakingData& data,
      std::shared_ptr<const gameplay_data::ServerMatchData> descriptor);
  void JoinBots(const std::shared_ptr<GameplayMatchServer>& room, const std::string& matchId,
                const gameplay_data::ServerMatchmakingData& data);
  // One end report from its first sending until a backend takes it or it is given up.
  struct PendingReport {
    Kind kind;
    // The room's own id: a report of a server that is not authoritative carries a new one.
    std::string roomMatchId;
    std::weak_ptr<GameplayMatchServer> room;
    std::shared_ptr<const MatchEndReport> report;
    int32_t attempt = 0;
    double firstSent = 0;
  };
  // Sends the report and keeps it until a backend takes it; one the backend cannot take now is sent again after a
  // growing pause, so a backend that comes back still gets it, also after the room is gone.
  void ReportMatchEnd(Kind kind, const std::string& matchId, const MatchEndReport& report);
  void SendMatchEndReport(uint64_t serial);
  void OnMatchEndReportFailed(uint64_t serial, const veskel::cluster::RpcError& error);
  // Forgets a waiting report, logging why it never reached a backend.
  void LoseReport(std::map<uint64_t, PendingReport>::iterator pending, const std::string& why);

  networking::HandlerResult ReceivedJoinMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedPreparingMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedReadyForMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedInputs(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedEndMatch(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedCheats(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedHealthcheck(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedEquipped(networking::INetworkMessage& message);
  networking::HandlerResult ReceivedAction(networking::INetworkMessage& message);
  void OnPlayerDisconnected(networking::INetworkConnection& connection);
  // The connection is no longer in the match (recorded for another one, or lost): its room lets the seat go and is
  // removed when no counted connection is left, the backend told unless the match ended.
  void LeaveRoom(const std::string& matchId, int32_t connectionId);
  // A link lost because this server itself went unserviced past the link time-out is no leave of its player: the
  // match that has no end yet is cancelled without a result, logged in one line. False when the match keeps the end
  // it has (the link then leaves as any other).
  bool VoidStalledMatch(const std::string& matchId);

  // The room recorded for the connection, or null when it has no record (every record's room exists). Valid
  // through the handler (a removed room lives to the router's next entry); runs for every relayed packet, so it
  // shares no pointer.
  GameplayMatchServer* RecordedRoom(int32_t connectionId) const;
  std::shared_ptr<GameplayMatchServer> FindRoom(const std::string& matchId) const;
  // The room recorded for an Input or RequestTransmission sender, or null (logged).
  GameplayMatchServer* RoomForInputs(int32_t connectionId);
  // The room of `matchId` when `accessToken` holds one of its seats; otherwise the refusal (logged).
  networking::HandlerResult SeatedRoom(const std::string& matchId, const std::string& accessToken,
                                       std::shared_ptr<GameplayMatchServer>& room) const;
  // Logs an unjoined connection's line only the first time.
  bool ShouldLog(int32_t connectionId, bool recorded);
  void CancelMatchServer(const std::shared_ptr<GameplayMatchServer>& room, const std::string& matchId,
                         const std::function<void()>& callback);
  struct ConnectionRecord {
    std::string matchId;
    // Held so a relayed message finds its room without a look-up by match id.
    std::shared_ptr<GameplayMatchServer> room;
  };
  using Connections = std::unordered_map<int32_t, ConnectionRecord>;

  // Records `connectionId` as a connection of the room `matchId`, leaving any other match it was recorded for.
  void RecordConnection(int32_t connectionId, const std::string& matchId, std::shared_ptr<GameplayMatchServer> room);
  void EraseConnection(Connections::iterator record);
  // Forgets the match's connections without walking the others'.
  void CleanupMatchConnections(const std::string& matchId);
  void DestroyMatchServer(const std::string& matchId);
  void CancelMatch(const std::string& matchId);
  // Frees removed rooms when no room code can be running.
  void Enter();

  // Fixed after construction.
  networking::IGameplayServer& server_;
  IGameplayMatchRemote& client_;
  ISimulationFactory& simulation_factory_;
  const std::shared_ptr<IReplayUploader> replay_uploader_;
  const std::shared_ptr<const gameplay_data::IBaseMetagameConfigCollection> config_collection_;
  const networking::API api_;
  const ServerDefines& settings_;
  RoomTimers& timers_;
  IRoomMetrics& metrics_;

  // Connection id -> its match and room, and match id -> its connections: written together, by
  // RecordConnection, EraseConnection and CleanupMatchConnections only; a room's records go before the room.
  Connections connections_;
  std::unordered_map<std::string, std::vector<int32_t>> match_connections_;
  std::map<std::string, std::shared_ptr<GameplayMatchServer>> matches_;
  std::map<std::string, std::vector<core::Subscription>> room_subscriptions_;
  std::vector<std::shared_ptr<GameplayMatchServer>> removed_;
  // Serial -> report, the oldest first.
  std::map<uint64_t, PendingReport> pending_reports_;
  uint64_t next_report_serial_ = 0;
  std::set<int32_t> logged_unjoined_;
  core::Subscription disconnected_subscription_;
  core::Subscription connected_subscription_;
  // Expires with the router: a report's late answer or failure then does nothing.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace server::rooms
