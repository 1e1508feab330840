/*
 * Keeps one consent library per world in a bridge slot, creating a NullConsentLibrary on the first
 * lookup when none has been installed before.
 */
#include "platform/native/consent_library.h"

#include <cassert>
#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

IConsentLibrary& ConsentLibraryOf(engine::World& world) {
  return *BridgeOf<IConsentLibrary>(world, [] { return std::make_shared<NullConsentLibrary>(); });
}

void InstallConsentLibrary(engine::World& world, std::shared_ptr<IConsentLibrary> library) {
  assert(library);
  InstallBridge(world, std::move(library));
}

}  // namespace native
