/*
 * Lets a room run without a network while tests see what it asks of its services. A test adds
 * connections to RecordingRouter's pool, feeds packets made by RequestPacket to the room, and then
 * reads the router's sent list, the relay log, the metric counts or the uploads. The recorders
 * append in call order and never clear themselves, so counts run over the whole life of the
 * object. TransportRouter is the variant that passes sends on to a real transport server.
 */
#pragma once

// Fakes for the tests of the room's services: a router that records what a
// room sends (bodies encoded, transmissions decoded), a gameplay server
// whose pool has connections of settable latency, a recording replay
// uploader and metrics, packets from a chosen connection, and a two-seat
// match descriptor.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/item_test_support.h"
#include "gameplay_data/match_data.h"
#include "gameplay_data/physics_aggregator.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/gameplay_server.h"
#include "match/networking/network_message.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "server/rooms/i_replay_uploader.h"
#include "server/rooms/room_services.h"

namespace server::rooms::testing {

// Id and latency are fixed at construction. Sends report success and drop the message, because
// what a room sends is recorded at the router and not here.
class FakeConnection final : public networking::INetworkConnection {
 public:
  FakeConnection(int32_t id, int32_t latency) : id_(id), latency_(latency) {}
  int32_t connectionId() const override { return id_; }
  int32_t Latency() const override { return latency_; }
  bool Send(int16_t, const networking::IMessageBase&) override { return true; }
  bool SendUnreliable(int16_t, const networking::IMessageBase&) override { return true; }
  void Disconnect() override {}
  void Dispose() override {}

 private:
  int32_t id_;
  int32_t latency_;
};

class FakePool final : public networking::INetworkConnectionPool {
 public:
  // Adding an id again replaces its connection, which is how a test gives it another latency.
  // Holders of the earlier pointer keep the old object.
  void Add(int32_t id, int32_t latency) { connections_[id] = std::make_shared<FakeConnection>(id, latency); }
  int32_t ConnectionsCount() const override { return static_cast<int32_t>(connections_.size()); }
  std::shared_ptr<networking::INetworkConnection> CreateBotConnection() override { return nullptr; }
  std::shared_ptr<networking::INetworkConnection> FindConnection(int32_t id) override {
    auto it = connections_.find(id);
    // An unknown id gives a fresh null connection instead of a null pointer, so callers may use
    // the result without a check.
    if (it == connections_.end()) return std::make_shared<networking::NullNetworkConnection>();
    return it->second;
  }
  // Empty even after Add, while ConnectionsCount does count. Code under test reaches these
  // connections by id.
  std::vector<std::shared_ptr<networking::INetworkConnection>> Connections() override { return {}; }

 private:
  std::map<int32_t, std::shared_ptr<FakeConnection>> connections_;
};

// NullGameplayServer's answers, with a pool; it takes every relay pair and writes down what it was asked.
class PooledGameplayServer final : public networking::IGameplayServer {
 public:
  // Keeps only a reference, so the pool must outlive this server.
  explicit PooledGameplayServer(networking::INetworkConnectionPool& pool) : pool_(pool) {}
  networking::INetworkConnectionPool* ConnectionPool() override { return &pool_; }
  networking::NetworkingConfig NetworkingConfig() const override { return null_.NetworkingConfig(); }
  std::unique_ptr<networking::IGameplayRemoteConfig> GameplayRemoteConfig() const override {
    return null_.GameplayRemoteConfig();
  }
  // The events belong to null_, so every caller gets the same event object on each call and
  // subscriptions stay valid for as long as this server lives.
  core::Event<networking::INetworkConnection&>& OnConnectedHandler() override { return null_.OnConnectedHandler(); }
  core::Event<networking::INetworkConnection&>& OnDisconnectedHandler() override {
    return null_.OnDisconnectedHandler();
  }
  void DisconnectAllClients() override {}
  void Update() override {}
  void Initialize(int32_t) override {}
  void RegisterHandler(int16_t, networking::GameNetworkMessageDelegate) override {}
  void UnregisterHandler(int16_t) override {}
  void Send(int16_t, const networking::IMessageBase&, std::span<const int32_t>) override {}
  void SendUnreliable(int16_t, const networking::IMessageBase&, std::span<const int32_t>) override {}
  void Stop() override {}
  // Reads exactly two connections and their sender slots. Answering true tells the room that the
  // pair was taken, but the forwarder is not kept, so nothing is ever forwarded through it.
  bool PairForRelay(const networking::RelayPair& pair, networking::IRelayForwarder&) override {
    relay_log.push_back("pair " + std::to_string(pair.connectionIds[0]) + ":" + std::to_string(pair.senders[0]) + " " +
                        std::to_string(pair.connectionIds[1]) + ":" + std::to_string(pair.senders[1]));
    return true;
  }
  void UnpairForRelay(int32_t connectionId, const networking::IRelayForwarder&) override {
    relay_log.push_back("unpair " + std::to_string(connectionId));
  }

