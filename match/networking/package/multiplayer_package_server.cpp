/*
 * Puts the match server on top of the world's package server. Listen prepares the transport,
 * registers four notice handlers and starts the server; from then on notices are turned into calls
 * to the handler properties or, for envelopes, to the handler registered for the message id.
 * Handlers receive connections as fresh wrappers around the notice's connection, and building such
 * a wrapper is what authenticates the link.
 */
#include "match/networking/package/multiplayer_package_server.h"

#include <string>
#include <string_view>

#include "match/networking/handler_guard.h"
#include "match/networking/network_message.h"
#include "match/networking/package/multiplayer_package_network_connection_wrapper.h"
#include "match/networking/package/multiplayer_package_updater.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/package/package.h"

namespace package {
namespace {

constexpr std::string_view kTransportName = "MultiplayerPackageServer";

}  // namespace

// The notice handlers capture this object while the package belongs to the world, so they must go
// before the server does. The package server is not shut down here; that is Stop's part.
MultiplayerPackageServer::~MultiplayerPackageServer() {
  mpkg::PackageServer& server = mpkg::Package::Of(world_).Server();
  for (mpkg::NoticeKind kind : {mpkg::NoticeKind::kConnect, mpkg::NoticeKind::kDisconnect, mpkg::NoticeKind::kError,
                                mpkg::NoticeKind::kEnvelope}) {
    server.UnregisterHandler(kind);
  }
}

bool MultiplayerPackageServer::Listen(int32_t port) {
  mpkg::ReliableUdpTransport& transport = EnsurePackageObject(world_, false);
  // An out-of-range port such as 70000 becomes 0, so the system chooses one and ListeningPort
  // tells which.
  transport.SetPort(port >= 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0);
  mpkg::PackageServer& server = mpkg::Package::Of(world_).Server();
  // Handlers are registered before Start so that the first connect finds them.
  server.RegisterHandler(
      mpkg::NoticeKind::kConnect,
      [this](const mpkg::Notice& notice) {
        // Tested at each notice, so a handler set after Listen still counts. Without one no
        // wrapper is made here and the link stays unauthenticated.
        if (!on_connected_) return;
        // The wrapper lives for this call alone; a handler that needs the link later keeps its id
        // and asks the pool.
        MultiplayerPackageNetworkConnectionWrapper connection(notice.connection);
        on_connected_(connection);
      },
      false);
  server.RegisterHandler(
      mpkg::NoticeKind::kDisconnect,
      [this](const mpkg::Notice& notice) {
        if (!on_disconnected_) return;
        MultiplayerPackageNetworkConnectionWrapper connection(notice.connection);
        on_disconnected_(connection);
      },
      false);
  server.RegisterHandler(
      mpkg::NoticeKind::kError,
      [this](const mpkg::Notice& notice) {
        if (!on_data_error_) return;
        MultiplayerPackageNetworkConnectionWrapper connection(notice.connection);
        on_data_error_(connection, static_cast<uint8_t>(notice.error));
      },
      false);
  server.RegisterHandler(
      mpkg::NoticeKind::kEnvelope, [this](const mpkg::Notice& notice) { OnEnvelope(notice); }, true);
  return server.Start(networking::NetworkingConfig::MaxConnections) && server.Active();
}

void MultiplayerPackageServer::Stop() { mpkg::Package::Of(world_).Server().Shutdown(); }

void MultiplayerPackageServer::DisconnectAllConnections() { mpkg::Package::Of(world_).Server().DisconnectAll(); }

uint16_t MultiplayerPackageServer::ListeningPort() const { return mpkg::Package::Of(world_).Server().ListeningPort(); }

void MultiplayerPackageServer::OnEnvelope(const mpkg::Notice& notice) {
  if (!handlers_.Contains(notice.msgType)) {
    world_.GetConsole().LogError(std::string(kTransportName) + " cant handle msgType " +
                                 std::to_string(notice.msgType));
    return;
  }
  // The body is copied out of the notice, so the envelope owns its bytes while the handler runs.
  networking::MultiplayerPackageMessage envelope{notice.msgType, {notice.msgData.begin(), notice.msgData.end()}};
  networking::MultiplayerPackageNetworkMessageWrapper message(
      envelope, std::make_shared<MultiplayerPackageNetworkConnectionWrapper>(notice.connection));
  const networking::GameNetworkMessageDelegate handler = *handlers_.Find(notice.msgType);  // it may replace itself
  networking::RunHandler(kTransportName, notice.msgType, notice.connection->Id(), [&] { handler(message); });
}

}  // namespace package
