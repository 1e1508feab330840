#pragma once

// MultiplayerPackageClient is a game client's end of one match connection
// over the multiplayer package (platform/package): every message travels
// as one envelope {msgType, body}, reliable on channel 0 and unreliable on
// channel 1. The package's notices reach the client only from the
// package's update, which MultiplayerPackageUpdater runs after every frame.
// A connect ends in `success` on the connect notice, in failure(520) on a
// disconnect notice and in failure(error byte) on an error notice; without
// a pending connect those notices raise OnDisconnectedHandler and
// OnErrorHandler. Envelopes are taken only once the connect notice marked
// the link authenticated; an id without handler is logged to the engine's
// console. The package has one client per world, so at most one of these
// is in use at a time. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/networking/client.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/message_handlers.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/pending_connect.h"

namespace engine {
class World;
}  // namespace engine

namespace mpkg {
class PackageClient;
struct Notice;
}  // namespace mpkg

namespace package {

class MultiplayerPackageClient final : public networking::IClient {
 public:
  static constexpr int32_t kConnectFailedCode = 520;

  class IConnector {
   public:
    virtual ~IConnector() = default;
    virtual void Connect(const std::string& host, int32_t port) = 0;
  };

  // Installs the package's transport when the world has none, sets its port
  // and connects the package client. Throws std::logic_error when the
  // world's active transport is of another kind.
  class Connector : public IConnector {
   public:
    explicit Connector(engine::World& world) : world_(world) {}
    void Connect(const std::string& host, int32_t port) override;

   private:
    engine::World& world_;
  };

  // Connects like Connector. The latency and packet loss are kept for the
  // record: the package's transport has no simulator to apply them.
  class Throttler final : public Connector {
   public:
    Throttler(engine::World& world, int32_t latency, float packetLoss)
        : Connector(world), latency_(latency), packet_loss_(packetLoss) {}
    int32_t latency() const { return latency_; }
    float packetLoss() const { return packet_loss_; }

   private:
    const int32_t latency_;
    const float packet_loss_;
  };

  // REQUIRES: `world` outlives the client; `connector` and `monitor` are not null.
  MultiplayerPackageClient(engine::World& world, std::unique_ptr<IConnector> connector,
                           std::shared_ptr<networking::ILatencyMonitor> monitor);
  ~MultiplayerPackageClient() override;
  MultiplayerPackageClient(const MultiplayerPackageClient&) = delete;
  MultiplayerPackageClient& operator=(const MultiplayerPackageClient&) = delete;

  bool Connected() const override;
  // The package's round trip in ms, cut toward zero.
  int32_t Ping() const override;
  // The transport's lost segments since the last connect.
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
  // Nothing without a connected package client, or when the body cannot be encoded.
  void SendByChannel(int16_t type, const networking::IMessageBase& message, uint8_t channelId);

  using IClient::On;
  void On(int16_t type, networking::ReaderHandler callback) override { handlers_.Register(type, std::move(callback)); }
  void RemoveHandler(int16_t type) override { handlers_.Unregister(type); }

  void StartLatencyMonitor(int32_t period, std::function<void(std::vector<int16_t>)> onComplete) override;
  void StopLatencyMonitor() override { monitor_->StopMonitoring(); }

  const IConnector& connector() const { return *connector_; }
  const std::shared_ptr<networking::ILatencyMonitor>& monitor() const { return monitor_; }

 private:
  mpkg::PackageClient& Package() const;
  void RegisterNotices();
  void UnregisterNotices();
  void OnConnect(const mpkg::Notice& notice);
  void OnDisconnect();
  void OnError(int32_t code);
  void OnEnvelope(const mpkg::Notice& notice);

  engine::World& world_;
  const std::unique_ptr<IConnector> connector_;
  const std::shared_ptr<networking::ILatencyMonitor> monitor_;
  networking::ClientHandlerTable handlers_;
  networking::MultiplayerPackageNetworkWriterWrapper writer_;
  networking::PendingConnect pending_;
  core::Event<> on_disconnected_;
  core::Event<int32_t> on_error_;
};

}  // namespace package
