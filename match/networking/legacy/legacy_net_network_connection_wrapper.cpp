/*
 * Each operation locks the weak reference first, which keeps the connection alive for the length
 * of that call and turns a call on a vanished connection into a no-op.
 */
#include "match/networking/legacy/legacy_net_network_connection_wrapper.h"

#include "match/networking/packet_framing.h"
#include "platform/legacy_net/network_transport.h"

namespace legacy {

int32_t LegacyNetNetworkConnectionWrapper::connectionId() const {
  const std::shared_ptr<legacy_net::NetworkConnection> connection = connection_.lock();
  return connection ? connection->connectionId() : 0;
}

void LegacyNetNetworkConnectionWrapper::Disconnect() {
  if (const std::shared_ptr<legacy_net::NetworkConnection> connection = connection_.lock()) connection->Disconnect();
}

void LegacyNetNetworkConnectionWrapper::Dispose() {
  if (const std::shared_ptr<legacy_net::NetworkConnection> connection = connection_.lock()) connection->Dispose();
}

bool LegacyNetNetworkConnectionWrapper::SendOn(int32_t channel, int16_t msgType, const networking::IMessageBase& msg) {
  const std::shared_ptr<legacy_net::NetworkConnection> connection = connection_.lock();
  // The lock alone is not enough: another owner can keep the connection object alive after its
  // link has closed. False therefore means gone, not connected, not framed, or refused by
  // SendBytes.
  if (!connection || !connection->isConnected()) return false;
  if (!networking::FrameLegacyNetMessage(writer_, msgType, msg)) return false;
  return connection->SendBytes(writer_.Writer().Bytes(), channel);
}

}  // namespace legacy