  // "pair 1:0 2:1" (each connection with its sender slot), "unpair 1".
  std::vector<std::string> relay_log;

 private:
  networking::INetworkConnectionPool& pool_;
  // Must stay before null_, which is built from it.
  engine::Preferences preferences_;
  networking::NullGameplayServer null_{preferences_};
};

// One recorded send. `transmission` is filled only for messages of type Transmission and is empty
// for all others; `body` is there for every type.
struct SentMessage {
  int16_t type = 0;
  bool reliable = true;
  std::vector<int32_t> ids;
  std::optional<netcode::MatchTransmission> transmission;
  std::vector<uint8_t> body;  // in the UdpLibrary encoding
};

// Records every send; transmissions are encoded and decoded again, as a client would see them.
class RecordingRouter final : public IGameplayMatchRouter {
 public:
  void SendMessage(int16_t msgType, const networking::IMessageBase& message,
                   std::span<const int32_t> connectionIds) override {
    Record(msgType, true, message, connectionIds);
  }
  void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                             std::span<const int32_t> connectionIds) override {
    Record(msgType, false, message, connectionIds);
  }
  networking::IGameplayServer& Server() override { return server; }

  // Returns copies in the order of sending, so a result kept by a test does not change when the
  // room sends more.
  std::vector<SentMessage> Of(int16_t type) const {
    std::vector<SentMessage> found;
    for (const SentMessage& s : sent) {
      if (s.type == type) found.push_back(s);
    }
    return found;
  }

  // Declared before the server, which takes a reference to it.
  FakePool pool;
  PooledGameplayServer server{pool};
  std::vector<SentMessage> sent;

 private:
  void Record(int16_t type, bool reliable, const networking::IMessageBase& message, std::span<const int32_t> ids) {
    // Encoding at once means the record holds the message as it was when sent, even if the room
    // changes or drops it afterwards.
    networking::UdpLibraryNetworkWriterWrapper writer;
    message.Serialize(writer);
    // Filled by position, so the order must follow the fields of SentMessage. The empty braces
    // leave `transmission` without a value until the branch below sets it.
    SentMessage s{type, reliable, {ids.begin(), ids.end()}, {}, writer.ToArray()};
    if (type == networking::GameplayMsg::Transmission) {
      // Reads back the bytes just written instead of copying the message, so a field lost in
      // encoding shows up in the tests.
      networking::UdpLibraryNetworkReaderWrapper reader(s.body);
      s.transmission = networking::ReadMessage<networking::NetcodeBody<netcode::MatchTransmission>>(reader).Body();
    }
    sent.push_back(std::move(s));
  }
};

// A router over a transport server: the room's view is the server's pool, and sends go by id.
class TransportRouter final : public IGameplayMatchRouter {
 public:
  explicit TransportRouter(networking::IServer& server) : server_(server) {}
  void SendMessage(int16_t msgType, const networking::IMessageBase& message,
                   std::span<const int32_t> connectionIds) override {
    // Each id is looked up at the moment of sending, and the result of Send is ignored. An empty
    // list sends nothing.
    for (int32_t id : connectionIds) server_.ConnectionPool().FindConnection(id)->Send(msgType, message);
  }
  void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                             std::span<const int32_t> connectionIds) override {
    for (int32_t id : connectionIds) server_.ConnectionPool().FindConnection(id)->SendUnreliable(msgType, message);
  }
  // The room gets a facade whose own sends do nothing. Messages reach the transport only through
  // the two methods above.
  networking::IGameplayServer& Server() override { return facade_; }

 private:
  // Must come before the facade, whose initializer asks it for the pool.
  networking::IServer& server_;
  PooledGameplayServer facade_{server_.ConnectionPool()};
};

