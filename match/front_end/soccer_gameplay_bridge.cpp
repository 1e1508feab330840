/*
 * Prepares the world's tuning for a kind of match and then builds the match object from a bundle
 * template. Create and CreateOnboardingMatch set bounds and camera first and then hand the
 * template name to CreateMatch, while CreateCoachMatch goes through Create. CreateMatch returns
 * the adapter at once and leaves a handler behind that finishes the set-up when the adapter
 * reports its scene.
 */
#include "match/front_end/soccer_gameplay_bridge.h"

#include <stdexcept>

#include "match/front_end/presentation/transform_extensions.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"

namespace front_end {

simulation::KestrumAdapter* SoccerGameplayBridge::Create(engine::World& world,
                                                         const core::IRuntimeConfiguration& configuration,
                                                         assets::IAssetBundleLibrary& library, Callback callback) {
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  // The tuning is changed before the template is looked up, so a std::logic_error from CreateMatch
  // leaves these settings, bounds and camera loaded.
  cheats.EnforceProductionSettings();
  cheats.LoadArenaSize40Bounds();
  cheats.LoadDefaultCamera();
  return CreateMatch(world, configuration, library, kLegacyGameplayEntities, std::move(callback));
}

simulation::KestrumAdapter* SoccerGameplayBridge::CreateOnboardingMatch(
    engine::World& world, const core::IRuntimeConfiguration& configuration, assets::IAssetBundleLibrary& library,
    Callback callback) {
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  cheats.EnforceProductionSettings();
  // Read once, so that bounds, camera and template name follow the same value. A reduced template
  // with full-size bounds would not fit together.
  const bool reduced = configuration.RemoteConfig()->Gameplay().Onboarding().ReducedArenaSize();
  if (reduced) {
    cheats.LoadArenaSize25Bounds();
    cheats.LoadCameraForReducedArena();
  }
  return CreateMatch(world, configuration, library,
                     reduced ? kLegacyGameplayEntitiesReducedSize : kLegacyGameplayEntities, std::move(callback));
}

simulation::KestrumAdapter* SoccerGameplayBridge::CreateCoachMatch(engine::World& world,
                                                                   const core::IRuntimeConfiguration& configuration,
                                                                   assets::IAssetBundleLibrary& library,
                                                                   Callback callback) {
  tuning::CheatsMenuOf(world).EnforceProductionSettings();
  // Ends with the same size 40 bounds, default camera and full-size template as Create.
  return Create(world, configuration, library, std::move(callback));
}

simulation::KestrumAdapter* SoccerGameplayBridge::CreateMatch(engine::World& world,
                                                              const core::IRuntimeConfiguration& /*configuration*/,
                                                              assets::IAssetBundleLibrary& library,
                                                              const std::string& templateName, Callback callback) {
  const assets::AssetBundleWrapperPtr bundle = library.BundleGameplayTemplates();
  // The lookup has two stages: templateName names a string asset in the bundle, and that string is
  // the name the world knows the template by. A null bundle, a missing asset and a name unknown to
  // the world all end in the same exception, before anything is instantiated.
  const std::optional<std::string> builder = bundle ? bundle->LoadAsset<std::string>(templateName) : std::nullopt;
  if (!builder || !world.HasTemplate(*builder)) {
    throw std::logic_error("Match template missing from the gameplay bundle: " + templateName);
  }
  engine::GameObject* instance = world.Instantiate(*builder);
  auto* adapter = TransformExtensions::DeepFind<simulation::KestrumAdapter>(instance->GetTransform());
  if (!adapter) {
    // The instance already exists in the world here, so it is destroyed before the throw;
    // otherwise a match object nobody holds would stay behind.
    world.Destroy(instance);
    throw std::logic_error("Match template without a match host: " + templateName);
  }
  adapter->Initialize(
      [object = engine::Weak<engine::GameObject>(instance), callback = std::move(callback)](engine::Scene& scene) {
        // The scene can arrive after the object has been destroyed, hence the weak handle. The
        // move is then skipped, but the callback still runs.
        if (engine::GameObject* root = object.Get()) root->GetWorld().MoveGameObjectToScene(root, &scene);
        if (callback) callback();
      });
  return adapter;
}

}  // namespace front_end
