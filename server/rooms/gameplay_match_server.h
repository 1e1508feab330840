#pragma once

// GameplayMatchServer is one match room: the server side of one 1-v-1 match.
// It binds connections to the two seats by access token, runs the handshake
// (join, prepare, equip, ready, start) with its timers, hands in-match
// traffic to the simulation, and turns ends of match into reports. Every
// message that names a seat is trusted only from the connection bound to
// that seat: senders are always the room's binding, never a claimed id.
// A room built without access tokens is a replay room: it seats no one and
// takes its first joining connection as its viewer, which gets PrepareMatch
// at once and every send to all; a second viewer is refused.
// Access tokens are never logged. Its timers live in the server's
// RoomTimers; Cleanup and the destructor kill all of them, and neither a
// timer nor a late backend answer acts on a destroyed room. Main loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/logging/logger.h"
#include "gameplay_data/base_metagame_config_collection.h"
#include "gameplay_data/individual_match_stats.h"
#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/network_message.h"
#include "match/networking/server.h"
#include "server/rooms/room_services.h"
#include "server/rooms/room_timers.h"
#include "server/settings/server_defines.h"

namespace server::rooms {

using TeamProfiles = std::vector<std::shared_ptr<gameplay_data::IPlayerServerGameplayProfile>>;

// The arguments of one end-of-match report, in report order.
struct MatchEndReport {
  std::string MatchId;
  std::string IgnoredPlayerId;
  TeamProfiles WinnerTeam;
  TeamProfiles LoserTeam;
  std::map<int32_t, gameplay_data::IndividualMatchStats> Stats;
  int32_t WinnerPoints = 0;
  int32_t LoserPoints = 0;
  std::string ReplayUrl;
  std::vector<std::string> ForfeiterIds;
  int32_t RematchCount = 0;
  std::function<void(const protocol::MatchEndedReply&)> Answer;
  // The end as the room computed it, A then B, for the replay recorder.
  Scores ScoresByTeam;
  networking::OrderedMap<gameplay_data::Team, bool> ForfeitedByTeam;
};

class GameplayMatchServer {
 public:
  static constexpr const char* StartMatchCounter = "start_match.increment";
  static constexpr const char* EndMatchCounter = "end_match.increment";
  static constexpr const char* MatchBotCounter = "game_server_match_bot";

  GameplayMatchServer(std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
                      core::OrderedMap<std::string, std::string> accessTokens, IGameplayMatchRouter& router,
                      std::shared_ptr<const gameplay_data::IBaseMetagameConfigCollection> configCollection,
                      int32_t roomIndex, networking::GameplayRemoteConfig gameplayRemoteConfig,
                      const ServerDefines& settings, RoomTimers& timers, IRoomMetrics& metrics);
  ~GameplayMatchServer();
  GameplayMatchServer(const GameplayMatchServer&) = delete;
  GameplayMatchServer& operator=(const GameplayMatchServer&) = delete;

  int32_t RoomIndex() const { return room_index_; }
  bool Started() const { return started_; }
  bool Ended() const { return !players_finished_.empty(); }
  // Ended, no leave's forfeit waits, and every seated player still connected has ended it too: nothing is left to
  // report but what was reported already. A bot's seat ends nothing of its own.
  bool Settled() const;
  networking::IGameplayServer& Server() { return router_.Server(); }
  void SetSimulation(std::shared_ptr<IRoomSimulation> simulation) { simulation_ = std::move(simulation); }
  // The relay a transport may forward this room's requests through once it has started (PairForRelay).
  void SetRelayForwarder(std::shared_ptr<networking::IRelayForwarder> forwarder);
  void SetMatchResultParser(std::shared_ptr<IMatchServerEndMatchHandler> handler) { end_handler_ = std::move(handler); }

