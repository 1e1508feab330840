/*
 * Mirrors the client's own handler map into the loop-back table of its current connection, and
 * turns each send into a closure that owns the encoded bytes until the next frame.
 */
#include "match/networking/local_client.h"

#include <optional>
#include <utility>

#include "core/coroutine_wrapper.h"

namespace networking {

void LocalClient::Connect(const std::string&, int32_t, std::function<void()> success, std::function<void(int32_t)>) {
  connection_ = loopback_.Connect();
  connected_ = true;
  // Needs the table that loopback_.Connect has just made: the loop-back ignores a handler for an
  // id without one.
  for (const auto& [type, callback] : handlers_) Install(type, callback);
  host_.DispatchAsync(
      [life = std::weak_ptr<const int>(life_), success = std::move(success)] {
        if (!life.expired() && success) success();
      },
      0.0f);
}

void LocalClient::Disconnect() {
  if (connection_ == nullptr) return;
  // connection_ stays set, so a repeated call erases an id that is already gone, which does
  // nothing.
  loopback_.Disconnect(*connection_);
  connected_ = false;
}

void LocalClient::Send(int16_t type, const IMessageBase& message) {
  if (connection_ == nullptr) return;
  std::optional<std::vector<uint8_t>> body = EncodeLocalBody(message);
  if (!body) return;
  // The closure holds no pointer to this client, so a message already sent still arrives if the
  // client is destroyed first.
  host_.DispatchAsync(
      [life = loopback_.LifeToken(), loopback = &loopback_, from = connection_, type, body = std::move(*body)] {
        if (!life.expired()) loopback->DeliverToServer(from, type, body);
      },
      0.0f);
}

void LocalClient::On(int16_t type, ReaderHandler callback) {
  handlers_[type] = callback;
  if (connection_ != nullptr) Install(type, std::move(callback));
}

void LocalClient::RemoveHandler(int16_t type) {
  handlers_.erase(type);
  if (connection_ != nullptr) loopback_.RemoveHandler(*connection_, type);
}

void LocalClient::Install(int16_t type, ReaderHandler callback) {
  loopback_.On(*connection_, type, [callback = std::move(callback)](INetworkMessage& m) { callback(m.reader()); });
}

}  // namespace networking
