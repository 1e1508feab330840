/*
 * Builds the package's shared scene object on demand and pumps the package's server and client
 * from the frame loop. An active transport marks the work as done, so a later call reuses what the
 * first one built.
 */
#include "match/networking/package/multiplayer_package_updater.h"

#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/package/package.h"

namespace package {

void MultiplayerPackageUpdater::LateUpdate() {
  mpkg::Package& package = mpkg::Package::Of(GetWorld());
  package.Server().Update();
  package.Client().Update();
}

mpkg::ReliableUdpTransport& EnsurePackageObject(engine::World& world, bool transportFirst) {
  mpkg::Package& package = mpkg::Package::Of(world);
  // The order flag matters only to the call that builds the object.
  if (package.ActiveTransport() == nullptr) {
    engine::GameObject* object = world.CreateGameObject("MultiplayerPackage");
    world.DontDestroyOnLoad(object);
    mpkg::ReliableUdpTransport* transport = nullptr;
    if (transportFirst) {
      transport = object->AddComponent<mpkg::ReliableUdpTransport>();
      object->AddComponent<MultiplayerPackageUpdater>();
    } else {
      object->AddComponent<MultiplayerPackageUpdater>();
      transport = object->AddComponent<mpkg::ReliableUdpTransport>();
    }
    package.SetActiveTransport(transport);
  }
  // Asked of the package again, since a transport set elsewhere skips the block above and may be
  // of another kind.
  mpkg::ReliableUdpTransport* transport = package.ReliableUdp();
  if (transport == nullptr) throw std::logic_error("the package's active transport is not the reliable-UDP transport");
  return *transport;
}

}  // namespace package
