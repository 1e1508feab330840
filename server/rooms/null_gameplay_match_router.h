#pragma once

// NullGameplayMatchRouter sends nothing; Server is a do-nothing gameplay
// server of its own (one per router, so reads on every relayed message cost
// nothing and keep nothing).

#include "platform/engine/preferences.h"
#include "server/rooms/room_services.h"

namespace server::rooms {

class NullGameplayMatchRouter final : public IGameplayMatchRouter {
 public:
  // REQUIRES: `preferences` outlives the router.
  explicit NullGameplayMatchRouter(const engine::Preferences& preferences) : server_(preferences) {}
  void SendMessage(int16_t, const networking::IMessageBase&, std::span<const int32_t>) override {}
  void SendMessageUnreliable(int16_t, const networking::IMessageBase&, std::span<const int32_t>) override {}
  networking::IGameplayServer& Server() override { return server_; }

 private:
  networking::NullGameplayServer server_;
};

}  // namespace server::rooms
