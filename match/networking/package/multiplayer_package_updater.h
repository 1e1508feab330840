#pragma once

// MultiplayerPackageUpdater drives the world's multiplayer package: after
// every frame, its server's update and then its client's. It lives on the
// package's shared scene object, which EnsurePackageObject makes once per
// world and keeps across scene changes, together with the package's
// reliable-UDP transport, made the package's active transport.

#include "platform/engine/component.h"

namespace engine {
class World;
}  // namespace engine

namespace mpkg {
class ReliableUdpTransport;
}  // namespace mpkg

namespace package {

class MultiplayerPackageUpdater final : public engine::Component {
 public:
  void LateUpdate() override;
};

// The world's reliable-UDP transport, made with its scene object on first
// use (`transportFirst`: the transport component before the updater, as the
// client does; the server adds the updater first). Throws std::logic_error
// when the world's active transport is of another kind.
mpkg::ReliableUdpTransport& EnsurePackageObject(engine::World& world, bool transportFirst);

}  // namespace package
