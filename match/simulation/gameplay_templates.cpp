/*
 * Builds a whole headless match below a given root object and registers the builders by name with
 * a world. Both builders share BuildEntities, and the reduced one then adjusts the world's tuning
 * to its smaller pitch.
 */
#include "match/simulation/gameplay_templates.h"

#include <initializer_list>

#include "match/simulation/headless_arena.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/tuning/world_tuning.h"

namespace simulation {

namespace {

void BuildEntities(engine::GameObject& root, const headless::PitchLength& pitch) {
  headless::Arena arena;
  KestrumAdapter* host = BuildHeadlessHost(root.GetWorld(), arena, pitch);
  const KestrumManager::DynamicGameplay& d = arena.dynamic;
  engine::Transform& parent = root.GetTransform();
  // The host is built from the world alone and knows nothing of the root, so each volume is moved
  // under it by hand. A volume added to the arena must be listed here too, or it stays behind when
  // the root moves or is destroyed.
  for (physics::Collider* volume :
       {arena.goal0, arena.goal1, d.LeftOutDetector0Collider, d.RightOutDetector0Collider, d.TopOutDetector0Collider,
        d.LeftOutDetector1Collider, d.RightOutDetector1Collider, d.TopOutDetector1Collider, d.FenceLeft, d.FenceRight,
        arena.wallLeft, arena.wallRight, arena.backWall0, arena.backWall1, arena.ground}) {
    volume->GetGameObject().GetTransform().SetParent(&parent);
  }
  host->GetGameObject().GetTransform().SetParent(&parent);
}

}  // namespace

void BuildLegacyGameplayEntities(engine::GameObject& root) { BuildEntities(root, headless::kArena40Pitch); }

void BuildReducedLegacyGameplayEntities(engine::GameObject& root) {
  BuildEntities(root, headless::kArena25Pitch);
  // The host's production tuning is the full pitch's.
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(root.GetWorld());
  // These two calls must follow BuildEntities, because building the host loads the production
  // tuning over them.
  cheats.LoadArenaSize25Bounds();
  cheats.LoadCameraForReducedArena();
}

void RegisterGameplayTemplates(engine::World& world) {
  world.RegisterTemplate(kLegacyGameplayEntitiesBuilder, &BuildLegacyGameplayEntities);
  world.RegisterTemplate(kReducedLegacyGameplayEntitiesBuilder, &BuildReducedLegacyGameplayEntities);
  // The holder is empty: the match's objects are moved into it.
  world.RegisterScene(KestrumAdapter::kObjectsSceneName, [](engine::World&, engine::Scene&) {});
}

}  // namespace simulation
