/*
 * Stands in for the network, the match backend and the simulation factory, so that a test drives
 * the router in one call stack and then inspects plain containers. A test connects ids through the
 * pool and passes a body to Receive, and the registered handler runs before Receive returns.
 * Replies go through the server's Send to the connections found in the pool, which keep them as
 * bytes. Match reports leave through the remote instead, whose success or failure callback also
 * runs inside the call. A handler has to be registered before Receive is called for its message
 * type.
 */
#pragma once

// Fakes for the router's tests: a gameplay server whose handlers the test
// calls with encoded packets and whose connections record what they are
// sent (bots take ids -1, -2, ...), a match remote that records reports and
// answers them at once, and a two-seat matchmaking descriptor.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/match_data.h"
#include "gameplay_data/physics_aggregator.h"
#include "match/networking/gameplay_server.h"
#include "match/networking/network_message.h"
#include "match/networking/network_writer_wrappers.h"
#include "server/i_gameplay_match_remote.h"
#include "server/rooms/simulation_factory.h"

namespace server::rooms::testing {

// Keeps sent messages in order in `received`, reliable and unreliable alike, so a test cannot tell
// from the record which of the two ways a message went.
class RecordingConnection final : public networking::INetworkConnection {
 public:
  explicit RecordingConnection(int32_t id) : id_(id) {}
  int32_t connectionId() const override { return id_; }
  int32_t Latency() const override { return 0; }
  bool Send(int16_t msgType, const networking::IMessageBase& message) override {
    // Serializing at once fixes the bytes as they are at the time of sending: a later change to
    // `message` does not alter the record, and Last also exercises the type's own encoding and
    // decoding.
    networking::UdpLibraryNetworkWriterWrapper writer;
    message.Serialize(writer);
    received.push_back({msgType, writer.ToArray()});
    return true;
  }
  bool SendUnreliable(int16_t msgType, const networking::IMessageBase& message) override {
    return Send(msgType, message);
  }
  void Disconnect() override {}
  // A counter rather than a flag, so that a second disposal shows as 2.
  void Dispose() override { ++disposed; }
  bool EndedByOwnStall() const override { return ownStall; }

  int CountOf(int16_t msgType) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise: with types 5, 7, 5 recorded, CountOf(5)
    // is 2 and CountOf(9) is 0.
    for (const auto& [type, body] : received) n += type == msgType;
    return n;
  }
  // The last body sent under `msgType`, read back.
  template <typename T>
  T Last(int16_t msgType) const {
    // Walks from the newest entry back, so the first match is the latest one.
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
      if (it->first != msgType) continue;
      networking::UdpLibraryNetworkReaderWrapper reader(it->second);
      return networking::ReadMessage<T>(reader);
    }
    // Nothing was sent under this type. A default T looks the same as a sent message with default
    // fields, so check CountOf first where the difference matters.
    return T{};
  }

  std::vector<std::pair<int16_t, std::vector<uint8_t>>> received;
  int disposed = 0;
  // The link was lost to the server's own stall.
  bool ownStall = false;

 private:
  int32_t id_;
};

// Owns the connections by id. Entries are not removed here, so a test can still read what a
// connection was sent after it was disconnected.
class ScriptedPool final : public networking::INetworkConnectionPool {
 public:
  std::shared_ptr<RecordingConnection> Connect(int32_t id) {
    auto c = std::make_shared<RecordingConnection>(id);
    // Connecting an id again replaces the entry: later sends reach the new recorder, while a test
    // that holds the old pointer keeps the old record.
    connections[id] = c;
    return c;
  }
  int32_t ConnectionsCount() const override { return static_cast<int32_t>(connections.size()); }
  // Decremented before use, so the first bot gets -1 and the ids stay clear of the positive ones a
  // test picks for players.
  std::shared_ptr<networking::INetworkConnection> CreateBotConnection() override { return Connect(--next_bot_); }
  std::shared_ptr<networking::INetworkConnection> FindConnection(int32_t id) override {
    const auto it = connections.find(id);
    // An unknown id yields a null object, not a null pointer, so callers such as Send may use the
    // result without a check.
    if (it == connections.end()) return std::make_shared<networking::NullNetworkConnection>();
    return it->second;
  }
  // Empty even while `connections` has entries; ConnectionsCount is what reflects the map.
  std::vector<std::shared_ptr<networking::INetworkConnection>> Connections() override { return {}; }

