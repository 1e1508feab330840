/*
 * Runs one match room between the router that carries its messages and the handlers that take
 * inputs, resyncs and results. A connection is bound to a seat by its access token; the seats then
 * join, choose an item, report ready and start, with timers that end the wait for a silent player.
 * Results sent by clients and forfeits after a leave all end in SendMatchEnd, which reports once
 * per sender. The send lists and the relay pair are derived from the seat map, so
 * RefreshConnectionIds has to run after that map or the viewer changes.
 */
#include "server/rooms/gameplay_match_server.h"

#include <algorithm>
#include <utility>

#include "core/config/defines.h"
#include "core/logging/log_enrichers.h"
#include "core/unique_id.h"
#include "gameplay_data/physics_aggregator.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "server/rooms/transmission_relay.h"

namespace server::rooms {

using gameplay_data::Team;
using networking::GameplayMsg;

namespace {

// TimerId turns these prefixes into the keys under which the room's timers are scheduled and
// killed. Each timer also has a bool member that says whether it is pending, and the two have to
// change together. A new prefix also belongs in KillTimers.
constexpr const char* kTimeoutTimer = "timeout_timer:";
constexpr const char* kStartTimer = "start_timer:";
constexpr const char* kForceEquipTimer = "force_equip_timer:";
constexpr const char* kForfeitTimer = "forfeit_timer:";

// Reads nothing but its argument, so the constructor can call it while the members are still being
// initialized.
std::vector<std::string> MetagameIdsOf(const gameplay_data::ServerMatchData& data) {
  std::vector<std::string> ids;
  for (const auto& [game_id, metagame_id] : data.MetagameIds()) ids.push_back(metagame_id);
  return ids;
}

// Text of the empty id, built on the first call and then reused. Reports use it for "no player to
// ignore", and the connection count skips tokens equal to it.
const std::string& ZeroId() {
  static const std::string zero = core::UniqueId::Empty.ToString();
  return zero;
}

// The end message with the room's forfeiters marked: the room rules who forfeited as it rules the scores, whatever
// the backend's answer says of it, so a player who stayed is told of the leave it won by.
std::shared_ptr<const networking::IMessageBase> WithForfeiters(std::shared_ptr<const networking::IMessageBase> message,
                                                               const std::vector<std::string>& forfeiters) {
  // The message is shared and const, so the marks go on a copy. A null message or one of another
  // type makes the cast null and is handed back unchanged, as is any message when nobody
  // forfeited.
  const auto* ended = dynamic_cast<const networking::MatchEndedMessage*>(message.get());
  if (ended == nullptr || forfeiters.empty()) return message;
  auto marked = std::make_shared<networking::MatchEndedMessage>(*ended);
  for (const std::string& id : forfeiters) {
    if (networking::EndMatchPlayerResult* result = marked->Result.Find(id)) result->Forfeited = true;
  }
  return marked;
}

}  // namespace

// The logger is built from the member match_data_, since the parameter has been moved from by
// then. That needs match_data_ to be declared before logger_ in the class, and the match data must
// not be null.
GameplayMatchServer::GameplayMatchServer(
    std::shared_ptr<const gameplay_data::ServerMatchData> matchData,
    core::OrderedMap<std::string, std::string> accessTokens, IGameplayMatchRouter& router,
    std::shared_ptr<const gameplay_data::IBaseMetagameConfigCollection> configCollection, int32_t roomIndex,
    networking::GameplayRemoteConfig gameplayRemoteConfig, const ServerDefines& settings, RoomTimers& timers,
    IRoomMetrics& metrics)
    : match_data_(std::move(matchData)),
      access_tokens_(std::move(accessTokens)),
      router_(router),
      config_collection_(std::move(configCollection)),
      room_index_(roomIndex),
      gameplay_remote_config_(gameplayRemoteConfig),
      settings_(settings),
      timers_(timers),
      metrics_(metrics),
      logger_(core::Logger::ForContext(
          std::make_shared<core::MatchServerEnricher>(match_data_->MatchId, MetagameIdsOf(*match_data_)))) {}

// The transport and the timers outlive the room, so its entries in both are withdrawn here. After
// Cleanup there is no pair left to withdraw and only the kills are repeated.
GameplayMatchServer::~GameplayMatchServer() {
  UnpairRelay();
  KillTimers();
}

void GameplayMatchServer::KillTimers() {
  for (const char* prefix : {kTimeoutTimer, kStartTimer, kForceEquipTimer, kForfeitTimer}) {
    timers_.Kill(TimerId(prefix), false);
  }
  timeout_timer_ = start_timer_ = force_equip_timer_ = forfeit_timer_ = false;
}

// Wraps an action for a timer so that it does nothing once the room is destroyed. The action
// captures a raw this; the weak pointer to alive_ expires with the room and is tested before the
// action runs.
std::function<void()> GameplayMatchServer::Guarded(std::function<void()> action) const {
  return [alive = std::weak_ptr<const int>(alive_), action = std::move(action)] {
    if (alive.lock()) action();
  };
}

bool GameplayMatchServer::CanConnect(const std::string& accessToken) const {
  return access_tokens_.find(accessToken) != access_tokens_.end();
}

// On success id receives the metagame id the token stands for; on a refusal it is left untouched.
bool GameplayMatchServer::CanConnect(const std::string& accessToken, std::string& id) const {
  auto it = access_tokens_.find(accessToken);
  if (it == access_tokens_.end()) return false;
  id = it->second;
  return true;
}

// Returns the access token bound to the connection, not a connection id. An unknown connection is
// logged as an error, so a caller for whom that is a normal case looks in connection_ids_ first,
// as RemoveConnection does.
std::optional<std::string> GameplayMatchServer::HasConnectionId(int32_t connectionId) const {
  // The viewer has no seat: its handshake messages need no answer.
  if (connectionId == viewer_connection_id_) return std::nullopt;
  auto it = connection_ids_.find(connectionId);
  if (it == connection_ids_.end()) {
    logger_.LogError("Player Connection ID not found!");
    return std::nullopt;
  }
  return it->second;
}

// Goes from connection to token to metagame id. playerId is cleared first, so a failed call leaves
// it empty and ReceivedReadyForMatch can log it without looking at the result.
bool GameplayMatchServer::TryGetPlayerId(int32_t connectionId, std::string& playerId) const {
  playerId.clear();
  auto token = HasConnectionId(connectionId);
  if (!token) return false;
  auto ids = match_data_->MetagameIdsByAccessToken();
  auto it = ids.find(*token);
  if (it == ids.end()) return false;
  playerId = it->second;
  return true;
}

// Counts the bindings whose token is neither blank nor the empty id. The viewer is kept outside
// this map and does not count.
int32_t GameplayMatchServer::GetPlayerConnectionCount() const {
  return static_cast<int32_t>(std::count_if(connection_ids_.begin(), connection_ids_.end(), [](const auto& entry) {
    return !entry.second.empty() && entry.second != ZeroId();
  }));
}

// The two seat vectors run in parallel: index i is the same seat in both, which ReceivedAction and
// RefreshRelayPair count on. With seats on connections 10 and 11 and a viewer on 12, the seat list
// is {10, 11} and the send list {10, 11, 12}.
void GameplayMatchServer::RefreshConnectionIds() {
  seat_connection_ids_.clear();
  seat_game_ids_.clear();
  for (const auto& [game_id, connection_id] : id_connections_) {
    seat_connection_ids_.push_back(connection_id);
    seat_game_ids_.push_back(game_id);
  }
  send_connection_ids_ = seat_connection_ids_;
  if (viewer_connection_id_) send_connection_ids_.push_back(*viewer_connection_id_);
  RefreshRelayPair();
}

// The old pair is withdrawn before the pointer is replaced, because UnpairRelay has to name the
// forwarder the pair was made with. A null forwarder turns forwarding off, as the refresh then
// refuses to pair.
void GameplayMatchServer::SetRelayForwarder(std::shared_ptr<networking::IRelayForwarder> forwarder) {
  UnpairRelay();
  relay_forwarder_ = std::move(forwarder);
  RefreshRelayPair();
}

// Pairing needs a forwarder, a started match that has not ended and two connected seats, all as
// they stand at the time of the call. The test of the send list rules out a viewer, which makes
// that list one longer than the seat list.
void GameplayMatchServer::RefreshRelayPair() {
  if (!relay_forwarder_ || !started_ || Ended() || seat_connection_ids_.size() != 2 ||
      send_connection_ids_.size() != 2) {
    UnpairRelay();
    return;
  }
  networking::RelayPair pair;
  for (size_t i = 0; i < 2; ++i) {
    pair.connectionIds[i] = seat_connection_ids_[i];
    pair.senders[i] = TransmissionRelay::SenderOf(seat_game_ids_[i]);
  }
  // An unchanged pair is left alone, so a refresh for another reason does not interrupt
  // forwarding. If a seat reconnects and {10, 11} becomes {14, 11}, the lists differ and the pair
  // is made anew.
  if (relay_pair_ && std::equal(std::begin(pair.connectionIds), std::end(pair.connectionIds),
                                std::begin(relay_pair_->connectionIds))) {
    return;
  }
  UnpairRelay();
  // A transport that does not forward, or a bot's seat, leaves every request to the handlers.
  if (Server().PairForRelay(pair, *relay_forwarder_)) relay_pair_ = pair;
}

// Both connections are withdrawn even if only one of them left. relay_pair_ is set only after the
// transport accepted the pair, so without one this does nothing, and with one the forwarder must
// still be there.
void GameplayMatchServer::UnpairRelay() {
  if (!relay_pair_) return;
  for (const int32_t id : relay_pair_->connectionIds) Server().UnpairForRelay(id, *relay_forwarder_);
  relay_pair_.reset();
}

// The viewer's own connection may call again and gets true; another is refused until
// RemoveConnection frees the place.
bool GameplayMatchServer::AddViewer(int32_t connectionId) {
  if (viewer_connection_id_ && *viewer_connection_id_ != connectionId) {
    logger_.LogWarning("Connection {connectionId} refused: the replay already has a viewer", connectionId);
    return false;
  }
  viewer_connection_id_ = connectionId;
  RefreshConnectionIds();
  return true;
}

// Seats with nobody connected are left out, so the result can be shorter than gameIds and its
// positions need not match.
std::vector<int32_t> GameplayMatchServer::GetConnectionIds(const std::vector<int16_t>& gameIds) const {
  std::vector<int32_t> ids;
  for (int16_t game_id : gameIds) {
    auto it = id_connections_.find(game_id);
    if (it != id_connections_.end()) ids.push_back(it->second);
  }
  return ids;
}

void GameplayMatchServer::SendMessage(int16_t msgType, const networking::IMessageBase& message,
                                      std::span<const int32_t> connectionIds) {
  router_.SendMessage(msgType, message, connectionIds);
}

void GameplayMatchServer::SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                                                std::span<const int32_t> connectionIds) {
  router_.SendMessageUnreliable(msgType, message, connectionIds);
}