  bool CanConnect(const std::string& accessToken) const;
  bool CanConnect(const std::string& accessToken, std::string& id) const;
  bool TryGetPlayerId(int32_t connectionId, std::string& playerId) const;
  int32_t GetConnectionCount() const { return static_cast<int32_t>(connection_ids_.size()); }
  int32_t GetPlayerConnectionCount() const;
  // The seats' connections, then the viewer's.
  std::vector<int32_t> GetConnectionIds() const { return {send_connection_ids_.begin(), send_connection_ids_.end()}; }
  // The same ids without a copy, valid until a connection is added or removed.
  std::span<const int32_t> ConnectionIds() const { return send_connection_ids_; }
  std::vector<int32_t> GetConnectionIds(const std::vector<int16_t>& gameIds) const;

  void SendMessage(int16_t msgType, const networking::IMessageBase& message, std::span<const int32_t> connectionIds);
  void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                             std::span<const int32_t> connectionIds);
  void SendMessageToAll(int16_t msgType, const networking::IMessageBase& message);

  // Handshake. A connection id the room has not bound is logged and ignored.
  void AddConnection(const std::string& accessToken, int32_t connectionId);
  void RemoveConnection(int32_t connectionId);
  // The room goes with no counted player left to come back: the forfeits waiting for a seat's return are due now,
  // in the order the seats left, and a started match still without an end is the forfeit of the seat gone first.
  void ForfeitLeaversNow();
  void ReceivedJoinMatch(int32_t connectionId, bool consumableSuggestionEnabled);
  void PreparingMatch(int32_t connectionId);
  void ReceivedEquipped(int32_t connectionId, const networking::EquippingMessage& message);
  void ReceivedReadyForMatch(int32_t connectionId);
  void ForceStart();
  void TriggerMatchTimeout(std::function<void()> cancelCallback);

  // Relay. Raised with the game id of the seat bound to the connection.
  void ReceivedInputs(int32_t connectionId, const networking::InputMessage& input);
  void ReceivedAction(networking::INetworkMessage& message);

  // Ends, each on behalf of the seat bound to the connection.
  void ReceivedEndMatch(int32_t connectionId, int32_t playerScore, int32_t opponentScore, const std::string& forfeitId);
  void ReceivedWinMatch(int32_t connectionId);
  void ReceivedLoseMatch(int32_t connectionId);

  void CancelMatch(const std::function<void()>& cancelCallback);
  void SendMatchCancel();
  void SendReplayMatchEnd(Scores scores, networking::OrderedMap<gameplay_data::Team, bool> forfeited);
  void SendStartGame();
  // Stores the recording under `matchId`, the match id of the end's report.
  void UploadReplay(const std::string& matchId, std::vector<networking::Replay::Input> inputs,
                    networking::InputMessageHistory inputMessageHistory);
  void Cleanup();

  core::Event<int16_t, const networking::InputMessage&> OnInputsHandler;
  core::Event<int16_t, networking::INetworkMessage&> OnActionHandler;
  core::Event<int16_t> OnResyncHandler;
  core::Event<const MatchEndReport&> OnMatchEndedHandler;
  core::Event<const std::string&, const std::function<void()>&> OnMatchCancelledHandler;

  // Seat profile for the report: String items dropped, `itemId` appended.
  std::vector<gameplay_data::ServerItem> EquippedItems(const gameplay_data::IPlayerServerGameplayProfile& player,
                                                       const std::string& itemId) const;

 private:
  using ProfilePtr = std::shared_ptr<gameplay_data::IPlayerServerGameplayProfile>;

