/*
 * Owns the match rooms of a server, from their creation on request to their removal, and leads
 * client messages to them. A client message is resolved either by the room recorded for its
 * connection or by a match id and access token it carries. When a room reports its match's end,
 * the report is kept pending and sent to the backend until it is taken, refused or given up. Rooms
 * leave through DestroyMatchServer, which parks them in removed_ until the next entry from
 * outside, since a room's own method may still be running.
 */
#include "server/routing/gameplay_match_router.h"

#include <unordered_set>
#include <utility>

#include "core/connection/network_utils.h"
#include "core/logging/logger.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "server/protocol/veskel_codes.h"
#include "server/rooms/match_exception_handler.h"
#include "server/rooms/online_match_server_end_handler.h"
#include "server/rooms/server_game_loop.h"
#include "server/rooms/simulation.h"

namespace server::rooms {

namespace {

using networking::GameplayMsg;
using networking::HandlerResult;
using Codes = protocol::VeskelCodes;

const HandlerResult kOk{200, ""};
const char* const kMatchNotFound = "Match not found";

// The kinds' texts, in the order Tour, Tournament, Friend.
constexpr const char* kDuplicateLines[] = {"Match {matchId} already exists",
                                           "Tournament Match {matchId} already exists",
                                           "Friendly Match {matchId} already exists"};
// The tables are indexed with static_cast<int>(kind), so their entries must stay in the order of
// the Kind values.
constexpr const char* kRetryLines[] = {
    "Match {matchId} end report failed, retrying with a growing pause: {error}",
    "Tournament match {matchId} end report failed, retrying with a growing pause: {error}",
    "Friend match {matchId} end report failed, retrying with a growing pause: {error}"};
constexpr const char* kRpcFailureLines[] = {"Match {matchId} cancelled on match end rpc failure: {error}",
                                            "Tournament match {matchId} cancelled on match end rpc failure: {error}",
                                            "Friend match {matchId} cancelled on match end rpc failure: {error}"};
constexpr const char* kRecoveredLine = "Match {matchId} end report reached the backend at attempt {attempt}";
constexpr const char* kLostLine = "Match {matchId} end report is lost: {reason}";
constexpr const char* kLateLine = "Match {matchId} end report reached the backend after it was given up as lost";
constexpr const char* kRefusedLine = "Match {matchId} end report was refused by the backend: {error}";
constexpr const char* kVoidedLine =
    "Match {matchId} ended without a result: this server went unserviced for longer than its players' link time-out, "
    "so nobody is charged for it";

// The pause before a report's next attempt grows from about a second to at most half a minute.
constexpr float kFirstRetryPause = 1.0f;
constexpr float kLongestRetryPause = 30.0f;

// A room may make more than one report: each retries under its own serial.
std::string RetryTimerId(const std::string& matchId, uint64_t serial) {
  // Match "m-1" with serial 3 gives "end_report_retry:m-1:3", so killing one report's timer leaves
  // that of another report of the same match running.
  return "end_report_retry:" + matchId + ":" + std::to_string(serial);
}

// Whether a failed report may not have reached a backend (none known or reachable, none answered in time, or one too
// busy), so that sending it again later can get it there. A backend that refused it or answered something unreadable
// has had it: sending it again could count the match twice.
bool MayReachABackendLater(const veskel::cluster::RpcError& error) {
  using veskel::cluster::ErrorCodes;
  return error.code == ErrorCodes::Unavailable || error.code == ErrorCodes::Timeout ||
         error.code == ErrorCodes::TooManyRequests || error.code == ErrorCodes::NotFound;
}

IGameplayMatchRemote::Profiles ConstTeam(const TeamProfiles& team) { return {team.begin(), team.end()}; }

}  // namespace

// The router registers handlers that capture `this`, and its destructor unregisters them and kills
// timers. The server and the timers therefore have to be alive until the router is gone.
GameplayMatchRouter::GameplayMatchRouter(
    networking::IGameplayServer& server, IGameplayMatchRemote& client, ISimulationFactory& simulationFactory,
    std::shared_ptr<IReplayUploader> replayUploader,
    std::shared_ptr<const gameplay_data::IBaseMetagameConfigCollection> configCollection, networking::API api,
    const ServerDefines& settings, RoomTimers& timers, IRoomMetrics& metrics)
    : server_(server),
      client_(client),
      simulation_factory_(simulationFactory),
      replay_uploader_(std::move(replayUploader)),
      config_collection_(std::move(configCollection)),
      api_(api),
      settings_(settings),
      timers_(timers),
      metrics_(metrics) {
  // clang-format off
  const std::pair<int16_t, HandlerResult (GameplayMatchRouter::*)(networking::INetworkMessage&)> handlers[] = {
      {GameplayMsg::JoinMatch, &GameplayMatchRouter::ReceivedJoinMatch},
      {GameplayMsg::PreparingMatch, &GameplayMatchRouter::ReceivedPreparingMatch},
      {GameplayMsg::ReadyForMatch, &GameplayMatchRouter::ReceivedReadyForMatch},
      {GameplayMsg::Input, &GameplayMatchRouter::ReceivedInputs},
      {GameplayMsg::EndMatch, &GameplayMatchRouter::ReceivedEndMatch},
      {GameplayMsg::GameplayFeaturesCheat, &GameplayMatchRouter::ReceivedCheats},
      {GameplayMsg::Healthcheck, &GameplayMatchRouter::ReceivedHealthcheck},
      {GameplayMsg::Equipped, &GameplayMatchRouter::ReceivedEquipped},
      {GameplayMsg::RequestTransmission, &GameplayMatchRouter::ReceivedAction},
  };
  // clang-format on
  for (const auto& [id, handler] : handlers) {
    // Enter runs ahead of the handler, so rooms parked by the previous call are let go before this
    // one starts and those it destroys itself last beyond its end.
    server_.RegisterHandler(id, [this, handler](networking::INetworkMessage& m) {
      Enter();
      return (this->*handler)(m);
    });
  }
  // A new connection changes nothing here: it belongs to no room until its JoinMatch is accepted.
  connected_subscription_ = server_.OnConnectedHandler().Subscribe([](networking::INetworkConnection&) {});
  disconnected_subscription_ = server_.OnDisconnectedHandler().Subscribe(
      [this](networking::INetworkConnection& connection) { OnPlayerDisconnected(connection); });
}

// Losing the pending reports here also kills their retry timers, whose callbacks use `this`
// without checking that the router still exists.
GameplayMatchRouter::~GameplayMatchRouter() {
  // LoseReport erases the entry it is given, so the loop takes a new begin() each time and does
  // not advance an iterator.
  while (!pending_reports_.empty()) {
    LoseReport(pending_reports_.begin(), "the server stopped before a backend took it");
  }
  // This list has to match the constructor's handler table: an id missing here would leave the
  // server with a handler that points to a destroyed router.
  for (int16_t id : {GameplayMsg::JoinMatch, GameplayMsg::PreparingMatch, GameplayMsg::ReadyForMatch,
                     GameplayMsg::Input, GameplayMsg::EndMatch, GameplayMsg::GameplayFeaturesCheat,
                     GameplayMsg::Healthcheck, GameplayMsg::Equipped, GameplayMsg::RequestTransmission}) {
    server_.UnregisterHandler(id);
  }
}

// Call this only where no room method is on the stack: it can drop the last pointer to a room that
// was destroyed during the previous entry.
void GameplayMatchRouter::Enter() { removed_.clear(); }

protos::CreateMatchResponse GameplayMatchRouter::ReceivedCreateMatch(const gameplay_data::ServerMatchmakingData& d) {
  return Create(Kind::Tour, d);
}
protos::CreateMatchResponse GameplayMatchRouter::ReceivedCreateTournamentMatch(
    const gameplay_data::ServerMatchmakingData& d) {
  return Create(Kind::Tournament, d);
}
protos::CreateMatchResponse GameplayMatchRouter::ReceivedCreateFriendMatch(
    const gameplay_data::ServerMatchmakingData& d) {
  return Create(Kind::Friend, d);
}

// Both refusals come before anything is stored, so a refused request leaves no room, connection or
// subscription behind. Past them the room is built, the router subscribes to it, and the answer
// tells the requester the link settings and timing values.
protos::CreateMatchResponse GameplayMatchRouter::Create(Kind kind, const gameplay_data::ServerMatchmakingData& data) {
  Enter();
  protos::CreateMatchResponse answer;
  const std::string& matchId = data.MatchId();
  // An id is taken only while its room is in matches_. Once the room is destroyed the id can come
  // back for a new one, which is why the code that handles reports compares rooms and not just
  // ids.
  if (matches_.contains(matchId)) {
    core::Logger::LogError(kDuplicateLines[static_cast<int>(kind)], matchId);
    answer.set_code(std::string(Codes::Conflict));
    return answer;
  }
  // A bot seat is found by the token equal to its id; refuse before anything is registered.
  const auto tokens = data.GetAccessTokens();
  for (const gameplay_data::BotProfile& bot : data.BotProfiles()) {
    if (tokens.find(bot.BotId()) == tokens.end()) {
      core::Logger::LogError("Match {matchId} names a bot without its seat", matchId);
      answer.set_code(std::string(Codes::BadRequest));
      return answer;
    }
  }
  if (kind == Kind::Tour) metrics_.Count(kMatchServerCreateMetric, {});
  // Friend matches share the Tour descriptor; only Tournament has its own.
  auto descriptor = kind == Kind::Tournament
                        ? match_descriptors::MatchDataFactory::CreateTournamentServerMatchData(data, settings_.region)
                        : match_descriptors::MatchDataFactory::CreateServerMatchData(data, settings_.region);
  const std::unique_ptr<networking::IGameplayRemoteConfig> remote = server_.GameplayRemoteConfig();
  // The values are copied once, and both the room and the answer are filled from this copy, so the
  // two sides use the same step and tolerances even if the server's config changes in between.
  const networking::GameplayRemoteConfig remoteConfig(
      remote->MaxTTL(), remote->FixedDeltaTime(), remote->GeneralLatencyTolerance(), remote->ReceiveLatencyTolerance(),
      remote->MinStrokeTime(), remote->StrokeTimeTolerance());
  const std::shared_ptr<GameplayMatchServer> room = CreateBaseMatch(remoteConfig, data, descriptor);
  std::vector<core::Subscription>& subscriptions = room_subscriptions_[matchId];
  // Subscribed after CreateBaseMatch, in which the simulation factory registers its own handlers,
  // so a recorder hears of the end before the report is sent. The subscriptions are kept under the
  // match id for DestroyMatchServer to drop.
  subscriptions.push_back(room->OnMatchEndedHandler.Subscribe(
      [this, kind, matchId](const MatchEndReport& r) { ReportMatchEnd(kind, matchId, r); }));
  // Only a Tour room can have itself cancelled through its own event. The time-out, exception,
  // stall and refused-report paths call CancelMatchServer directly and work for the other kinds
  // too.
  if (kind == Kind::Tour) {
    subscriptions.push_back(room->OnMatchCancelledHandler.Subscribe(
        [this](const std::string& id, const std::function<void()>& callback) { CancelMatchServer(id, callback); }));
  }

  answer.set_code(std::string(Codes::OK));
  // Friend matches are told the link settings from the server's defines, the others those of the
  // transport's default connection config. The timing values further down are filled alike for
  // both.
  if (kind == Kind::Friend) {
    answer.set_pingtimeout(settings_.pingTimeout);
    answer.set_resendtimeout(settings_.resendTimeout);
    answer.set_ackdelay(settings_.ackDelay);
    answer.set_allcosttimeout(settings_.allCostTimeout);
    answer.set_maxconnectionattempt(settings_.maxConnectionAttempt);
    answer.set_maxcombinedreliablemessagesize(settings_.maxCombinedReliableMessageSize);
    answer.set_maxsentmessagequeuesize(settings_.maxSentMessageQueueSize);
    answer.set_minupdatetimeout(settings_.minUpdateTimeout);
    answer.set_disconnecttimeout(settings_.disconnectTimeout);
  } else {
    const networking::LegacyNetConnectionConfig c = server_.NetworkingConfig().GetLegacyNetConfig().DefaultConfig;
    answer.set_pingtimeout(c.PingTimeoutMs);
    answer.set_resendtimeout(c.ResendTimeoutMs);
    answer.set_ackdelay(c.AckDelayMs);
    answer.set_allcosttimeout(c.AllCostTimeoutMs);
    answer.set_maxconnectionattempt(c.MaxConnectionAttempt);
    answer.set_maxcombinedreliablemessagesize(c.MaxCombinedReliableMessageSize);
    answer.set_maxsentmessagequeuesize(c.MaxSentMessageQueueSize);
    answer.set_minupdatetimeout(c.MinUpdateTimeoutMs);
    answer.set_disconnecttimeout(c.DisconnectTimeoutMs);
  }
  answer.set_maxttl(remoteConfig.MaxTTL());
  answer.set_fixeddeltatime(remoteConfig.FixedDeltaTime());
  answer.set_generallatencytolerance(remoteConfig.GeneralLatencyTolerance());
  answer.set_receivelatencytolerance(remoteConfig.ReceiveLatencyTolerance());
  answer.set_stroketimetolerance(remoteConfig.StrokeTimeTolerance());
  answer.set_minstroketime(remoteConfig.MinStrokeTime());
  answer.set_connectionapi(networking::APIExtensions::Name(api_));
  return answer;
}

std::shared_ptr<GameplayMatchServer> GameplayMatchRouter::CreateBaseMatch(
    const networking::GameplayRemoteConfig& remoteConfig, const gameplay_data::ServerMatchmakingData& data,
    std::shared_ptr<const gameplay_data::ServerMatchData> descriptor) {
  const std::string matchId = descriptor->MatchId;
  const std::shared_ptr<const gameplay_data::MatchData> matchData = descriptor->MatchData();
  auto room = std::make_shared<GameplayMatchServer>(descriptor, data.GetAccessTokens(), *this, config_collection_,
                                                    data.RoomIndex, remoteConfig, settings_, timers_, metrics_);
  // The room is entered before its simulation, time-out and bots are set up, so that a cancel
  // coming from any of these finds it in the map and can destroy it.
  matches_[matchId] = room;
  std::shared_ptr<Simulation> simulation = simulation_factory_.CreateSimulation(remoteConfig, *matchData, *room);
  // A factory may answer null, and the room then goes without a simulation. A simulation on
  // another kind of loop is set on the room but gets no exception handler.
  if (simulation != nullptr) {
    if (ServerGameLoop* loop = SoccerSimulationFactory::ServerLoopOf(*simulation)) {
      // The handler lives on the room's loop. A strong pointer in it would keep the room alive for
      // as long as the loop, even after the router had destroyed it.
      std::weak_ptr<GameplayMatchServer> weak = room;
      loop->SetExceptionHandler(std::make_shared<MatchExceptionHandler>(
          matchData, config_collection_->LocalHash(), replay_uploader_, remoteConfig,
          [this, weak, matchId] {
            if (auto r = weak.lock()) {
              CancelMatchServer(r, matchId, [matchId] {
                core::Logger::LogError("Match cancelled on exception: {matchId}", matchId);
              });
            }
          },
          metrics_));
    }
    room->SetSimulation(simulation);
  }
  std::weak_ptr<GameplayMatchServer> weak = room;
  // If the room is gone when the time-out fires, lock() gives null and nothing is cancelled. A
  // newer room under the same id is not touched, because the callback is tied to this room and not
  // to the id.
  room->TriggerMatchTimeout([this, weak, matchId] {
    if (auto r = weak.lock()) {
      CancelMatchServer(r, matchId,
                        [matchId] { core::Logger::LogError("Match cancelled on timeout: {matchId}", matchId); });
    }
  });
  JoinBots(room, matchId, data);
  room->SetMatchResultParser(std::make_shared<OnlineMatchServerEndHandler>(matchData, replay_uploader_));
  if (OnMatchCreated) OnMatchCreated(data.RoomIndex, matchId);
  return room;
}

// A bot joins in the same steps as a player, with its bot id as the access token; Create has
// already checked that the token exists. Without a pool no bot joins, and a bot whose connection
// cannot be made is skipped while the others still join.
void GameplayMatchRouter::JoinBots(const std::shared_ptr<GameplayMatchServer>& room, const std::string& matchId,
                                   const gameplay_data::ServerMatchmakingData& data) {
  networking::INetworkConnectionPool* pool = server_.ConnectionPool();
  if (pool == nullptr) return;
  for (const gameplay_data::BotProfile& bot : data.BotProfiles()) {
    const std::shared_ptr<networking::INetworkConnection> connection = pool->CreateBotConnection();
    if (connection == nullptr) continue;
    const int32_t id = connection->connectionId();
    RecordConnection(id, matchId, room);
    room->AddConnection(bot.BotId(), id);
    room->ReceivedJoinMatch(id, false);
  }
}

// The report is stored before it is sent, so an answer that arrives during the send finds its
// entry. At the cap the oldest report gives way: the map is ordered by serial and serials only
// grow, so that is begin().
void GameplayMatchRouter::ReportMatchEnd(Kind kind, const std::string& matchId, const MatchEndReport& r) {
  if (pending_reports_.size() >= kMaxPendingReports) {
    LoseReport(pending_reports_.begin(), std::to_string(kMaxPendingReports) + " newer reports wait for a backend");
  }
  const uint64_t serial = next_report_serial_++;
  // The report is copied and the room held weakly, so retries go on after the room is destroyed,
  // without keeping it alive. The attempt count starts at 0 and the send raises it to 1.
  pending_reports_.emplace(serial, PendingReport{kind, matchId, FindRoom(matchId),
                                                 std::make_shared<const MatchEndReport>(r), 0, timers_.Now()});
  SendMatchEndReport(serial);
}

// Runs for the first attempt and again from the retry timer. A serial that is no longer pending
// was answered or given up in the meantime, and nothing is sent for it.
void GameplayMatchRouter::SendMatchEndReport(uint64_t serial) {
  const auto pending = pending_reports_.find(serial);
  if (pending == pending_reports_.end()) return;
  const int32_t attempt = ++pending->second.attempt;
  const Kind kind = pending->second.kind;
  const std::string matchId = pending->second.roomMatchId;
  // alive_ goes away with the router, so an answer that arrives after that is dropped before any
  // member is touched. The attempt number is captured by value, so the answer logs the attempt it
  // belongs to.
  auto success = [this, alive = std::weak_ptr<const int>(alive_), serial, matchId,
                  attempt](const protocol::MatchEndedReply& response) {
    if (alive.expired()) return;
    // Looked up again by serial because the entry may have been erased since the send. If a report
    // was pushed out at the cap and the backend then takes it, the late line corrects the loss
    // already logged.
    const auto taken = pending_reports_.find(serial);
    if (taken == pending_reports_.end()) {
      core::Logger::LogWarning(kLateLine, matchId);
      return;
    }
    if (attempt > 1) core::Logger::LogWarning(kRecoveredLine, matchId, attempt);
    // The report is held past the erase because its Answer is still needed. The entry goes first,
    // so whatever Answer sets off no longer sees this report as pending.
    const std::shared_ptr<const MatchEndReport> report = taken->second.report;
    pending_reports_.erase(taken);
    // The room hands the answer to whoever of the sender is still connected, or to no one once it is gone.
    if (report->Answer) report->Answer(response);
  };
  auto failure = [this, alive = std::weak_ptr<const int>(alive_), serial](const veskel::cluster::RpcError& error) {
    if (!alive.expired()) OnMatchEndReportFailed(serial, error);
  };
  // Held here: an answer that comes at once forgets the pending report.
  const std::shared_ptr<const MatchEndReport> report = pending->second.report;
  const MatchEndReport& r = *report;
  const std::optional<std::vector<std::string>> forfeiters = r.ForfeiterIds;
  switch (kind) {
    case Kind::Tour:
      client_.MatchEnded(r.MatchId, r.IgnoredPlayerId, ConstTeam(r.WinnerTeam), ConstTeam(r.LoserTeam), r.Stats,
                         r.WinnerPoints, r.LoserPoints, r.ReplayUrl, forfeiters, r.RematchCount, success, failure);
      break;
    case Kind::Tournament:
      client_.TournamentMatchEnded(r.MatchId, r.IgnoredPlayerId, ConstTeam(r.WinnerTeam), ConstTeam(r.LoserTeam),
                                   r.Stats, r.WinnerPoints, r.LoserPoints, r.ReplayUrl, forfeiters, r.RematchCount,
                                   success, failure);
      break;
    case Kind::Friend:
      client_.FriendMatchEnded(r.MatchId, r.IgnoredPlayerId, ConstTeam(r.WinnerTeam), ConstTeam(r.LoserTeam), r.Stats,
                               r.WinnerPoints, r.LoserPoints, r.ReplayUrl, forfeiters, r.RematchCount, success,
                               failure);
      break;
  }
}

// A failure ends in one of three ways: the backend had the report and refused it, the report is
// too old and given up, or another attempt is scheduled. Only the first cancels a room.
void GameplayMatchRouter::OnMatchEndReportFailed(uint64_t serial, const veskel::cluster::RpcError& error) {
  const auto pending = pending_reports_.find(serial);
  if (pending == pending_reports_.end()) return;
  const PendingReport& p = pending->second;
  // `p` refers into the map entry, which the refusal branch erases, so the kind, id, room and
  // error text it still needs are taken out beforehand.
  const Kind kind = p.kind;
  const std::string matchId = p.roomMatchId;
  if (!MayReachABackendLater(error)) {
    const std::string text = error.ToString();
    const std::shared_ptr<GameplayMatchServer> room = p.room.lock();
    pending_reports_.erase(pending);
    // The room is cancelled only if it still holds the id. A gone room, or one whose id has since
    // passed to a new match, gets only the log line, so a stale refusal cannot cancel someone
    // else's match.
    if (room != nullptr && FindRoom(matchId) == room) {
      CancelMatchServer(room, matchId, [kind, matchId, text] {
        core::Logger::LogError(kRpcFailureLines[static_cast<int>(kind)], matchId, text);
      });
    } else {
      core::Logger::LogError(kRefusedLine, matchId, text);
    }
    return;
  }
  // Age counts from the first send, not by attempts, and is looked at only when an attempt fails.
  // A report can thus stay pending somewhat past the limit, until its running attempt comes back.
  if (timers_.Now() - p.firstSent >= kMaxReportAge) {
    LoseReport(pending, "no backend took it within " + std::to_string(static_cast<int>(kMaxReportAge / 60)) +
                            " minutes, " + std::to_string(p.attempt) + " attempts");
    return;
  }
  // Logged for the first failure only, so a long outage gives one warning for each report and not
  // one for each attempt. A later success closes it with the recovered line.
  if (p.attempt == 1) core::Logger::LogWarning(kRetryLines[static_cast<int>(kind)], matchId, error.ToString());
  // The pause depends on the attempts made so far. The callback holds only the serial, so if the
  // report is gone by then, SendMatchEndReport finds nothing and returns.
  timers_.Schedule(RetryTimerId(matchId, serial),
                   core::NetworkUtils::CalculateRetryBackoff(p.attempt, kFirstRetryPause, kLongestRetryPause),
                   [this, serial] { SendMatchEndReport(serial); });
}

// The match id is copied because the erase would destroy it, and the timer is killed first because
// its id is built from the entry. `pending` is invalid afterwards, so callers must not use it
// again.
void GameplayMatchRouter::LoseReport(std::map<uint64_t, PendingReport>::iterator pending, const std::string& why) {
  const std::string matchId = pending->second.roomMatchId;
  timers_.Kill(RetryTimerId(matchId, pending->first), false);
  pending_reports_.erase(pending);
  core::Logger::LogError(kLostLine, matchId, why);
}

std::string GameplayMatchRouter::FindMatchForConnection(int32_t connectionId) const {
  const auto it = connections_.find(connectionId);
  return it == connections_.end() ? std::string() : it->second.matchId;
}

std::shared_ptr<GameplayMatchServer> GameplayMatchRouter::FindRoom(const std::string& matchId) const {
  const auto it = matches_.find(matchId);
  return it == matches_.end() ? nullptr : it->second;
}

// The raw pointer holds for the rest of the current handler even if the handler destroys the room,
// since removed_ keeps the room until the next Enter. Do not store it beyond that.
GameplayMatchServer* GameplayMatchRouter::RecordedRoom(int32_t connectionId) const {
  const auto it = connections_.find(connectionId);
  return it == connections_.end() ? nullptr : it->second.room.get();
}

// insert().second is true only for an id not yet in the set. An unjoined connection 7 that keeps
// sending inputs is therefore logged once, until a join or a disconnect takes it out. A recorded
// connection is logged each time and not added.
bool GameplayMatchRouter::ShouldLog(int32_t connectionId, bool recorded) {
  return recorded || logged_unjoined_.insert(connectionId).second;
}

// A refused join changes no seat or record, so a connection already in a match stays in it. The
// refusal goes out twice: as a JoinMatchError message to the client and as the handler's result.
HandlerResult GameplayMatchRouter::ReceivedJoinMatch(networking::INetworkMessage& message) {
  const auto join = message.ReadMessage<networking::JoinMatchMessage>();
  const std::shared_ptr<GameplayMatchServer> room = FindRoom(join.MatchId);
  const int32_t connectionId = message.conn().connectionId();
  if (room == nullptr || !room->CanConnect(join.AccessToken)) {
    const int32_t code = room == nullptr ? 404 : 403;
    const std::string text = room == nullptr ? "Match not found." : "You're not allowed to join the match.";
    if (ShouldLog(connectionId, connections_.contains(connectionId))) {
      core::Logger::LogError("Player could not join match {matchId}. Error: {errorCode}", join.MatchId, code);
    }
    message.conn().Send(GameplayMsg::JoinMatchError, networking::GameplayErrorMessage(code, text));
    return {code, text};
  }
  room->AddConnection(join.AccessToken, connectionId);
  // Joining the same match again changes nothing here; joining another one makes the connection
  // leave its old room first. The room is told of the join last, once the seat and the record are
  // both in place.
  RecordConnection(connectionId, join.MatchId, room);
  logged_unjoined_.erase(connectionId);
  room->ReceivedJoinMatch(connectionId, join.ConsumableSuggestionEnabled);
  return kOk;
}

HandlerResult GameplayMatchRouter::ReceivedPreparingMatch(networking::INetworkMessage& message) {
  const int32_t connectionId = message.conn().connectionId();
  GameplayMatchServer* const room = RecordedRoom(connectionId);
  // Unlike the handlers below, this one answers 500 and logs nothing when the connection is in no
  // room.
  if (room == nullptr) return {500, ""};
  room->PreparingMatch(connectionId);
  return kOk;
}

HandlerResult GameplayMatchRouter::ReceivedReadyForMatch(networking::INetworkMessage& message) {
  const int32_t connectionId = message.conn().connectionId();
  GameplayMatchServer* const room = RecordedRoom(connectionId);
  if (room == nullptr) {
    if (ShouldLog(connectionId, false)) {
      core::Logger::LogError("Error getting ready for match {matchId}. Error: {errorCode}", "", 404);
    }
    return {404, kMatchNotFound};
  }
  message.ReadMessage<networking::NullMessage>();
  room->ReceivedReadyForMatch(connectionId);
  return kOk;
}

HandlerResult GameplayMatchRouter::ReceivedInputs(networking::INetworkMessage& message) {
  const int32_t connectionId = message.conn().connectionId();
  // The room is looked up before the body is read, so input from an unjoined connection is never
  // decoded.
  GameplayMatchServer* const room = RoomForInputs(connectionId);
  if (room == nullptr) return {404, kMatchNotFound};
  room->ReceivedInputs(connectionId, message.ReadMessage<networking::InputMessage>());
  return kOk;
}

HandlerResult GameplayMatchRouter::ReceivedAction(networking::INetworkMessage& message) {
  GameplayMatchServer* const room = RoomForInputs(message.conn().connectionId());
  if (room == nullptr) return {404, kMatchNotFound};
  // The message is passed on unread. A relay listening to the room reads it in place, and its
  // FormatError for a malformed request travels up through this handler to the transport.
  room->ReceivedAction(message);
  return kOk;
}

GameplayMatchServer* GameplayMatchRouter::RoomForInputs(int32_t connectionId) {
  GameplayMatchServer* const room = RecordedRoom(connectionId);
  if (room == nullptr && ShouldLog(connectionId, false)) {
    core::Logger::LogError("Error receiving inputs for match {matchId}. Error: {errorCode}", "", 404);
  }
  return room;
}

// The room comes from the message's match id and token, not from the connection's record, and
// SeatedRoom has to accept both before the scores are passed on.
HandlerResult GameplayMatchRouter::ReceivedEndMatch(networking::INetworkMessage& message) {
  const auto end = message.ReadMessage<networking::EndMatchMessage>();
  std::shared_ptr<GameplayMatchServer> room;
  if (const HandlerResult refused = SeatedRoom(end.MatchId, end.AccessToken, room); refused.code != 200) {
    return refused;
  }
  // The room trusts only the seat bound to the sending connection.
  room->ReceivedEndMatch(message.conn().connectionId(), end.PlayerScore, end.OpponentScore, end.ForfeitId);
  return kOk;
}

HandlerResult GameplayMatchRouter::ReceivedCheats(networking::INetworkMessage& message) {
  // Checked before the body is read, so with cheats off the message has no effect whatever it
  // holds.
  if (!settings_.cheatsEnabled) return {401, "Cheats are disabled."};
  const auto cheat = message.ReadMessage<networking::GameplayCheatMessage>();
  std::shared_ptr<GameplayMatchServer> room;
  if (const HandlerResult refused = SeatedRoom(cheat.MatchId, cheat.AccessToken, room); refused.code != 200) {
    return refused;
  }
  const int32_t connectionId = message.conn().connectionId();
  // The flags do not exclude each other. With WinMatch and CancelMatch both set, the win is
  // applied first and the cancel follows; the local shared pointer keeps the room alive through
  // both.
  if (cheat.Cheat.WinMatch) room->ReceivedWinMatch(connectionId);
  if (cheat.Cheat.LoseMatch) room->ReceivedLoseMatch(connectionId);
  if (cheat.Cheat.CancelMatch) CancelMatchServer(room, cheat.MatchId, nullptr);
  return kOk;
}

// `room` is filled even when the token is refused with 403, so callers must go by the returned
// code and not by whether the pointer is null.
HandlerResult GameplayMatchRouter::SeatedRoom(const std::string& matchId, const std::string& accessToken,
                                              std::shared_ptr<GameplayMatchServer>& room) const {
  room = FindRoom(matchId);
  if (room == nullptr) {
    core::Logger::LogError("Match {matchId} not found.", matchId);
    return {404, "Match {matchId} not found."};
  }
  if (!room->CanConnect(accessToken)) {
    core::Logger::LogError("You're not allowed to join the match {matchId}.", matchId);
    return {403, "You're not allowed to join the match {matchId}."};
  }
  return kOk;
}

// Answers the sender alone and needs no room, so a connection that has not joined a match gets its
// reply too.
HandlerResult GameplayMatchRouter::ReceivedHealthcheck(networking::INetworkMessage& message) {
  const int32_t id = message.conn().connectionId();
  SendMessage(GameplayMsg::Healthcheck, networking::NullMessage{}, std::span<const int32_t>(&id, 1));
  return kOk;
}

HandlerResult GameplayMatchRouter::ReceivedEquipped(networking::INetworkMessage& message) {
  const auto equipping = message.ReadMessage<networking::EquippingMessage>();
  const std::shared_ptr<GameplayMatchServer> room = FindRoom(equipping.MatchId);
  // An unknown match and a token without a seat get the same 404, so the sender cannot tell which
  // of them it was.
  if (room == nullptr || !room->CanConnect(equipping.AccessToken)) {
    core::Logger::LogError("Match {matchId} not found", equipping.MatchId);
    return {404, kMatchNotFound};
  }
  room->ReceivedEquipped(message.conn().connectionId(), equipping);
  return kOk;
}

// A connection without a record, such as one whose match was already cleaned up, is only disposed
// of. Otherwise the record goes before the room is told, and the match id is copied because the
// erase frees it.
void GameplayMatchRouter::OnPlayerDisconnected(networking::INetworkConnection& connection) {
  Enter();
  const int32_t connectionId = connection.connectionId();
  logged_unjoined_.erase(connectionId);
  const auto record = connections_.find(connectionId);
  if (record != connections_.end()) {
    const std::string matchId = record->second.matchId;
    EraseConnection(record);
    // When the link broke because this server stalled, the whole match is voided. If there is
    // nothing to void, because the room is gone or the match has ended, the connection leaves as
    // in an ordinary disconnect.
    if (!connection.EndedByOwnStall() || !VoidStalledMatch(matchId)) LeaveRoom(matchId, connectionId);
  }
  connection.Dispose();
}

// Returns true only when it cancelled the match; on false the caller still has to take the
// connection out of the room.
bool GameplayMatchRouter::VoidStalledMatch(const std::string& matchId) {
  const std::shared_ptr<GameplayMatchServer> room = FindRoom(matchId);
  if (room == nullptr) return false;
  // Who left while the server ran still forfeits; a match that such a leave ended keeps that end.
  room->ForfeitLeaversNow();
  // Asked after the forfeits because they can end the match. Tested earlier, a match just decided
  // by a leaver would be cancelled as well.
  if (room->Ended()) return false;
  CancelMatchServer(room, matchId, [matchId] { core::Logger::LogWarning(kVoidedLine, matchId); });
  return true;
}

// Used for a disconnect and for a move to another match. The room is taken down only once
// CanDestroyMatch finds no one left to wait for.
void GameplayMatchRouter::LeaveRoom(const std::string& matchId, int32_t connectionId) {
  const std::shared_ptr<GameplayMatchServer> room = FindRoom(matchId);
  if (room == nullptr) return;
  room->RemoveConnection(connectionId);
  if (CanDestroyMatch(*room)) {
    // No counted player is left to come back: a started match ends with its leavers' forfeits, not as cancelled.
    room->ForfeitLeaversNow();
    // The forfeits above have to come first: DestroyMatchServer drops the router's subscription,
    // and an end raised after that would send no report. The local pointer keeps the room usable
    // for the Ended check below.
    CleanupMatchConnections(matchId);
    DestroyMatchServer(matchId);
    if (!room->Ended()) CancelMatch(matchId);
  }
}

// With three rooms, one settled, one settled with a report pending and one unsettled, plus two
// pending reports of one match already gone, the count is 2 + 1 = 3.
int32_t GameplayMatchRouter::GetMatchesToDrainCount() const {
  // Asked every frame: one walk over the reports, one over the rooms.
  std::unordered_set<const GameplayMatchServer*> reporting;
  // A room its last player left is gone at once, its report perhaps not yet taken: a stop would lose that result.
  std::unordered_set<std::string> reporting_gone;
  for (const auto& [serial, pending] : pending_reports_) {
    const std::shared_ptr<GameplayMatchServer> room = pending.room.lock();
    // A report counts towards a room only if that room still holds the id. If a new room has taken
    // it, the old report is counted by itself as a gone match.
    if (room != nullptr && FindRoom(pending.roomMatchId) == room) {
      reporting.insert(room.get());
    } else {
      reporting_gone.insert(pending.roomMatchId);
    }
  }
  int32_t count = static_cast<int32_t>(reporting_gone.size());
  // The condition adds 0 or 1, so a room that is both unsettled and reporting counts once.
  for (const auto& [matchId, room] : matches_) count += !room->Settled() || reporting.contains(room.get());
  return count;
}

bool GameplayMatchRouter::CanDestroyMatch(const GameplayMatchServer& room) const {
  return (settings_.allowRejoin ? room.GetConnectionCount() : room.GetPlayerConnectionCount()) == 0;
}

// Keeps a connection in at most one match, and connections_ and match_connections_ in step. If
// connection 7 is in match "a" and joins "b", it is erased from both maps, leaves room "a", and is
// then entered in both under "b".
void GameplayMatchRouter::RecordConnection(int32_t connectionId, const std::string& matchId,
                                           std::shared_ptr<GameplayMatchServer> room) {
  const auto record = connections_.find(connectionId);
  if (record != connections_.end()) {
    if (record->second.matchId == matchId) return;
    // Its seat in the old match is left as on a disconnect: nothing that room relays, forwards or broadcasts
    // reaches it again, and that match goes on without it.
    const std::string oldMatchId = record->second.matchId;
    // Erased before LeaveRoom, which may destroy the old room and clear its remaining connections.
    // The old id was copied because `record` is invalid from here on.
    EraseConnection(record);
    LeaveRoom(oldMatchId, connectionId);
  }
  // emplace does not overwrite, which is enough here: the key is either new or was erased just
  // above.
  connections_.emplace(connectionId, ConnectionRecord{matchId, std::move(room)});
  match_connections_[matchId].push_back(connectionId);
}

// The match's list is handled first because it is found through the record. An emptied list is
// removed, so match_connections_ holds no matches without connections.
void GameplayMatchRouter::EraseConnection(Connections::iterator record) {
  const auto match = match_connections_.find(record->second.matchId);
  if (match != match_connections_.end()) {
    std::erase(match->second, record->first);
    if (match->second.empty()) match_connections_.erase(match);
  }
  connections_.erase(record);
}

// Once the records are gone, later inputs from these connections find no room, and their
// disconnects no longer go through LeaveRoom. The loop erases from connections_ only, so the list
// it walks stays unchanged.
void GameplayMatchRouter::CleanupMatchConnections(const std::string& matchId) {
  const auto match = match_connections_.find(matchId);
  if (match == match_connections_.end()) return;
  for (int32_t connectionId : match->second) connections_.erase(connectionId);
  match_connections_.erase(match);
}

// Does nothing for an unknown id, so a second call neither counts the destruction twice nor raises
// OnMatchDestroyed again. It leaves the connection records alone; callers clear them with
// CleanupMatchConnections beforehand.
void GameplayMatchRouter::DestroyMatchServer(const std::string& matchId) {
  const auto it = matches_.find(matchId);
  if (it == matches_.end()) return;
  metrics_.Count(kMatchServerDestroyMetric, {});
  std::shared_ptr<GameplayMatchServer> room = it->second;
  matches_.erase(it);
  room_subscriptions_.erase(matchId);
  // The room is out of the map and its subscriptions are dropped by now, so an end or a cancel
  // raised during the cleanup does not come back into the router.
  room->Cleanup();
  // Destruction may have been set off by the room's own code, as in the callback of its
  // CancelMatch. Without this pointer the room could be freed while that method still runs.
  removed_.push_back(room);
  if (OnMatchDestroyed) OnMatchDestroyed(room->RoomIndex(), matchId);
}

// Tells the backend once: a failure is logged and not retried, unlike an end report. The callbacks
// capture no `this`, so an answer may arrive after the router is gone.
void GameplayMatchRouter::CancelMatch(const std::string& matchId) {
  client_.MatchCancelled(
      matchId, [] {},
      [matchId](const veskel::cluster::RpcError& error) {
        core::Logger::LogError("Failed to notify match {matchId} should have been cancelled to game server. {error}",
                               matchId, error.ToString());
      });
}

void GameplayMatchRouter::CancelMatchServer(const std::shared_ptr<GameplayMatchServer>& room,
                                            const std::string& matchId, const std::function<void()>& callback) {
  // A pointer of its own keeps the room alive for the whole call, even if the caller's reference
  // is reset while the room is being taken down.
  const std::shared_ptr<GameplayMatchServer> keep = room;
  // The room decides when this runs. The connection records go first, then the room, then the
  // backend is told, and the caller's callback comes last, when the match is already gone. The
  // callback may be empty, as it is for a cheat.
  keep->CancelMatch([this, matchId, callback] {
    CleanupMatchConnections(matchId);
    DestroyMatchServer(matchId);
    CancelMatch(matchId);
    if (callback) callback();
  });
}

// If no room has the id, the callback is not called and the backend is not told.
void GameplayMatchRouter::CancelMatchServer(const std::string& matchId, const std::function<void()>& callback) {
  if (const std::shared_ptr<GameplayMatchServer> room = FindRoom(matchId)) CancelMatchServer(room, matchId, callback);
}

}  // namespace server::rooms