  std::map<int32_t, std::shared_ptr<RecordingConnection>> connections;

 private:
  int32_t next_bot_ = 0;
};

// Delivers packets straight to the registered handlers.
class ScriptedGameplayServer final : public networking::IGameplayServer {
 public:
  networking::INetworkConnectionPool* ConnectionPool() override { return &pool; }
  networking::NetworkingConfig NetworkingConfig() const override { return null_.NetworkingConfig(); }
  std::unique_ptr<networking::IGameplayRemoteConfig> GameplayRemoteConfig() const override {
    return null_.GameplayRemoteConfig();
  }
  core::Event<networking::INetworkConnection&>& OnConnectedHandler() override { return connected_; }
  core::Event<networking::INetworkConnection&>& OnDisconnectedHandler() override { return disconnected_; }
  void DisconnectAllClients() override {}
  void Update() override {}
  void Initialize(int32_t) override {}
  void RegisterHandler(int16_t msgType, networking::GameNetworkMessageDelegate handler) override {
    handlers.Register(msgType, std::move(handler));
  }
  void UnregisterHandler(int16_t msgType) override { handlers.Unregister(msgType); }
  void Send(int16_t msgType, const networking::IMessageBase& message, std::span<const int32_t> ids) override {
    // Goes through the pool for each id, so a repeated id records the message twice.
    for (int32_t id : ids) pool.FindConnection(id)->Send(msgType, message);
  }
  void SendUnreliable(int16_t msgType, const networking::IMessageBase& message, std::span<const int32_t> ids) override {
    Send(msgType, message, ids);
  }
  void Stop() override {}

  // The handler's answer to `body` sent as `msgType` by connection `from`.
  template <typename T>
  networking::HandlerResult Receive(int32_t from, int16_t msgType, const T& body) {
    // The body is encoded and handed over as bytes, so the handler decodes it as it would a packet
    // from the wire.
    networking::UdpLibraryNetworkWriterWrapper writer;
    body.Serialize(writer);
    // A named local, so the bytes stay alive until the handler has returned.
    const std::vector<uint8_t> bytes = writer.ToArray();
    networking::UdpLibraryNetworkMessageWrapper message(msgType, bytes, pool.FindConnection(from));
    // The lookup result is dereferenced unchecked: a handler for `msgType` must be registered by
    // now.
    return (*handlers.Find(msgType))(message);
  }
  void Disconnect(int32_t id) {
    auto c = pool.FindConnection(id);
    // Raises the event only. The connection stays in the pool and its `disposed` count changes
    // only if a subscriber disposes it.
    disconnected_.Raise(*c);
  }

  ScriptedPool pool;
  networking::ServerHandlerTable handlers;

 private:
  // Declared before `null_`, which is constructed from it; members are initialized in declaration
  // order.
  engine::Preferences preferences_;
  networking::NullGameplayServer null_{preferences_};
  core::Event<networking::INetworkConnection&> connected_;
  core::Event<networking::INetworkConnection&> disconnected_;
};

