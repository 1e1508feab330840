/*
 * Loads, unloads, resets and mirrors the scenes of an arena. Loading, resetting and flipping pass
 * over scenes that the current quality level leaves out, while unloading walks the whole
 * collection. Loading is asynchronous, so a reset or flip belongs after it has completed: the
 * reset throws on a scene not yet loaded, the flip logs it and goes on.
 */
#include "assets/arenas/arena_scene_collection_extensions.h"

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/world.h"

namespace assets::ArenaSceneCollectionExtensions {

namespace {

engine::GameObject* ArenaRoot(const engine::Scene& scene) {
  for (engine::GameObject* root : scene.GetRootGameObjects()) {
    if (root->CompareTag(kGameplayArenaTag)) return root;
  }
  return nullptr;
}

// A null scene, one still loading and one without a tagged root all give the same log line and a
// null result, on which callers skip the scene.
engine::GameObject* ArenaRootOrLog(engine::World& world, const engine::Scene* scene, const std::string& name) {
  engine::GameObject* root = scene && scene->IsLoaded() ? ArenaRoot(*scene) : nullptr;
  if (!root) world.GetConsole().LogError("Arena scene " + name + " has no root object tagged GameplayArena");
  return root;
}

}  // namespace

void ResetVisuals(engine::World& world, const ArenaSceneCollection& collection, bool in_menu) {
  const int32_t level = QualityWrapper::Level(world);
  for (const ArenaSceneAsset& asset : collection.ArenaScenes()) {
    if (!asset.LoadForQuality(level)) continue;
    const engine::Scene* scene = world.GetSceneByName(asset.SceneName());
    // This check comes before the type filter, so an unloaded props or audience scene throws too.
    // Scenes earlier in the collection have been reset by then.
    if (!scene || !scene->IsLoaded()) throw ArenaNotLoadedError("Arena " + asset.SceneName() + " should be loaded!");
    const bool base = asset.HasType(ArenaSceneType::kBase);
    const bool lightmap = asset.HasType(ArenaSceneType::kLightmap);
    if (!base && !lightmap) continue;
    engine::GameObject* root = ArenaRootOrLog(world, scene, asset.SceneName());
    if (!root) continue;
    if (base) {
      for (IArenaResource* resource : root->GetComponents<IArenaResource>()) resource->ResetVisuals();
    }
    if (lightmap) {
      for (IArenaLightResource* light : root->GetComponents<IArenaLightResource>()) {
        if (in_menu) {
          light->ToggleToMenuLight();
        } else {
          light->ToggleToGameplayLight();
        }
      }
    }
  }
}

void SetFlipOnLoadedArenas(engine::World& world, const ArenaSceneCollection& collection, bool flip) {
  const int32_t level = QualityWrapper::Level(world);
  for (const ArenaSceneAsset& asset : collection.ArenaScenes()) {
    if (!asset.LoadForQuality(level)) continue;
    engine::GameObject* root = ArenaRootOrLog(world, world.GetSceneByName(asset.SceneName()), asset.SceneName());
    if (!root) continue;
    // The light direction is set for lightmap scenes only, the batching flip below for a scene of
    // any type.
    if (asset.HasType(ArenaSceneType::kLightmap)) {
      if (auto* corrector = root->GetComponent<IColorCorrector>()) corrector->SetupAdjustedLightDirection(flip);
    }
    if (auto* batching = root->GetComponent<IArenaStaticBatching>()) batching->SetFlip(flip);
  }
}

void LoadArenaAdditive(engine::World& world, const ArenaSceneCollection& collection) {
  const int32_t level = QualityWrapper::Level(world);
  for (const ArenaSceneAsset& asset : collection.ArenaScenes()) {
    if (!asset.LoadForQuality(level)) continue;
    auto op = world.LoadSceneAsync(asset.SceneName(), engine::LoadSceneMode::kAdditive);
    if (!op) {
      world.GetConsole().LogError("Scene " + asset.SceneName() + " could not be loaded");
      continue;
    }
    // The scene can become active only once loaded, hence the completion callback. It holds world
    // by reference, so world must outlive the load.
    if (asset.SceneType() == ArenaSceneType::kLightmap) {
      op->AddCompletion([&world](engine::AsyncOperation& done) { world.SetActiveScene(done.GetScene()); });
    }
  }
}

// With no quality check, scenes loaded under an earlier level are unloaded too. A refused unload
// is logged and the rest still go.
void UnloadArenaAdditive(engine::World& world, const ArenaSceneCollection& collection) {
  for (const ArenaSceneAsset& asset : collection.ArenaScenes()) {
    if (!world.UnloadSceneAsync(asset.SceneName())) {
      world.GetConsole().LogError("Exception: scene " + asset.SceneName() + " could not be unloaded");
    }
  }
}

}  // namespace assets::ArenaSceneCollectionExtensions
