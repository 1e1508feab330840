#pragma once

// LegacyNetClient is a game client's end of one match connection over the
// legacy networking layer (platform/legacy_net), which frames every message
// itself: its length, its id, its body. Channel 0 is reliable and
// sequenced, channel 1 unreliable. The layer delivers notices and messages
// from its own per-frame update. A connect ends in `success` on notice 32,
// in failure(520) on notice 33 and in failure(code) on notice 34, after the
// client's host (host 0 of a client process) is torn down; without a pending connect 33 and 34 raise
// OnDisconnectedHandler and OnErrorHandler. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/networking/client.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/networking_config.h"
#include "match/networking/pending_connect.h"
#include "platform/legacy_net/network_client.h"

namespace engine {
class World;
}  // namespace engine

namespace legacy {

// The layer's topology for the transport's settings, with no send delay.
legacy_net::HostTopology ToLayerTopology(const networking::LegacyNetHostTopology& topology);

class LegacyNetClient final : public networking::IClient {
 public:
  static constexpr int32_t kConnectFailedCode = 520;

  class IConnector {
   public:
    virtual ~IConnector() = default;
    virtual void Connect(legacy_net::NetworkClient& client, const std::string& host, int32_t port) = 0;
  };

  // The layer's plain connect.
  class Connector final : public IConnector {
   public:
    void Connect(legacy_net::NetworkClient& client, const std::string& host, int32_t port) override {
      client.Connect(host, port);
    }
  };

  // A connect through the layer's network simulator: from then on the
  // link's traffic is held back by `latency` ms and `packetLoss` percent of
  // its unreliable packets are dropped.
  class Throttler final : public IConnector {
   public:
    Throttler(int32_t latency, float packetLoss) : latency_(latency), packet_loss_(packetLoss) {}
    int32_t latency() const { return latency_; }
    float packetLoss() const { return packet_loss_; }
    void Connect(legacy_net::NetworkClient& client, const std::string& host, int32_t port) override {
      client.ConnectWithSimulator(host, port, latency_, packet_loss_);
    }

   private:
    const int32_t latency_;
    const float packet_loss_;
  };

  // REQUIRES: `world` outlives the client; `connector` and `monitor` are not null.
  LegacyNetClient(engine::World& world, const networking::LegacyNetHostTopology& topology,
                  std::unique_ptr<IConnector> connector, std::shared_ptr<networking::ILatencyMonitor> monitor);

  bool Connected() const override { return client_.isConnected(); }
  // The layer's round trip in ms while connected; 0 otherwise.
  int32_t Ping() const override { return client_.isConnected() ? client_.GetRTT() : 0; }
  // The layer's lost packets of the link; -1 while there is no link.
  int32_t PacketsLost() const override;
  core::Event<>& OnDisconnectedHandler() override { return on_disconnected_; }
  core::Event<int32_t>& OnErrorHandler() override { return on_error_; }

  void Connect(const std::string& host, int32_t port, std::function<void()> success,
               std::function<void(int32_t)> failure) override;
  void Disconnect() override;
  void ForceDisconnect() override;
  void Dispose() override;

  void Send(int16_t type, const networking::IMessageBase& message) override { SendByChannel(type, message, 0); }
  void SendUnreliable(int16_t type, const networking::IMessageBase& message) override {
    SendByChannel(type, message, 1);
  }
  void SendByChannel(int16_t type, const networking::IMessageBase& message, int32_t channelId);

  using IClient::On;
  void On(int16_t type, networking::ReaderHandler callback) override;
  void RemoveHandler(int16_t type) override { client_.UnregisterHandler(type); }

  void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) override;
  void StopLatencyMonitor() override { monitor_->StopMonitoring(); }

  legacy_net::NetworkClient& Client() { return client_; }
  const IConnector& connector() const { return *connector_; }
  const std::shared_ptr<networking::ILatencyMonitor>& monitor() const { return monitor_; }
  const legacy_net::HostTopology& Topology() const { return topology_; }

 private:
  void UnregisterNotices();
  void OnConnected();
  void OnDisconnected();
  void OnError(const legacy_net::NetworkMessage& message);

  engine::World& world_;
  const legacy_net::HostTopology topology_;
  const std::unique_ptr<IConnector> connector_;
  const std::shared_ptr<networking::ILatencyMonitor> monitor_;
  legacy_net::NetworkClient client_;
  networking::LegacyNetNetworkWriterWrapper writer_;
  networking::PendingConnect pending_;
  core::Event<> on_disconnected_;
  core::Event<int32_t> on_error_;
};

}  // namespace legacy
