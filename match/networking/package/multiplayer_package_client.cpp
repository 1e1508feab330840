/*
 * Drives the world's shared package client for one match link. Connect stores its callbacks,
 * registers the four notice handlers and hands over to the connector; the outcome arrives later as
 * a notice, which settles the pending connect or, with none pending, raises an event. Envelope
 * notices go to the handler table by message id, while sends are framed in writer_ and passed
 * straight to the package connection. The notice handlers capture this object, so every path that
 * ends its use has to remove them.
 */
#include "match/networking/package/multiplayer_package_client.h"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include "match/networking/handler_guard.h"
#include "match/networking/package/multiplayer_package_updater.h"
#include "match/networking/packet_framing.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/package/package.h"

namespace package {
namespace {

constexpr std::string_view kTransportName = "MultiplayerPackageClient";

}  // namespace

void MultiplayerPackageClient::Connector::Connect(const std::string& host, int32_t port) {
  mpkg::ReliableUdpTransport& transport = EnsurePackageObject(world_, true);
  // A port outside 0..65535 becomes 0 rather than wrapping in the cast, which would turn 65537
  // into 1.
  transport.SetPort(port >= 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0);
  transport.ResetLostSegments();
  mpkg::Package::Of(world_).Client().Connect(host);
}

MultiplayerPackageClient::MultiplayerPackageClient(engine::World& world, std::unique_ptr<IConnector> connector,
                                                   std::shared_ptr<networking::ILatencyMonitor> monitor)
    : world_(world), connector_(std::move(connector)), monitor_(std::move(monitor)) {
  // The members are tested because the moves have left both parameters null.
  assert(connector_ != nullptr && monitor_ != nullptr);
}

// Leaves the package client as it is; ending the link takes Disconnect or Dispose.
MultiplayerPackageClient::~MultiplayerPackageClient() { UnregisterNotices(); }

mpkg::PackageClient& MultiplayerPackageClient::Package() const { return mpkg::Package::Of(world_).Client(); }

bool MultiplayerPackageClient::Connected() const { return Package().IsConnected(); }

int32_t MultiplayerPackageClient::Ping() const { return static_cast<int32_t>(Package().RoundTripSeconds() * 1000.0); }

int32_t MultiplayerPackageClient::PacketsLost() const {
  // Without a reliable transport the count reads 0, so it can be asked for before the first
  // connect.
  const mpkg::ReliableUdpTransport* transport = mpkg::Package::Of(world_).ReliableUdp();
  return transport == nullptr ? 0 : static_cast<int32_t>(transport->LostSegments());
}

void MultiplayerPackageClient::Connect(const std::string& host, int32_t port, std::function<void()> success,
                                       std::function<void(int32_t)> failure) {
  // Callbacks and notice handlers must be in place before the connector starts, or an early notice
  // would find nobody to take it.
  pending_.Set(std::move(success), std::move(failure));
  RegisterNotices();
  connector_->Connect(host, port);
}

void MultiplayerPackageClient::RegisterNotices() {
  mpkg::PackageClient& client = Package();
  client.RegisterHandler(
      mpkg::NoticeKind::kConnect, [this](const mpkg::Notice& notice) { OnConnect(notice); }, false);
  client.RegisterHandler(
      mpkg::NoticeKind::kDisconnect, [this](const mpkg::Notice&) { OnDisconnect(); }, false);
  client.RegisterHandler(
      mpkg::NoticeKind::kError, [this](const mpkg::Notice& notice) { OnError(static_cast<int32_t>(notice.error)); },
      false);
  // The last argument is true for envelopes alone, the one kind held back until the connection is
  // authenticated.
  client.RegisterHandler(
      mpkg::NoticeKind::kEnvelope, [this](const mpkg::Notice& notice) { OnEnvelope(notice); }, true);
}

void MultiplayerPackageClient::UnregisterNotices() {
  mpkg::PackageClient& client = Package();
  for (mpkg::NoticeKind kind : {mpkg::NoticeKind::kConnect, mpkg::NoticeKind::kDisconnect, mpkg::NoticeKind::kError,
                                mpkg::NoticeKind::kEnvelope}) {
    client.UnregisterHandler(kind);
  }
}

void MultiplayerPackageClient::Disconnect() {
  // With the handlers gone first, the notice this disconnect causes reaches neither the pending
  // callbacks nor OnDisconnectedHandler.
  UnregisterNotices();
  Package().Disconnect();
  monitor_->StopMonitoring();
}

// Keeps the notice handlers, unlike Disconnect, so the disconnect notice still ends a pending
// connect with 520 or raises OnDisconnectedHandler.
void MultiplayerPackageClient::ForceDisconnect() {
  Package().Disconnect();
  monitor_->StopMonitoring();
}

void MultiplayerPackageClient::Dispose() {
  monitor_->Dispose();
  UnregisterNotices();
  Package().Shutdown();
}

void MultiplayerPackageClient::SendByChannel(int16_t type, const networking::IMessageBase& message, uint8_t channelId) {
  const std::shared_ptr<mpkg::PackageConnection>& connection = Package().Connection();
  // A message sent between Connect and the connect notice is dropped, not queued.
  if (!connection || !Package().IsConnected()) return;
  if (!networking::FrameMultiplayerPackageBody(writer_, message)) return;
  connection->Send(type, writer_.Writer().Bytes(), channelId);
}

void MultiplayerPackageClient::StartLatencyMonitor(int32_t period,
                                                   std::function<void(std::vector<int16_t>)> onComplete) {
  monitor_->StartMonitoring(
      static_cast<float>(period), [this] { return static_cast<int16_t>(Ping()); }, std::move(onComplete));
}

void MultiplayerPackageClient::OnConnect(const mpkg::Notice& notice) {
  pending_.Succeed();
  // From here on the server's envelopes are accepted.
  notice.connection->SetAuthenticated(true);
  monitor_->ResumeMonitoring();
}

void MultiplayerPackageClient::OnDisconnect() {
  // Removal comes before the callbacks: one that calls Connect again would otherwise lose its
  // fresh registrations.
  UnregisterNotices();
  if (!pending_.Fail(kConnectFailedCode)) on_disconnected_.Raise();
}

void MultiplayerPackageClient::OnError(int32_t code) {
  // The handlers stay registered after an error, so a later disconnect notice is still seen.
  if (!pending_.Fail(code)) on_error_.Raise(code);
}

void MultiplayerPackageClient::OnEnvelope(const mpkg::Notice& notice) {
  if (!handlers_.Contains(notice.msgType)) {
    world_.GetConsole().LogError(std::string(kTransportName) + " cant handle msgType " +
                                 std::to_string(notice.msgType));
    return;
  }
  networking::MultiplayerPackageNetworkReaderWrapper reader(notice.msgData);
  const networking::ReaderHandler handler = *handlers_.Find(notice.msgType);  // it may replace itself
  networking::RunHandler(kTransportName, notice.msgType, notice.connection->Id(), [&] { handler(reader); });
}

}  // namespace package