void GameplayMatchServer::SendMessageToAll(int16_t msgType, const networking::IMessageBase& message) {
  SendMessage(msgType, message, GetConnectionIds());
}

// Goes from token to metagame id to game id. No value means that one of the two steps failed,
// which callers treat as a token without a seat.
std::optional<int16_t> GameplayMatchServer::GameIdOfToken(const std::string& accessToken) const {
  auto metagame = access_tokens_.find(accessToken);
  if (metagame == access_tokens_.end()) return std::nullopt;
  auto game = match_data_->GameIds().find(metagame->second);
  if (game == match_data_->GameIds().end()) return std::nullopt;
  return game->second;
}

// Profiles are keyed by game id, so the token has to be searched for; null means that no profile
// carries it.
GameplayMatchServer::ProfilePtr GameplayMatchServer::ProfileOfToken(const std::string& accessToken) const {
  for (const auto& [game_id, profile] : match_data_->Profiles()) {
    if (profile->AccessToken() == accessToken) return profile;
  }
  return nullptr;
}

// Serves a first connection and a reconnect alike. In a replay room the connection takes the
// viewer's place instead of a seat. Otherwise the refusals come before the first change, so a
// refused connection leaves both maps as they were.
void GameplayMatchServer::AddConnection(const std::string& accessToken, int32_t connectionId) {
  if (IsReplayRoom()) {
    AddViewer(connectionId);
    return;
  }
  auto game_id = GameIdOfToken(accessToken);
  if (!game_id) {
    logger_.LogError("Connection {connectionId} presented a token without a seat", connectionId);
    return;
  }
  auto bound = connection_ids_.find(connectionId);
  if (bound != connection_ids_.end() && bound->second != accessToken) {
    // One connection never speaks for both seats.
    logger_.LogError("Connection {connectionId} is already bound to the other seat", connectionId);
    return;
  }
  // Runs before the new binding is stored, so JoinedMatch goes to those already in the room and
  // not to a connection that is new to it.
  if (started_) {
    SendMessageToAll(GameplayMsg::JoinedMatch, networking::NullMessage{});
    OnResyncHandler.Raise(*game_id);
  }
  if (!accessToken.empty()) {
    // A token keeps one connection. If a seat on connection 10 returns on 14, the entry for 10
    // goes, and a late RemoveConnection(10) finds nothing and cannot empty the seat that 14 now
    // holds.
    auto old = std::find_if(connection_ids_.begin(), connection_ids_.end(),
                            [&](const auto& entry) { return entry.second == accessToken; });
    if (old != connection_ids_.end()) connection_ids_.erase(old);
  }
  connection_ids_[connectionId] = accessToken;
  id_connections_[*game_id] = connectionId;
  // A player back in the seat no longer counts as a leaver for ForfeitLeaversNow. A forfeit timer
  // that is already pending is not touched here; ReceivedJoinMatch kills it.
  std::erase_if(leavers_, [&](const auto& leaver) { return leaver.second == *game_id; });
  RefreshConnectionIds();
}

