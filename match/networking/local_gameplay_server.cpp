/*
 * Fans one message out to a list of connection ids, with one deferred closure per id and a single
 * encoded body shared by them. The connection's own Send then adds the second frame of delay.
 */
#include "match/networking/local_gameplay_server.h"

#include <memory>
#include <optional>

#include "core/coroutine_wrapper.h"

namespace networking {

void LocalGameplayServer::DisconnectAllClients() {
  for (const std::shared_ptr<INetworkConnection>& connection : pool_.Connections()) connection->Disconnect();
}

void LocalGameplayServer::Send(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) {
  SendLater(msgType, message, connectionIds, true);
}

void LocalGameplayServer::SendUnreliable(int16_t msgType, const IMessageBase& message,
                                         std::span<const int32_t> connectionIds) {
  SendLater(msgType, message, connectionIds, false);
}

void LocalGameplayServer::SendLater(int16_t msgType, const IMessageBase& message,
                                    std::span<const int32_t> connectionIds, bool reliable) {
  if (connectionIds.empty()) return;
  std::optional<std::vector<uint8_t>> bytes = EncodeLocalBody(message);
  if (!bytes) return;
  const auto body = std::make_shared<const EncodedBody>(std::move(*bytes));
  for (const int32_t id : connectionIds) {
    // The id is resolved here, not in the closure, so a connection destroyed before the next frame
    // still gets this message through the held pointer.
    host_.DispatchAsync(
        [life = loopback_.LifeToken(), connection = pool_.FindConnection(id), msgType, body, reliable] {
          // Must come before the connection is used: a local connection's Send reaches into the
          // loop-back by reference.
          if (life.expired()) return;
          if (reliable) {
            connection->Send(msgType, *body);
          } else {
            connection->SendUnreliable(msgType, *body);
          }
        },
        0.0f);
  }
}

}  // namespace networking