class RecordingMetrics final : public IRoomMetrics {
 public:
  void Count(const std::string& name, const std::map<std::string, std::string>& tags) override {
    counts.push_back({name, tags});
  }
  // Adds one for each entry with this name, whatever its tags. CountMany is inherited and calls
  // Count once per time, so counting three at once adds three entries.
  int CountOf(const std::string& name) const {
    int n = 0;
    for (const auto& [counted, tags] : counts) n += counted == name;
    return n;
  }
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> counts;
};

// Keeps every upload, including repeated file names, in the order of the calls. Both methods build
// the same address, so a report's address can be compared with the name of the stored file.
class RecordingUploader final : public IReplayUploader {
 public:
  std::string Upload(const std::string& fileName, std::span<const uint8_t> payload) override {
    // The payload is copied because a span does not own its bytes, and tests parse them long after
    // the call.
    uploads.push_back({fileName, {payload.begin(), payload.end()}});
    return "https://store/" + fileName;
  }
  std::string BuildReplayUrl(const std::string& fileName) override { return "https://store/" + fileName; }
  std::vector<std::pair<std::string, std::vector<uint8_t>>> uploads;
};

// A RequestTransmission packet as `connection` sent it.
inline std::unique_ptr<networking::UdpLibraryNetworkMessageWrapper> RequestPacket(
    std::shared_ptr<networking::INetworkConnection> connection, const netcode::RequestTransmission& request) {
  // The request is only referred to by the wrapper and is encoded right here, so it need not
  // outlive this call.
  networking::UdpLibraryNetworkWriterWrapper writer;
  networking::NetcodeBodyRef(request).Serialize(writer);
  const std::vector<uint8_t> body = writer.ToArray();
  return std::make_unique<networking::UdpLibraryNetworkMessageWrapper>(networking::GameplayMsg::RequestTransmission,
                                                                       body, std::move(connection));
}

// The game id decides the seat: 1 gives team A and "skill-1", any other value gives team B and
// "skill-2". Player id and name follow from it as well, so 2 gives "p-2" and "name-2".
inline std::shared_ptr<gameplay_data::PlayerServerGameplayProfile> SeatProfile(
    const gameplay_data::IItemConfigCollection& catalogue, int16_t gameId, const std::string& token,
    const std::string& string, int32_t matches = 5) {
  // The same list feeds the aggregated attributes and the profile itself, so the two cannot
  // disagree. The items are looked up in the catalogue passed in, which should be the one the rest
  // of the test uses.
  const std::vector<gameplay_data::ServerItem> items{{"char", 1}, {string, 0}};
  auto profile = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      "p-" + std::to_string(gameId), token, "T1", "name-" + std::to_string(gameId), "", 10, std::vector<std::string>{},
      gameId == 1 ? gameplay_data::Team::A : gameplay_data::Team::B,
      gameplay_data::AggregateProfileAttributes(catalogue, items), items, "", 0, gameId == 1 ? "skill-1" : "skill-2",
      matches, 0, 0, 0, "");
  return std::make_shared<gameplay_data::PlayerServerGameplayProfile>(gameId, profile);
}

// Builds a new catalogue on each call, so a test that changes its own does not affect another.
inline std::shared_ptr<gameplay_data::ItemConfigCollection> TestCatalogue() {
  auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
  catalogue->UpdateConfig(gameplay_data::testing::ItemsFile());
  return catalogue;
}

// Seats "p-1" (token "tok-1", team A) and "p-2" ("tok-2", team B).
inline std::shared_ptr<gameplay_data::ServerMatchData> TwoSeatMatch(const std::string& matchId,
                                                                    const gameplay_data::IItemConfigCollection& items) {
  // The 42 is the seed that clients see in the prepare message. The two seats carry different
  // second items, which keeps their profiles apart.
  return std::make_shared<gameplay_data::ServerMatchData>(
      matchId, "eu", "T1", 42, 0, 1.0f, SeatProfile(items, 1, "tok-1", "string"),
      SeatProfile(items, 2, "tok-2", "string2"), 7, false, "normalMatch");
}

}  // namespace server::rooms::testing