class RecordingRemote final : public IGameplayMatchRemote {
 public:
  // The three create actions return the same event, so raising it reaches the subscribers of all
  // three kinds of match.
  CreateMatchEvent& CreateMatchAction() override { return create_; }
  CreateMatchEvent& CreateTournamentMatchAction() override { return create_; }
  CreateMatchEvent& CreateFriendMatchAction() override { return create_; }
  void MatchEnded(const std::string& matchId, const std::string&, const Profiles&, const Profiles&, const Stats&,
                  int32_t, int32_t, const std::string&, const std::optional<std::vector<std::string>>& forfeiterIds,
                  int32_t, MatchEndedSuccess success, Failure failure) override {
    // The prefix is what tells the kinds apart in `reports`: match "m1" is recorded as "tour m1"
    // here, and as "tournament m1" or "friend m1" by the two methods below.
    Report("tour " + matchId, forfeiterIds, success, failure);
  }
  void TournamentMatchEnded(const std::string& matchId, const std::string&, const Profiles&, const Profiles&,
                            const Stats&, int32_t, int32_t, const std::string&,
                            const std::optional<std::vector<std::string>>& forfeiterIds, int32_t,
                            MatchEndedSuccess success, Failure failure) override {
    Report("tournament " + matchId, forfeiterIds, success, failure);
  }
  void FriendMatchEnded(const std::string& matchId, const std::string&, const Profiles&, const Profiles&, const Stats&,
                        int32_t, int32_t, const std::string&,
                        const std::optional<std::vector<std::string>>& forfeiterIds, int32_t, MatchEndedSuccess success,
                        Failure failure) override {
    Report("friend " + matchId, forfeiterIds, success, failure);
  }
  void MatchCancelled(const std::string& matchId, std::function<void()> success, Failure) override {
    cancelled.push_back(matchId);
    // Cancelling succeeds even when `fail` is set, which affects the end-of-match reports only.
    success();
  }

  // Read at the moment of each report, so a test can let one fail, clear the flag and let the next
  // succeed.
  bool fail = false;  // reports fail to start, with this code
  std::string failCode = "ZET-503";
  std::vector<std::string> reports;
  // Each report's forfeiters, in report order.
  std::vector<std::vector<std::string>> forfeiters;
  std::vector<std::string> cancelled;

 private:
  void Report(std::string what, const std::optional<std::vector<std::string>>& forfeiterIds,
              const MatchEndedSuccess& success, const Failure& failure) {
    // Recorded before the callback runs, so a callback that looks at `reports` or reports again
    // finds this entry already in place.
    reports.push_back(std::move(what));
    // An absent list is stored as an empty one, which keeps `forfeiters[i]` paired with
    // `reports[i]`. The two cases cannot be told apart afterwards.
    forfeiters.push_back(forfeiterIds.value_or(std::vector<std::string>{}));
    if (fail) {
      failure({failCode, "no backend server"});
    } else {
      success(protocol::MatchEndedReply{});
    }
  }
  CreateMatchEvent create_;
};

// Answers both requests with a null pointer, for tests that need a factory but no running
// simulation.
class NoSimulations final : public ISimulationFactory {
 public:
  std::shared_ptr<Simulation> CreateReplaySimulation(const networking::IGameplayRemoteConfig&,
                                                     const gameplay_data::MatchData&,
                                                     const std::vector<networking::Replay::Input>&,
                                                     const networking::InputMessageHistory&,
                                                     GameplayMatchServer&) override {
    return nullptr;
  }
  std::shared_ptr<Simulation> CreateSimulation(const networking::IGameplayRemoteConfig&,
                                               const gameplay_data::MatchData&, GameplayMatchServer&) override {
    return nullptr;
  }
};

// Builds one seat per call. Two calls with different ids, tokens and teams make a pair; the
// remaining values are fixed, apart from the attributes, which depend on the catalogue.
inline std::shared_ptr<gameplay_data::PlayerServerMatchmakingProfile> MatchmakingSeat(
    const gameplay_data::IItemConfigCollection& catalogue, const std::string& playerId, const std::string& token,
    gameplay_data::Team team, const std::string& botSkill = "") {
  // The same list goes into the attribute aggregation and into the profile, so the seat's
  // attributes match the items it carries.
  const std::vector<gameplay_data::ServerItem> items{{"char", 1}, {"string", 0}};
  return std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      playerId, token, "T1", "name", "", 10, std::vector<std::string>{}, team,
      gameplay_data::AggregateProfileAttributes(catalogue, items), items, "", 0, botSkill, 5, 0, 0, 0, "");
}

}  // namespace server::rooms::testing
