/*
 * Puts models into small scenes and restarts their sequences. The racket builder moves a model
 * that the caller already has, through Place, while the bag builder creates its own instance. Both
 * log an error when the container is missing, and both restart through Replay.
 */
#include "ui/framework/widgets/ui_item_builders.h"

#include "assets/items/bag_assets_factory.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"

namespace framework::widgets {
namespace {

void Place(const engine::Weak<engine::GameObject>& container, engine::GameObject& model, engine::Vector3 euler) {
  engine::GameObject* parent = container.Get();
  // The model stays where it was, under its old parent.
  if (!parent) {
    core::Logger::LogError("Item builder has no container for {Model}", model.Name());
    return;
  }
  engine::Transform& t = model.GetTransform();
  // Keeps the world transform while reparenting. Position and rotation are overwritten next, so
  // the world scale is what remains of it.
  t.SetParent(&parent->GetTransform(), true);
  t.SetLocalPosition({0.0f, 0.0f, 0.0f});
  t.SetLocalEulerAngles(euler);
}

void Replay(const engine::Weak<ui::SequenceDirector>& director) {
  if (ui::SequenceDirector* d = director.Get()) {
    // Stopping first makes a sequence that is still running start over.
    d->Stop();
    d->Play();
  }
}

}  // namespace

void UIRacketBuilder::Setup(engine::GameObject& model, float, bool) { Place(racketContainer, model, {0, 0, 180}); }

void UIRacketBuilder::SetupAlternate(engine::GameObject& model, float, bool) {
  Place(racketContainer2, model, {0, 0, 0});
}

void UIRacketBuilder::Animate() { Replay(director); }

engine::GameObject* UITournamentBagBuilder::Setup(const assets::TournamentBagAssets& assets) {
  engine::GameObject* container = bagContainer.Get();
  // Checked before anything is created, so a failure here leaves no stray instance in the scene.
  if (!container || !assets.bag || !assets.bag->bagModel) {
    core::Logger::LogError("Tournament bag builder has no container or no bag model for rank {Rank}", assets.rank);
    return nullptr;
  }
  // Each call adds another instance, so a second call leaves two bags under the container.
  engine::GameObject* model = GetWorld().Instantiate(*assets.bag->bagModel, container);
  if (!model) return nullptr;
  model->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  model->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  return model;
}

void UITournamentBagBuilder::Animate() { Replay(director); }

}  // namespace framework::widgets
