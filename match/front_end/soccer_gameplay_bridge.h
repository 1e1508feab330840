#pragma once

// SoccerGameplayBridge creates the match object of the three kinds of match
// from the gameplay bundle's templates, after restoring the production
// tuning and loading the pitch bounds and camera that the kind plays on.
// Each operation returns the match host of the new object at once; the
// objects scene loads later and `callback` (may be empty) runs when the
// object has been moved into it. A template missing from the bundle or a
// match object without a host is a programming error (std::logic_error,
// naming the template). Frame-loop only.

#include <functional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "core/config/runtime_configuration.h"
#include "match/simulation/kestrum_adapter.h"

namespace engine {
class World;
}

namespace front_end {

class SoccerGameplayBridge {
 public:
  static constexpr const char* kLegacyGameplayEntities = "LegacyGameplayEntities";
  static constexpr const char* kLegacyGameplayEntitiesReducedSize = "ReducedLegacyGameplayEntities";

  using Callback = std::function<void()>;

  // The full-size pitch and the default camera.
  static simulation::KestrumAdapter* Create(engine::World& world, const core::IRuntimeConfiguration& configuration,
                                            assets::IAssetBundleLibrary& library, Callback callback);
  // The reduced pitch and its camera when the remote configuration's
  // Gameplay.Onboarding.ReducedArenaSize is on, else the full-size one.
  static simulation::KestrumAdapter* CreateOnboardingMatch(engine::World& world,
                                                           const core::IRuntimeConfiguration& configuration,
                                                           assets::IAssetBundleLibrary& library, Callback callback);
  static simulation::KestrumAdapter* CreateCoachMatch(engine::World& world,
                                                      const core::IRuntimeConfiguration& configuration,
                                                      assets::IAssetBundleLibrary& library, Callback callback);
  // The shared worker; it reads no configuration.
  static simulation::KestrumAdapter* CreateMatch(engine::World& world, const core::IRuntimeConfiguration& configuration,
                                                 assets::IAssetBundleLibrary& library, const std::string& templateName,
                                                 Callback callback);
};

}  // namespace front_end