// Empties the seat, tells those who remain, records the leaver and, where a leave costs the match,
// sets the forfeit going.
void GameplayMatchServer::RemoveConnection(int32_t connectionId) {
  if (connectionId == viewer_connection_id_) {
    viewer_connection_id_.reset();
    RefreshConnectionIds();
    return;
  }
  // A connection replaced by a reconnect is no longer in the map and returns here without an error
  // in the log. Past this check the token read next has a value.
  if (!connection_ids_.contains(connectionId)) return;
  auto token = HasConnectionId(connectionId);
  // This iterator is dereferenced only after game_id proved to have a value, which implies that
  // the token was found here too.
  auto metagame_id = access_tokens_.find(*token);
  auto game_id = GameIdOfToken(*token);
  if (!game_id) return;
  connection_ids_.erase(connectionId);
  auto seat = id_connections_.find(*game_id);
  // If the seat is held by another connection, only the old binding is dropped: the player has not
  // left, so no LeftMatch and no forfeit follow.
  if (seat == id_connections_.end() || seat->second != connectionId) return;
  id_connections_.erase(seat);
  // Has to come before the send, so that LeftMatch no longer goes to the connection that is gone.
  // It also withdraws the relay pair, which needs both seats.
  RefreshConnectionIds();
  logger_.LogWarning("Player {gameId} left on connection {connectionId}", *game_id, connectionId);
  networking::LeftMatchMessage left;
  left.PlayerId = metagame_id->second;
  SendMessageToAll(GameplayMsg::LeftMatch, left);
  // Each seat has one entry, placed by its latest leave. If A leaves and returns, then B leaves
  // and A leaves again, the list is B, A and B is the one that left first.
  std::erase_if(leavers_, [&](const auto& leaver) { return leaver.second == *game_id; });
  leavers_.emplace_back(metagame_id->second, *game_id);
  // A room that is not authoritative schedules the forfeit even when the match data does not allow
  // one.
  if (match_data_->ForfeitAllowed || !settings_.isAuthoritative) ScheduleForfeit(metagame_id->second, *game_id);
}

void GameplayMatchServer::ForfeitLeaversNow() {
  // A pending forfeit is brought forward, not dropped: the kill passes true, where timers that are
  // no longer wanted are killed with false. The fallback below is for leavers without a pending
  // timer, and it is skipped if the match has ended by then.
  if (forfeit_timer_) {
    forfeit_timer_ = false;
    timers_.Kill(TimerId(kForfeitTimer), true);
  }
  // Nobody is left to end it otherwise: a cancel would give back what a played match costs.
  // The seat that went first deserted the other: it forfeits, as the forfeits of a timer are due in leave order.
  if (started_ && !Ended() && !leavers_.empty()) Forfeit(leavers_.front().first, leavers_.front().second);
}

