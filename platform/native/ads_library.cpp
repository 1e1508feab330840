/*
 * Gives each world its ads library, a desktop one by default, and lets tests play the library's
 * part by messaging the scene's receiver object.
 */
#include "platform/native/ads_library.h"

#include <cassert>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/native/bridge_slot.h"

namespace native {

bool DesktopAdsLibrary::Deliver(const std::string& message, const std::string& location) {
  engine::GameObject* receiver = world_.Find(kCallbackReceiverName);
  return receiver && receiver->SendMessage(message, location) > 0;
}

IAdsLibrary& AdsLibraryOf(engine::World& world) {
  // The desktop library needs the world because Deliver searches it for the receiver.
  return *BridgeOf<IAdsLibrary>(world, [&world] { return std::make_shared<DesktopAdsLibrary>(world); });
}

void InstallAdsLibrary(engine::World& world, std::shared_ptr<IAdsLibrary> library) {
  assert(library);
  InstallBridge(world, std::move(library));
}

}  // namespace native
