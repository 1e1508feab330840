/*
 * Carries connects, sends, received messages and link notices between the game's client interface
 * and the legacy layer's client. Connect stores both callbacks and registers the notice handlers;
 * a later notice then settles the pending connect or, when none is pending, raises an event.
 * Outgoing messages are framed in one reused writer, incoming ones are read through a wrapper
 * under the handler guard. The latency monitor follows the link: a connect resumes it, Disconnect
 * and ForceDisconnect stop it.
 */
#include "match/networking/legacy/legacy_net_client.h"

#include <cassert>
#include <optional>
#include <string_view>
#include <utility>

#include "match/networking/handler_guard.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/packet_framing.h"
#include "platform/legacy_net/network_transport.h"

namespace legacy {
namespace {

constexpr std::string_view kTransportName = "LegacyNetClient";

legacy_net::QosType ToLayer(networking::LegacyNetChannel channel) {
  return channel == networking::LegacyNetChannel::ReliableSequenced ? legacy_net::QosType::kReliableSequenced
                                                                    : legacy_net::QosType::kUnreliable;
}

}  // namespace

// Channels keep their order, because a channel's position is the id sends use: Send passes 0 and
// SendUnreliable passes 1.
legacy_net::HostTopology ToLayerTopology(const networking::LegacyNetHostTopology& topology) {
  legacy_net::HostTopology layer;
  for (networking::LegacyNetChannel channel : topology.DefaultConfig.Channels) {
    layer.DefaultConfig.Channels.push_back(ToLayer(channel));
  }
  layer.DefaultConfig.PingTimeoutMs = topology.DefaultConfig.PingTimeoutMs;
  layer.DefaultConfig.DisconnectTimeoutMs = topology.DefaultConfig.DisconnectTimeoutMs;
  layer.DefaultConfig.MaxConnectionAttempt = topology.DefaultConfig.MaxConnectionAttempt;
  // Messages go out with the frame that sent them.
  layer.DefaultConfig.SendDelayMs = 0;
  layer.MaxDefaultConnections = topology.MaxDefaultConnections;
  return layer;
}

LegacyNetClient::LegacyNetClient(engine::World& world, const networking::LegacyNetHostTopology& topology,
                                 std::unique_ptr<IConnector> connector,
                                 std::shared_ptr<networking::ILatencyMonitor> monitor)
    : world_(world),
      topology_(ToLayerTopology(topology)),
      connector_(std::move(connector)),
      monitor_(std::move(monitor)),
      client_(world) {
  assert(connector_ != nullptr && monitor_ != nullptr);
  client_.Configure(topology_);
}

// Loss is counted by the transport per host and slot, so both are read from the connection. The -1
// keeps "no link" apart from a link that has lost nothing.
int32_t LegacyNetClient::PacketsLost() const {
  const std::shared_ptr<legacy_net::NetworkConnection>& connection = client_.connection();
  if (!connection) return -1;
  return static_cast<int32_t>(
      legacy_net::NetworkTransport::Of(world_).GetOutgoingPacketLossCount(connection->hostId(), connection->Slot()));
}

// The callbacks are stored before the connector runs, so a notice finds them however early it
// comes. The notice handlers are registered at each connect because Disconnect and OnDisconnected
// remove them.
void LegacyNetClient::Connect(const std::string& host, int32_t port, std::function<void()> success,
                              std::function<void(int32_t)> failure) {
  pending_.Set(std::move(success), std::move(failure));
  client_.RegisterHandler(legacy_net::kConnectMsgId, [this](legacy_net::NetworkMessage&) { OnConnected(); });
  client_.RegisterHandler(legacy_net::kDisconnectMsgId, [this](legacy_net::NetworkMessage&) { OnDisconnected(); });
  client_.RegisterHandler(legacy_net::kErrorMsgId, [this](legacy_net::NetworkMessage& message) { OnError(message); });
  connector_->Connect(client_, host, port);
}

void LegacyNetClient::UnregisterNotices() {
  client_.UnregisterHandler(legacy_net::kConnectMsgId);
  client_.UnregisterHandler(legacy_net::kDisconnectMsgId);
  client_.UnregisterHandler(legacy_net::kErrorMsgId);
}

// The notice handlers go first, so a disconnect the caller asked for is not reported back through
// OnDisconnectedHandler or the failure callback.
void LegacyNetClient::Disconnect() {
  UnregisterNotices();
  client_.Disconnect();
  monitor_->StopMonitoring();
}

// Unlike Disconnect, this leaves the notice handlers in place: the layer's disconnect notice still
// arrives and fails a pending connect with 520 or raises OnDisconnectedHandler.
void LegacyNetClient::ForceDisconnect() {
  client_.Disconnect();
  monitor_->StopMonitoring();
}

void LegacyNetClient::Dispose() {
  // Disposed of before the shutdown, so that a later stop has no completion callback to call.
  monitor_->Dispose();
  client_.Shutdown();
}

// A message is dropped without a report to the caller when there is no connected link or when
// framing fails.
void LegacyNetClient::SendByChannel(int16_t type, const networking::IMessageBase& message, int32_t channelId) {
  const std::shared_ptr<legacy_net::NetworkConnection>& connection = client_.connection();
  if (!connection || !client_.isConnected()) return;
  if (!networking::FrameLegacyNetMessage(writer_, type, message)) return;
  connection->SendBytes(writer_.Writer().Bytes(), channelId);
}

void LegacyNetClient::On(int16_t type, networking::ReaderHandler callback) {
  client_.RegisterHandler(type, [type, callback = std::move(callback)](legacy_net::NetworkMessage& message) {
    networking::LegacyNetNetworkReaderWrapper reader(message.body);
    networking::RunHandler(kTransportName, type, message.conn->connectionId(), [&] { callback(reader); });
  });
}

// The sampler asks Ping at each sample, so time spent disconnected is recorded as 0.
// LatencyMonitor asserts that the period is positive.
void LegacyNetClient::StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) {
  monitor_->StartMonitoring(
      static_cast<float>(period), [this] { return static_cast<int16_t>(Ping()); }, std::move(onComplete));
}

void LegacyNetClient::OnConnected() {
  pending_.Succeed();
  // Does nothing unless monitoring was started earlier. If the success callback has just started
  // it, it is already sampling and no second loop begins.
  monitor_->ResumeMonitoring();
}

void LegacyNetClient::OnDisconnected() {
  // Removed before the callbacks run: one that calls Connect again registers new handlers, which a
  // later removal would take away.
  UnregisterNotices();
  if (!pending_.Fail(kConnectFailedCode)) on_disconnected_.Raise();
}

void LegacyNetClient::OnError(const legacy_net::NetworkMessage& message) {
  const int32_t code = message.ErrorCode();
  // The client's own host, host 0 of a client process; never a server's in the same process.
  if (const std::optional<int32_t> host = client_.HostId()) legacy_net::NetworkTransport::Of(world_).RemoveHost(*host);
  // A pending connect takes the error and the event stays silent; the event is raised when Fail
  // finds nothing pending. The host is already gone by then.
  if (!pending_.Fail(code)) on_error_.Raise(code);
}

}  // namespace legacy