// True when the match has ended, no forfeit is pending and each connected human's end has gone
// through SendMatchEnd. Empty seats, bots and seats without a metagame id are not waited for.
bool GameplayMatchServer::Settled() const {
  if (!Ended() || forfeit_timer_) return false;
  for (const auto& [game_id, connection_id] : id_connections_) {
    const auto profile = match_data_->Profiles().find(game_id);
    const auto metagame_id = match_data_->MetagameIds().find(game_id);
    if (profile == match_data_->Profiles().end() || profile->second->IsBot()) continue;
    if (metagame_id != match_data_->MetagameIds().end() && !players_finished_.contains(metagame_id->second)) {
      return false;
    }
  }
  return true;
}

// Records a join and, once somebody had joined before, sends PrepareMatch to all bound
// connections. The first player therefore hears nothing until the second arrives, and a player who
// rejoins makes it go out again.
void GameplayMatchServer::ReceivedJoinMatch(int32_t connectionId, bool consumableSuggestionEnabled) {
  if (connectionId == viewer_connection_id_) {
    // The recorded match needs no other player and offers no consumable.
    const int32_t target[] = {connectionId};
    SendMessage(GameplayMsg::PrepareMatch, PrepareMatch(0), target);
    return;
  }
  // Taken before the insert: 0 for the first player, 1 when the second one joins.
  const size_t joined_before = players_joined_.size();
  auto token = HasConnectionId(connectionId);
  if (!token) return;
  players_joined_.insert(*token);
  // Counts joins and not players, so a rejoin counts again. Below it matters only whether the
  // count is zero, in which case the match is prepared with a start delay of 0.
  if (consumableSuggestionEnabled) ++consumable_suggestion_enabled_;
  logger_.LogWarning("Player {gameId} joined on connection {connectionId}", GameIdOfToken(*token).value_or(0),
                     connectionId);

  if (joined_before >= 1) {
    networking::PrepareMatchMessage prepare =
        PrepareMatch(consumable_suggestion_enabled_ < 1 ? 0 : settings_.oldConsumableOfferDelay);
    // Sends the choices recorded so far. A newcomer's default is stored only after this message,
    // at the end of the method.
    for (const auto& [entry_token, choice] : players_equipped_) {
      prepare.ConsumableIds.Set(static_cast<int16_t>(choice.PlayerId), choice.ItemId);
    }
    std::vector<int32_t> all;
    for (const auto& [id, bound_token] : connection_ids_) all.push_back(id);
    SendMessage(GameplayMsg::PrepareMatch, prepare, all);
    // Only the other seat ends the wait: a lone seat that rejoins would
    // otherwise keep the room open with one player.
    if (players_joined_.size() >= 2) {
      timers_.Kill(TimerId(kTimeoutTimer), false);
      timeout_timer_ = false;
    }
    // A join in time calls off the pending forfeit; false drops its action.
    timers_.Kill(TimerId(kForfeitTimer), false);
    forfeit_timer_ = false;
  }

  // Until the player chooses, the String equipped in the profile stands as the choice. An existing
  // entry is kept, so a rejoin does not undo what ReceivedEquipped stored.
  if (!players_equipped_.contains(*token)) {
    if (ProfilePtr profile = ProfileOfToken(*token)) {
      players_equipped_[*token] = FakeEquippingMessage(*profile, GetEquippedString(*profile));
    }
  }
}

// Built from the match data on each call, so a player who rejoins gets the same seed and ids as
// before. Consumables are added by the caller.
networking::PrepareMatchMessage GameplayMatchServer::PrepareMatch(int32_t startDelay) const {
  networking::PrepareMatchMessage prepare;
  for (const auto& [metagame_id, game_id] : match_data_->GameIds()) prepare.GameIds.Set(metagame_id, game_id);
  prepare.Seed = match_data_->Seed;
  prepare.StartDelay = startDelay;
  return prepare;
}

// Returns the last equipped item that the config knows as a String: with Strings "a" and "b"
// equipped in that order, "b". The result is empty without a config or without such an item.
// HasItem is asked first, so that the config is fetched for known ids only.
std::string GameplayMatchServer::GetEquippedString(const gameplay_data::IPlayerServerGameplayProfile& profile) const {
  auto items = config_collection_ ? config_collection_->ItemsConfig() : nullptr;
  std::string found;
  if (!items) return found;
  for (const gameplay_data::ServerItem& item : profile.EquippedItems()) {
    if (items->HasItem(item.Id) && items->GetItemConfig(item.Id)->IsString()) found = item.Id;
  }
  return found;
}

// Fills the message as if the player had sent it. The identity comes from the profile and the
// match data, so of a real message only the item id is ever used.
networking::EquippingMessage GameplayMatchServer::FakeEquippingMessage(
    const gameplay_data::IPlayerServerGameplayProfile& profile, const std::string& itemId) const {
  networking::EquippingMessage message;
  message.AccessToken = profile.AccessToken();
  message.PlayerId = profile.Id();
  message.ItemId = itemId;
  message.MatchId = match_data_->MatchId;
  return message;
}

// A client that prepares after the end gets the stored end message again. While the backend's
// answer is still awaited nothing is stored, and nothing is sent.
void GameplayMatchServer::PreparingMatch(int32_t connectionId) {
  if (Ended() && match_ended_message_) {
    const int32_t target[] = {connectionId};
    SendMessage(GameplayMsg::EndMatch, *match_ended_message_, target);
  }
}

