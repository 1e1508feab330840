#pragma once

// UplinkDriver is the component that drives a world's uplink clients (the
// HTTP telemetry and service SDKs): every frame it polls their HTTP client
// when it owns the polling and runs each client's frame work, and it seals
// their open batches when the app pauses or quits. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/net/http_client.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace native {

class UplinkDriver final : public engine::Component {
 public:
  struct Client {
    std::function<void()> update;
    std::function<void()> seal;
  };

  // A new object named `name`, kept across scene loads, driving `clients` in order.
  // REQUIRES: `http` is not null.
  static engine::GameObject* Install(engine::World& world, const std::string& name,
                                     std::shared_ptr<net::IHttpClient> http, bool poll, std::vector<Client> clients);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Seal(); }

 private:
  void Seal();

  // Fixed after Install.
  std::shared_ptr<net::IHttpClient> http_;
  bool poll_ = false;
  std::vector<Client> clients_;
};

}  // namespace native
