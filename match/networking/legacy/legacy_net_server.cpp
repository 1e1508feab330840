/*
 * Joins the layer's server, which runs the links, to the transport server, which keeps the
 * handlers set by the game. Message handlers are registered with both bases. Notices arrive
 * through the overridden methods, which wrap the connection and pass it to the matching callback
 * if one is set.
 */
#include "match/networking/legacy/legacy_net_server.h"

#include <string_view>

#include "match/networking/handler_guard.h"
#include "match/networking/legacy/legacy_net_client.h"
#include "match/networking/legacy/legacy_net_network_connection_wrapper.h"
#include "match/networking/network_message.h"

namespace legacy {
namespace {

constexpr std::string_view kTransportName = "LegacyNetServer";

}  // namespace

// Uses the same conversion as the client, so both ends get the same channel order and no send
// delay.
bool LegacyNetServer::Configure(const networking::NetworkingConfig& config) {
  return SimpleServer::Configure(ToLayerTopology(config.GetLegacyNetConfig()));
}

void LegacyNetServer::RegisterHandler(int16_t msgType, networking::GameNetworkMessageDelegate handler) {
  // This call takes a copy and must come first, since the next one moves the handler into its
  // lambda.
  TransportServer::RegisterHandler(msgType, handler);
  SimpleServer::RegisterHandler(msgType, [msgType, handler = std::move(handler)](legacy_net::NetworkMessage& message) {
    networking::LegacyNetNetworkMessageWrapper wrapped(
        msgType, message.body, std::make_shared<LegacyNetNetworkConnectionWrapper>(message.conn));
    networking::RunHandler(kTransportName, msgType, message.conn->connectionId(), [&] { handler(wrapped); });
  });
}

void LegacyNetServer::UnregisterHandler(int16_t msgType) {
  // Removed from both bases, matching RegisterHandler; otherwise the handler table and the layer's
  // dispatch would disagree.
  TransportServer::UnregisterHandler(msgType);
  SimpleServer::UnregisterHandler(msgType);
}

void LegacyNetServer::OnConnected(const ConnectionPtr& conn) {
  if (!on_connected_) return;
  // The wrapper lives only for this call. A callback that wants to keep the connection has to look
  // it up in the pool by its id instead of storing the reference.
  LegacyNetNetworkConnectionWrapper connection(conn);
  on_connected_(connection);
}

void LegacyNetServer::OnDisconnected(const ConnectionPtr& conn) {
  if (!on_disconnected_) return;
  LegacyNetNetworkConnectionWrapper connection(conn);
  on_disconnected_(connection);
}

// A refused connect comes with no connection object, so the callback gets the bare id.
void LegacyNetServer::OnConnectError(int32_t connectionId, uint8_t error) {
  if (on_connect_error_) on_connect_error_(connectionId, error);
}

void LegacyNetServer::OnDisconnectError(const ConnectionPtr& conn, uint8_t error) {
  if (!on_disconnect_error_) return;
  LegacyNetNetworkConnectionWrapper connection(conn);
  on_disconnect_error_(connection, error);
}

void LegacyNetServer::OnDataError(const ConnectionPtr& conn, uint8_t error) {
  if (!on_data_error_) return;
  LegacyNetNetworkConnectionWrapper connection(conn);
  on_data_error_(connection, error);
}

}  // namespace legacy