void GameplayMatchServer::ReceivedEquipped(int32_t connectionId, const networking::EquippingMessage& message) {
  auto token = HasConnectionId(connectionId);
  if (!token) return;
  ProfilePtr profile = ProfileOfToken(*token);
  if (!profile) return;
  auto items = config_collection_ ? config_collection_->ItemsConfig() : nullptr;
  // An empty id is accepted as the choice of no String. A named item must be known to the config
  // and be a String; without a config every named item is dropped.
  if (!message.ItemId.empty() &&
      (!items || !items->HasItem(message.ItemId) || !items->GetItemConfig(message.ItemId)->IsString())) {
    logger_.LogWarning("Dropped Equipped from conn id = {connectionId}: {itemId} is not a String", connectionId,
                       message.ItemId);
    return;
  }
  // Keyed by the bound seat whatever the body claims.
  players_equipped_[*token] = FakeEquippingMessage(*profile, message.ItemId);
  logger_.LogWarning("ReceivedEquipped from conn id = {connectionId}, stringId = {itemId}", connectionId,
                     message.ItemId);
  // Once ForceEquipConsumable has run, a late choice is still stored but schedules no further
  // round.
  if (equipped_) return;
  logger_.LogWarning("Create forceEquipTimer(s)");
  // The tolerance leaves the other player time to choose before the stored choices are sent.
  timers_.Schedule(TimerId(kForceEquipTimer), settings_.consumableOfferTolerance,
                   Guarded([this] { ForceEquipConsumable(); }));
  force_equip_timer_ = true;
}

// Closes the choice and sends one item per player to the bound connections. equipped_ stays set
// from here on, which keeps later choices from scheduling this again.
void GameplayMatchServer::ForceEquipConsumable() {
  equipped_ = true;
  if (force_equip_timer_) {
    const int32_t killed = timers_.Kill(TimerId(kForceEquipTimer), false);
    logger_.LogWarning("Killed {killCount} forceEquipTimer(s)", killed);
    force_equip_timer_ = false;
  }
  networking::EquippedMessage equipped;
  for (const auto& [token, choice] : players_equipped_) {
    if (ProfilePtr profile = ProfileOfToken(token)) equipped.PlayerItemIds.Set(profile->Id(), choice.ItemId);
  }
  // With fewer than two choices, the players without one get the String from their profile, which
  // may be an empty id. If only player 1 has an entry, it is kept and player 2 is filled in. The
  // Contains test relies on profile ids being the keys of Profiles().
  if (equipped.PlayerItemIds.size() <= 1) {
    logger_.LogWarning("Number of players that sent strings = {playerCount}", equipped.PlayerItemIds.size());
    for (const auto& [game_id, profile] : match_data_->Profiles()) {
      if (equipped.PlayerItemIds.Contains(game_id)) continue;
      std::string item_id = GetEquippedString(*profile);
      logger_.LogWarning("Adding to player = {playerId} the string {itemId}", profile->PlayerId(), item_id);
      equipped.PlayerItemIds.Set(game_id, item_id);
      players_equipped_[profile->AccessToken()] = FakeEquippingMessage(*profile, item_id);
    }
  }
  std::vector<int32_t> all;
  for (const auto& [id, token] : connection_ids_) all.push_back(id);
  logger_.LogWarning("SendMessage on backend .Equipped to {players}", all);
  SendMessage(GameplayMsg::Equipped, equipped, all);
}

// The first ready schedules the start, a later one forces it, and one that comes after the start
// is answered with StartMatch to its sender alone.
void GameplayMatchServer::ReceivedReadyForMatch(int32_t connectionId) {
  // Has to be read before the insert, or the first ready would already count itself and force the
  // start.
  const size_t ready_before = players_ready_.size();
  auto token = HasConnectionId(connectionId);
  if (!token) return;
  players_ready_.insert(*token);
  std::string player_id;
  TryGetPlayerId(connectionId, player_id);
  logger_.LogWarning("ReceivedReadyForMatch for player {playerId}", player_id);
  if (ready_before > 0 || started_) {
    logger_.LogWarning("ReceivedReadyForMatch for player {playerId}, Started = {started}", player_id, started_);
    if (started_) {
      const int32_t target[] = {connectionId};
      SendMessage(GameplayMsg::StartMatch, networking::StartGameMessage{}, target);
    } else {
      ForceStart();
    }
    return;
  }
  // The wait covers the offer, its tolerance and the start timeout: 10, 2 and 5 would give 17.
  const double interval = static_cast<double>(settings_.consumableOfferDelay + settings_.consumableOfferTolerance) +
                          settings_.matchStartTimeout;
  timers_.Schedule(TimerId(kStartTimer), interval, Guarded([this] {
                     start_timer_ = false;
                     StartMatch();
                   }));
  start_timer_ = true;
  logger_.LogWarning("Add StartTimer");
}

// With no timer pending it starts the match itself. Otherwise the start is left to the timer's own
// action, which the kill with true brings forward. The flag is cleared before that, as the action
// may run inside the kill.
void GameplayMatchServer::ForceStart() {
  if (started_) return;
  if (!start_timer_) {
    StartMatch();
    return;
  }
  start_timer_ = false;
  timers_.Kill(TimerId(kStartTimer), true);
}

// Takes effect once, whether the timer or a ready message comes first. started_ is set before the
// refresh, because RefreshRelayPair pairs no match that has not started. Clients are not told
// here; SendStartGame does that.
void GameplayMatchServer::StartMatch() {
  if (started_) return;
  started_ = true;
  RefreshRelayPair();
  if (simulation_) simulation_->Start();
}

