/*
 * Plays the client's part for a bot seat: the message id picks the reaction, and the reaction is
 * queued on the coroutine host instead of running inside Send. The caller therefore never
 * re-enters its own handlers.
 */
#include "server/rooms/bot_network_connection.h"

#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/network_message.h"

namespace server::rooms {

bool BotNetworkConnection::Send(int16_t msgType, const networking::IMessageBase& message) {
  // The actions capture these locals and not `this`, so the connection may be destroyed before
  // they run; each action builds a new one with the same id.
  networking::IServer& server = server_;
  core::CoroutineWrapper& host = coroutine_wrapper_;
  const int32_t id = connection_id_;
  if (msgType == networking::GameplayMsg::EndMatch || msgType == networking::GameplayMsg::CancelMatch) {
    host.DispatchAsync(
        [&server, &host, id] {
          BotNetworkConnection self(id, server, host);
          if (server.OnDisconnectedHandler()) server.OnDisconnectedHandler()(self);
        },
        0.0f);
  } else if (msgType == networking::GameplayMsg::PrepareMatch) {
    const auto* prepare = dynamic_cast<const networking::PrepareMatchMessage*>(&message);
    // Only a PrepareMatch body announces a delay; anything else under that id is ignored.
    if (prepare == nullptr) return true;
    host.DispatchAsync(
        [&server, &host, id] {
          // Looked up when the delay ends, so a handler registered after PrepareMatch still gets
          // the answer, and without one nothing happens.
          const auto handler = server.handlers().FindShared(networking::GameplayMsg::ReadyForMatch);
          if (handler == nullptr) return;
          auto inner = std::make_shared<networking::UdpLibraryNetworkMessageWrapper>(
              networking::GameplayMsg::ReadyForMatch, std::span<const uint8_t>{},
              std::make_shared<BotNetworkConnection>(id, server, host));
          networking::GenericNetworkMessage received(inner, std::make_shared<BotNetworkConnection>(id, server, host));
          (*handler)(received);
        },
        static_cast<float>(prepare->StartDelay));
  }
  return true;
}

}  // namespace server::rooms
