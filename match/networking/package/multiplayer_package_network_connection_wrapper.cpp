/*
 * Forwards sends and disconnects to a weakly held package connection, locking it afresh in each
 * call so that a wrapper may outlive its link.
 */
#include "match/networking/package/multiplayer_package_network_connection_wrapper.h"

#include "match/networking/packet_framing.h"
#include "platform/package/package.h"

namespace package {

MultiplayerPackageNetworkConnectionWrapper::MultiplayerPackageNetworkConnectionWrapper(
    const std::shared_ptr<mpkg::PackageConnection>& connection)
    : connection_(connection) {
  // A null connection is accepted and gives a wrapper that acts like one whose link has ended.
  if (connection) connection->SetAuthenticated(true);
}

int32_t MultiplayerPackageNetworkConnectionWrapper::connectionId() const {
  const std::shared_ptr<mpkg::PackageConnection> connection = connection_.lock();
  return connection ? connection->Id() : 0;
}

void MultiplayerPackageNetworkConnectionWrapper::Disconnect() {
  if (const std::shared_ptr<mpkg::PackageConnection> connection = connection_.lock()) connection->Disconnect();
}

bool MultiplayerPackageNetworkConnectionWrapper::SendOn(uint8_t channel, int16_t msgType,
                                                        const networking::IMessageBase& msg) {
  // The locked pointer keeps the connection alive until the send returns.
  const std::shared_ptr<mpkg::PackageConnection> connection = connection_.lock();
  if (!connection) return false;
  // A body that cannot be encoded gives the same false as an ended link.
  if (!networking::FrameMultiplayerPackageBody(writer_, msg)) return false;
  return connection->Send(msgType, writer_.Writer().Bytes(), channel);
}

}  // namespace package