// Limits the wait for players: ReceivedJoinMatch kills this timer once two tokens have joined. The
// callback is copied into the action and may be empty, as CancelMatch tests it.
void GameplayMatchServer::TriggerMatchTimeout(std::function<void()> cancelCallback) {
  timers_.Schedule(TimerId(kTimeoutTimer), settings_.matchAbortTimeout, Guarded([this, cancelCallback] {
                     timeout_timer_ = false;
                     CancelMatch(cancelCallback);
                   }));
  timeout_timer_ = true;
}

// The seat is taken from the connection, so the inputs count for the player bound to it.
void GameplayMatchServer::ReceivedInputs(int32_t connectionId, const networking::InputMessage& input) {
  auto token = HasConnectionId(connectionId);
  if (!token) return;
  if (auto game_id = GameIdOfToken(*token)) OnInputsHandler.Raise(*game_id, input);
}

void GameplayMatchServer::ReceivedAction(networking::INetworkMessage& message) {
  // The seated connections answer without a look-up by token: this runs for every relayed packet.
  const int32_t connection_id = message.conn().connectionId();
  for (size_t i = 0; i < seat_game_ids_.size(); ++i) {
    if (seat_connection_ids_[i] == connection_id) {
      OnActionHandler.Raise(seat_game_ids_[i], message);
      return;
    }
  }
  // Reached by connections that hold no seat in the lists. HasConnectionId drops the viewer's
  // messages without a word and logs those of an unknown connection.
  auto token = HasConnectionId(connection_id);
  if (!token) return;
  if (auto game_id = GameIdOfToken(*token)) OnActionHandler.Raise(*game_id, message);
}

// An authoritative room ignores results sent by clients. The scores are as the sender sees them,
// and EndBySender assigns them to teams. A forfeit that names no player of this match drops the
// whole message, so no end is recorded without its forfeiter.
void GameplayMatchServer::ReceivedEndMatch(int32_t connectionId, int32_t playerScore, int32_t opponentScore,
                                           const std::string& forfeitId) {
  if (settings_.isAuthoritative) return;
  std::string sender;
  if (!TryGetPlayerId(connectionId, sender)) return;
  std::vector<int16_t> forfeiters;
  if (!forfeitId.empty()) {
    auto game_id = match_data_->GameIds().find(forfeitId);
    if (game_id == match_data_->GameIds().end()) {
      logger_.LogWarning("Dropped EndMatch from conn id = {connectionId}: the forfeit names no player", connectionId);
      return;
    }
    forfeiters.push_back(game_id->second);
  }
  EndBySender(sender, playerScore, opponentScore, std::move(forfeiters));
}

// Ends the match at the full score for the sender: 7 to 0 when PointsToWinGame is 7.
// ReceivedLoseMatch is the mirror image.
void GameplayMatchServer::ReceivedWinMatch(int32_t connectionId) {
  std::string sender;
  if (TryGetPlayerId(connectionId, sender)) EndBySender(sender, match_data_->PointsToWinGame, 0, {});
}

void GameplayMatchServer::ReceivedLoseMatch(int32_t connectionId) {
  std::string sender;
  if (TryGetPlayerId(connectionId, sender)) EndBySender(sender, 0, match_data_->PointsToWinGame, {});
}

// Turns scores seen by the sender into scores by team: P1 is team A, any other sender team B. If a
// sender who is not P1 reports 3 for itself and 5 for the opponent, A gets 5 and B gets 3.
void GameplayMatchServer::EndBySender(const std::string& senderId, int32_t senderScore, int32_t otherScore,
                                      std::vector<int16_t> forfeiters) {
  const bool first = match_data_->P1() && match_data_->P1()->PlayerId() == senderId;
  Scores scores;
  scores.Set(Team::A, first ? senderScore : otherScore);
  scores.Set(Team::B, first ? otherScore : senderScore);
  // The player who stayed after the other's leave ends the match the leave's forfeit already reported.
  SendMatchEnd(senderId, first_end_is_leave_ ? *first_end_ : ReportedEnd{scores, std::move(forfeiters)}, false);
}

// A timeout below 1 forfeits at once. Otherwise the ids are captured by value, since the seat's
// entries may have changed by the time the timer fires.
void GameplayMatchServer::ScheduleForfeit(const std::string& metagameId, int16_t gameId) {
  if (settings_.matchAutoForfeitTimeout < 1) {
    Forfeit(metagameId, gameId);
    return;
  }
  timers_.Schedule(TimerId(kForfeitTimer), settings_.matchAutoForfeitTimeout, Guarded([this, metagameId, gameId] {
                     forfeit_timer_ = false;
                     Forfeit(metagameId, gameId);
                   }));
  forfeit_timer_ = true;
}

// A leave before the start ends nothing. Passing true marks the end as caused by a leave, which
// makes EndBySender reuse it in place of the scores the remaining player reports.
void GameplayMatchServer::Forfeit(const std::string& senderId, int16_t gameId) {
  if (!started_) return;
  // A player who leaves a match the other already ended leaves it with that end.
  if (first_end_) {
    SendMatchEnd(senderId, *first_end_, true);
    return;
  }
  Scores scores;
  // The leaver's team gets 0 and the other the winning score: with 7 points to win and A leaving,
  // A has 0 and B has 7. This takes the game id of team A to equal the number of Team::A; any
  // other id counts as B.
  scores.Set(Team::A, gameId == static_cast<int16_t>(Team::A) ? 0 : match_data_->PointsToWinGame);
  scores.Set(Team::B, gameId == static_cast<int16_t>(Team::A) ? match_data_->PointsToWinGame : 0);
  SendMatchEnd(senderId, {scores, {gameId}}, true);
}