  std::optional<std::string> HasConnectionId(int32_t connectionId) const;
  std::optional<int16_t> GameIdOfToken(const std::string& accessToken) const;
  ProfilePtr ProfileOfToken(const std::string& accessToken) const;
  // The descriptor's game ids and seed, without consumables.
  networking::PrepareMatchMessage PrepareMatch(int32_t startDelay) const;
  std::string GetEquippedString(const gameplay_data::IPlayerServerGameplayProfile& profile) const;
  networking::EquippingMessage FakeEquippingMessage(const gameplay_data::IPlayerServerGameplayProfile& profile,
                                                    const std::string& itemId) const;
  void ForceEquipConsumable();
  void StartMatch();
  void ScheduleForfeit(const std::string& metagameId, int16_t gameId);
  void Forfeit(const std::string& senderId, int16_t gameId);
  void EndBySender(const std::string& senderId, int32_t firstScore, int32_t secondScore,
                   std::vector<int16_t> forfeiters);
  // An end as reported: the scores by team and the forfeiters' game ids.
  struct ReportedEnd {
    Scores scores;
    std::vector<int16_t> forfeiterIds;
  };
  // `leave` marks the server's forfeit of a seat whose player left.
  void SendMatchEnd(const std::string& senderId, const ReportedEnd& end, bool leave);
  void CountBotMatch(const gameplay_data::IPlayerServerGameplayProfile& player, const char* result,
                     const gameplay_data::IPlayerServerGameplayProfile& opponent);
  TeamProfiles CreateTeam(int16_t gameId) const;
  void KillTimers();
  void RefreshConnectionIds();
  // Pairs the seats' connections for relay when the room is started with its two seats and no viewer, else unpairs.
  void RefreshRelayPair();
  // Ends the relay pair, if any: every request of its connections takes the handlers.
  void UnpairRelay();
  bool IsReplayRoom() const { return access_tokens_.empty(); }
  bool AddViewer(int32_t connectionId);
  // Runs `action` only while this room lives.
  std::function<void()> Guarded(std::function<void()> action) const;
  std::string TimerId(const char* prefix) const { return prefix + match_data_->MatchId; }

  std::shared_ptr<const gameplay_data::ServerMatchData> match_data_;
  core::OrderedMap<std::string, std::string> access_tokens_;
  IGameplayMatchRouter& router_;
  std::shared_ptr<const gameplay_data::IBaseMetagameConfigCollection> config_collection_;
  int32_t room_index_;
  networking::GameplayRemoteConfig gameplay_remote_config_;
  const ServerDefines& settings_;
  RoomTimers& timers_;
  IRoomMetrics& metrics_;
  core::LoggerInstance logger_;

  std::map<int32_t, std::string> connection_ids_;
  std::map<int16_t, int32_t> id_connections_;
  std::vector<int32_t> seat_connection_ids_;  // id_connections_'s values in seat order
  std::vector<int16_t> seat_game_ids_;        // and their keys, for the relay's per-packet look-up
  std::vector<int32_t> send_connection_ids_;  // seat_connection_ids_, then the viewer's
  std::optional<int32_t> viewer_connection_id_;
  std::map<std::string, networking::EquippingMessage> players_equipped_;
  std::set<std::string> players_joined_;
  std::set<std::string> players_ready_;
  std::set<std::string> players_finished_;
  int32_t consumable_suggestion_enabled_ = 0;
  bool equipped_ = false;
  bool force_equip_timer_ = false;
  bool forfeit_timer_ = false;
  bool start_timer_ = false;
  bool timeout_timer_ = false;
  bool started_ = false;
  // The metagame and game ids of the seats gone, in the order they left (a seat back again is taken out).
  std::vector<std::pair<std::string, int16_t>> leavers_;
  // The match's first report. A leave's forfeit and the other report of the same match carry one result and one
  // score: a forfeit after an end takes that end, and an end after a leave's forfeit takes the forfeit.
  std::optional<ReportedEnd> first_end_;
  bool first_end_is_leave_ = false;
  std::shared_ptr<const networking::IMessageBase> match_ended_message_;
  std::shared_ptr<IMatchServerEndMatchHandler> end_handler_;
  std::shared_ptr<IRoomSimulation> simulation_;
  std::shared_ptr<networking::IRelayForwarder> relay_forwarder_;
  std::optional<networking::RelayPair> relay_pair_;  // as the transport took it
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace server::rooms
