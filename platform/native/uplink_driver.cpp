/*
 * Drives a fixed list of clients from one persistent object, in list order, for both frame work
 * and sealing.
 */
#include "platform/native/uplink_driver.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace native {

engine::GameObject* UplinkDriver::Install(engine::World& world, const std::string& name,
                                          std::shared_ptr<net::IHttpClient> http, bool poll,
                                          std::vector<Client> clients) {
  engine::GameObject* object = world.CreateGameObject(name);
  world.DontDestroyOnLoad(object);
  UplinkDriver* driver = object->AddComponent<UplinkDriver>();
  // The fields are filled after AddComponent has created the driver; Update relies on `http_` when
  // polling is on.
  driver->http_ = std::move(http);
  driver->poll_ = poll;
  driver->clients_ = std::move(clients);
  return object;
}

void UplinkDriver::Update() {
  if (poll_) http_->Poll();
  for (const Client& client : clients_) client.update();
}

void UplinkDriver::OnApplicationPause(bool paused) {
  // Resuming does nothing; pausing and quitting share Seal.
  if (paused) Seal();
}

void UplinkDriver::Seal() {
  for (const Client& client : clients_) client.seal();
}

}  // namespace native