// Records and reports an end: it settles who lost, fills the report, attaches the callback for the
// backend's answer, raises the handler and counts the metrics. The first end is kept for the room,
// so that later senders can be given the same one.
void GameplayMatchServer::SendMatchEnd(const std::string& senderId, const ReportedEnd& end, bool leave) {
  // A second end from the same sender stops here, before anything changes.
  if (!players_finished_.insert(senderId).second) return;
  // Forfeit may pass first_end_ itself as end. In that case it is already set and is not written
  // while being read.
  if (!first_end_) {
    first_end_ = end;
    first_end_is_leave_ = leave;
  }
  const Scores& scores = end.scores;
  const std::vector<int16_t>& forfeiterIds = end.forfeiterIds;

  const auto& game_ids_by_team = match_data_->GameIdsByTeam();
  // A team missing from the table is taken to have its own number as game id.
  auto game_id_of = [&](Team team) -> int16_t {
    auto it = game_ids_by_team.find(team);
    return it == game_ids_by_team.end() ? static_cast<int16_t>(team) : it->second;
  };
  auto is_forfeiter = [&](Team team) {
    return std::find(forfeiterIds.begin(), forfeiterIds.end(), game_id_of(team)) != forfeiterIds.end();
  };
  // Puts the loser first and the winner last. Without a forfeit the lower score loses: A 5, B 3
  // puts B first. With one, the forfeiter goes first whatever the score. The stable algorithms
  // keep the given order on a tie, so the team listed first counts as the loser. scores must not
  // be empty, as front and back are read unchecked.
  std::vector<std::pair<Team, int32_t>> ordered(scores.begin(), scores.end());
  if (forfeiterIds.empty()) {
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  } else {
    std::stable_partition(ordered.begin(), ordered.end(), [&](const auto& entry) { return is_forfeiter(entry.first); });
  }
  const int16_t loser_id = game_id_of(ordered.front().first);
  const int16_t winner_id = game_id_of(ordered.back().first);

  MatchEndReport report;
  // Holds game ids and not connections. They are looked up when the answer arrives, so a player
  // who reconnected meanwhile still gets it.
  std::vector<int16_t> answer_ids;
  // An authoritative room reports under the match's own id and answers all connected seats.
  // Otherwise each report speaks for its sender: it gets a fresh match id, names the other player
  // as ignored and is answered to the sender alone. With players "a" and "b" and sender "a", "b"
  // is ignored.
  if (settings_.isAuthoritative) {
    report.MatchId = match_data_->MatchId;
    report.IgnoredPlayerId = ZeroId();
    for (const auto& [game_id, connection_id] : id_connections_) answer_ids.push_back(game_id);
  } else {
    report.MatchId = core::UniqueId::Generate().ToString();
    report.IgnoredPlayerId = ZeroId();
    for (const auto& [game_id, metagame_id] : match_data_->MetagameIds()) {
      if (metagame_id != senderId) report.IgnoredPlayerId = metagame_id;
      if (metagame_id == senderId) answer_ids.push_back(game_id);
    }
  }
  for (int16_t game_id : forfeiterIds) {
    auto it = match_data_->MetagameIds().find(game_id);
    if (it != match_data_->MetagameIds().end()) report.ForfeiterIds.push_back(it->second);
  }
  report.WinnerTeam = CreateTeam(winner_id);
  report.LoserTeam = CreateTeam(loser_id);
  for (const auto& [game_id, profile] : match_data_->Profiles()) report.Stats[game_id] = {};
  const auto& teams = match_data_->TeamsByGameId();
  // A game id without a team, or a team without a score, counts as 0 points.
  auto score_of = [&](int16_t game_id) {
    auto team = teams.find(game_id);
    const int32_t* score = team == teams.end() ? nullptr : scores.Find(team->second);
    return score ? *score : 0;
  };
  // The points follow the order settled above, so a forfeit can give the winner fewer: if A
  // forfeits while leading 5 to 3, WinnerPoints is 3 and LoserPoints 5.
  report.WinnerPoints = score_of(winner_id);
  report.LoserPoints = score_of(loser_id);
  report.ReplayUrl = end_handler_ ? end_handler_->BuildReplayUrl(report.MatchId) : std::string();
  report.RematchCount = match_data_->RematchCount + 1;
  report.ScoresByTeam = scores;
  for (const auto& [team, score] : scores) report.ForfeitedByTeam.Set(team, is_forfeiter(team));
  // The backend may answer after the room is gone.
  report.Answer = [this, alive = std::weak_ptr<const int>(alive_), scores, answer_ids,
                   forfeiters = report.ForfeiterIds](const protocol::MatchEndedReply& answer) {
    // The weak pointer is tested first, because end_handler_ is read through this, which is
    // invalid once the room is destroyed.
    if (!alive.lock() || !end_handler_) return;
    // Stored as well as sent, so that PreparingMatch can repeat it. If Parse yields no message,
    // nothing is sent.
    match_ended_message_ = WithForfeiters(end_handler_->Parse(answer, scores), forfeiters);
    if (match_ended_message_) SendMessage(GameplayMsg::EndMatch, *match_ended_message_, GetConnectionIds(answer_ids));
  };
  // Comes after Answer is set, so a handler gets a complete report and may answer at once.
  if (OnMatchEndedHandler.Count() > 0) OnMatchEndedHandler.Raise(report);

  const auto& profiles = match_data_->Profiles();
  auto winner = profiles.find(winner_id);
  auto loser = profiles.find(loser_id);
  if (winner != profiles.end() && loser != profiles.end()) {
    CountBotMatch(*winner->second, "win", *loser->second);
    CountBotMatch(*loser->second, "lose", *winner->second);
  }
  metrics_.Count(EndMatchCounter, {});
}

