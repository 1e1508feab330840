#include "match/networking/local_client.h"

#include <cassert>
#include <optional>
#include <utility>

#include "core/coroutine_wrapper.h"

namespace networking {

void LocalClient::Connect(const std::string&, int32_t, std::function<void()> success, std::function<void(int32_t)>) {
  connection_ = loopback_.Connect();
  connected_ = true;
  host_.DispatchAsync(
      [life = std::weak_ptr<const int>(life_), success = std::move(success)] {
        if (!life.expired() && success) success();
      },
      0.0f);
}

void LocalClient::Disconnect() {
  assert(connection_ != nullptr);
  loopback_.Disconnect(*connection_);
  connected_ = false;
}

void LocalClient::Send(int16_t type, const IMessageBase& message) {
  assert(connection_ != nullptr);
  std::optional<std::vector<uint8_t>> body = EncodeLocalBody(message);
  if (!body) return;
  host_.DispatchAsync(
      [life = loopback_.LifeToken(), loopback = &loopback_, from = connection_, type, body = std::move(*body)] {
        if (!life.expired()) loopback->DeliverToServer(from, type, body);
      },
      0.0f);
}

void LocalClient::On(int16_t type, ReaderHandler callback) {
  assert(connection_ != nullptr);
  loopback_.On(*connection_, type, [callback = std::move(callback)](INetworkMessage& m) { callback(m.reader()); });
}

void LocalClient::RemoveHandler(int16_t type) {
  assert(connection_ != nullptr);
  loopback_.RemoveHandler(*connection_, type);
}

}  // namespace networking