// Counts human players with at most 2 matches in their profile: 0, 1 and 2 count, 3 does not.
void GameplayMatchServer::CountBotMatch(const gameplay_data::IPlayerServerGameplayProfile& player, const char* result,
                                        const gameplay_data::IPlayerServerGameplayProfile& opponent) {
  if (player.IsBot() || player.NumberOfMatches() > 2) return;
  metrics_.Count(
      MatchBotCounter,
      {{"matchCount", std::to_string(player.NumberOfMatches())}, {"result", result}, {"bot", opponent.BotSkill()}});
}

// Copies the loadout without its Strings and then appends the one named by itemId, if any. Without
// a config no item can be recognized as a String, so nothing is taken out and nothing is added.
std::vector<gameplay_data::ServerItem> GameplayMatchServer::EquippedItems(
    const gameplay_data::IPlayerServerGameplayProfile& player, const std::string& itemId) const {
  auto items = config_collection_ ? config_collection_->ItemsConfig() : nullptr;
  std::vector<gameplay_data::ServerItem> result;
  for (const gameplay_data::ServerItem& item : player.EquippedItems()) {
    if (items && items->HasItem(item.Id) && items->GetItemConfig(item.Id)->IsString()) continue;
    result.push_back(item);
  }
  if (items && !itemId.empty()) result.push_back({itemId, 0});
  return result;
}

// Rebuilds the player's profile for the report from the loadout without Strings. An unknown game
// id gives an empty team.
TeamProfiles GameplayMatchServer::CreateTeam(int16_t gameId) const {
  auto found = match_data_->Profiles().find(gameId);
  if (found == match_data_->Profiles().end()) return {};
  const gameplay_data::IPlayerServerGameplayProfile& player = *found->second;
  auto items = config_collection_ ? config_collection_->ItemsConfig() : nullptr;
  std::vector<gameplay_data::ServerItem> equipped = EquippedItems(player, "");
  // Has to run before equipped is moved into the new profile below. Without a config the
  // attributes of the existing profile are used.
  auto attributes = items ? gameplay_data::AggregateProfileAttributes(*items, equipped) : player.AttributesWrapper();
  auto profile = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      player.PlayerId(), player.AccessToken(), player.TourId(), player.Name(), player.ProviderUserPicUrl(),
      player.Trophies(), player.AbGroups(), player.Team(), std::move(attributes), std::move(equipped),
      player.EquippedSkin(), player.HardCurrency(), player.BotSkill(), player.NumberOfMatches(), player.MaxTrophies(),
      player.Mu(), player.Sigma(), player.PaymentMethod());
  return {std::make_shared<gameplay_data::PlayerServerGameplayProfile>(player.Id(), std::move(profile))};
}

// The players are told first, and no member is used after the callback.
void GameplayMatchServer::CancelMatch(const std::function<void()>& cancelCallback) {
  SendMessageToAll(GameplayMsg::CancelMatch, networking::NullMessage{});
  if (cancelCallback) cancelCallback();
}

// Tells the handler and not the players, unlike CancelMatch. The callback handed over does
// nothing.
void GameplayMatchServer::SendMatchCancel() {
  if (OnMatchCancelledHandler.Count() > 0) OnMatchCancelledHandler.Raise(match_data_->MatchId, [] {});
}

// Ends a replay from the given result alone: no report is raised and no metric counted.
void GameplayMatchServer::SendReplayMatchEnd(Scores scores, networking::OrderedMap<Team, bool> forfeited) {
  match_ended_message_ = std::make_shared<networking::ReplayMatchEndedMessage>(std::move(scores), std::move(forfeited));
  SendMessageToAll(GameplayMsg::EndReplayMatch, *match_ended_message_);
}

// Counts one start per call. The StartMatch that ReceivedReadyForMatch sends to a latecomer is not
// counted.
void GameplayMatchServer::SendStartGame() {
  SendMessageToAll(GameplayMsg::StartMatch, networking::StartGameMessage{});
  metrics_.Count(StartMatchCounter, {});
}

// Without an end handler nothing is built. The replay records the versions and the config hash
// beside the inputs; without a config the hash is empty.
void GameplayMatchServer::UploadReplay(const std::string& matchId, std::vector<networking::Replay::Input> inputs,
                                       networking::InputMessageHistory inputMessageHistory) {
  if (!end_handler_) return;
  networking::Replay replay(core::Defines::gameplayVersion, std::string(core::Defines::replayVersion),
                            config_collection_ ? config_collection_->LocalHash() : std::string(),
                            match_descriptors::MatchDataFactory::CreateBasicMatchData(*match_data_->MatchData()),
                            gameplay_remote_config_, std::move(inputs), std::move(inputMessageHistory));
  end_handler_->UploadReplay(matchId, replay);
}

// The pair is withdrawn while the forwarder is still set, as UnpairRelay needs it, and the
// simulation is destroyed before its pointer is dropped. A second call finds neither and only
// repeats the timer kills.
void GameplayMatchServer::Cleanup() {
  UnpairRelay();
  relay_forwarder_.reset();
  if (simulation_) simulation_->Destroy();
  simulation_.reset();
  KillTimers();
}

}  // namespace server::rooms
