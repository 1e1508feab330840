/*
 * Turns a seeded configuration into barrier placements and builds each barrier in the world.
 * CalculateBarrierLayout touches no world object; its results have the shape that
 * Barrier::Initialize takes. Initialize reads the unit size first, because the box, the fit
 * against the pitch and the spacing of the models all derive from it, and it creates the models
 * last. Each model hands its delay to a DelayedStartAnimation, whose routine waits and then plays
 * the clip. Trigger events reach OnTrigger through a subscription held from OnEnable to OnDisable.
 */
#include "match/simulation/barrier.h"

#include <stdexcept>

#include "match/simulation/ball.h"
#include "match/simulation/kestrum_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace simulation {

using engine::Vector3;

// Records the pose that Play restores. Without a root nothing is recorded, and Play skips the
// restore too.
void DelayedStartAnimation::Awake() {
  if (!refs_.root) return;
  _initialPosition = refs_.root->LocalPosition();
  _initialScale = refs_.root->LocalScale();
  _initialRotation = refs_.root->LocalRotation();
}

void DelayedStartAnimation::Play() {
  if (refs_.resetRootTransformOnEnable && refs_.root) {
    refs_.root->SetLocalPosition(_initialPosition);
    refs_.root->SetLocalScale(_initialScale);
    refs_.root->SetLocalRotation(_initialRotation);
  }
  const float seconds = engine::Random::Of(GetWorld()).Range(refs_.secondsUntilStart_Min, refs_.secondsUntilStart_Max);
  StartRoutine(DelayedStart(seconds));
}

void DelayedStartAnimation::SetFixedInitialSeconds(float seconds) {
  SetStartDelay(seconds, seconds);
  Stop();
  Play();
}

engine::Routine DelayedStartAnimation::DelayedStart(float seconds) {
  co_await engine::WaitSeconds{seconds};
  if (refs_.animation) refs_.animation();
}

void BarrierModel::Initialize(float delay) {
  if (!refs_.delayedStartAnimation) return;
  // The range is stored before Play, which draws from it; equal ends make the delay exact. Stop
  // drops a wait already begun, for instance by OnEnable.
  refs_.delayedStartAnimation->SetStartDelay(delay, delay);
  refs_.delayedStartAnimation->Stop();
  refs_.delayedStartAnimation->Play();
}

void BarrierModel::PlayShake() {
  if (refs_.animation) refs_.animation("Shake");
}

void BarrierModel::OnEnable() {
  if (refs_.delayedStartAnimation) refs_.delayedStartAnimation->Play();
}

void BarrierModel::OnDisable() {
  if (refs_.delayedStartAnimation) refs_.delayedStartAnimation->Stop();
}

void Barrier::Initialize(KestrumManager& manager, Vector3 placement, int32_t quantity, float rotation,
                         float reflection) {
  // Checked before any member changes, so a refused quantity creates no models and sets no
  // manager.
  if (quantity < 1) throw std::invalid_argument("barrier quantity below 1");
  _manager = &manager;
  const core::RemoteVector3& size = manager.Configuration().RemoteConfig()->Gameplay().Barriers().UnitSize();
  // Only the first candidate of each list counts; the size is not drawn from the seed.
  unitSize = {size.x().at(0), size.y().at(0), size.z().at(0)};
  const Vector3 volume{unitSize.x * static_cast<float>(quantity), unitSize.y, unitSize.z};
  if (refs_.collider) refs_.collider->SetSize(volume);

  // Both tests use the unshifted row's edges, so a row wider than the pitch
  // moves right and back left and stays where it was placed.
  const float w = volume.x / 2.0f;
  // With bounds of -7 and 7, a row 16.2 wide placed at 0 has edges -8.1 and 8.1: x becomes 1.1,
  // then 0 again.
  const float left = placement.x - w;
  const float right = placement.x + w;
  const float min_x = manager.Player0FieldMinBounds().x;
  const float max_x = manager.Player0FieldMaxBounds().x;
  float x = placement.x;
  if (left < min_x) x = min_x - left + placement.x;
  if (right > max_x) x = x - (right - max_x);

  _reflection = reflection;
  Entity::Initialize({x, placement.y, placement.z});
  const engine::Quaternion turn = CalculateSpawnRotation(rotation);
  GetTransform().SetRotation(turn);
  if (_body) _body->SetRotation(turn);
  InstantiateModels(quantity);
}

engine::Quaternion Barrier::CalculateSpawnRotation(float rotation) {
  return engine::Quaternion::AngleAxis(rotation, Vector3::Up());
}

// Appends to _barrierModels and spaces the models by unitSize, so it runs once per barrier, after
// the size is known.
void Barrier::InstantiateModels(int32_t quantity) {
  for (int32_t i = 0; i < quantity; ++i) {
    BarrierModel* model = GetWorld().Instantiate<BarrierModel>(refs_.modelTemplate, refs_.models);
    if (model) _barrierModels.push_back(model);
  }
  for (size_t k = 0; k < _barrierModels.size(); ++k) {
    // Centres the row on the barrier's origin: three models 0.45 wide land at -0.45, 0 and 0.45.
    const float x = unitSize.x * static_cast<float>(k) - (unitSize.x * static_cast<float>(quantity) - unitSize.x) / 2;
    _barrierModels[k]->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    _barrierModels[k]->Initialize(1.0f + 0.1f * static_cast<float>(k + 1));
  }
}

Vector3 Barrier::Forward() const { return GetTransform().Forward(); }

void Barrier::OnEnable() {
  if (!refs_.colliderForwarder) return;
  trigger_subscription_ =
      refs_.colliderForwarder->TriggerEnter().Subscribe([this](physics::Collider& other) { OnTrigger(other); });
}

void Barrier::OnDisable() { trigger_subscription_ = {}; }

// Compares collider addresses, so players and other bodies are ignored. Before Initialize there is
// no manager and a touch does nothing.
void Barrier::OnTrigger(physics::Collider& other) {
  if (!_manager || !_manager->ball || &other != _manager->ball->VisualBallCollider()) return;
  for (BarrierModel* model : _barrierModels) model->PlayShake();
}

std::vector<BarrierSpawn> CalculateBarrierLayout(const core::BarriersConfiguration& config, int32_t seed,
                                                 const std::function<void(const std::string&)>& warn) {
  std::vector<BarrierSpawn> layout;
  const core::RemoteVector3& unit = config.UnitSize();
  if (unit.x().empty() || unit.y().empty() || unit.z().empty()) {
    if (!config.Instances().empty()) warn("Barriers skipped: the unit size has an empty list");
    return layout;
  }
  engine::SeededRandom random(seed);
  // The upper bound is exclusive, so the list must not be empty. A list of one element still uses
  // up a draw.
  auto draw = [&random](const auto& list) {
    return list[static_cast<size_t>(random.Next(0, static_cast<int32_t>(list.size())))];
  };
  const bool mirrored = config.Mirrored();
  int index = 0;
  for (const core::BarrierConfiguration& entry : config.Instances()) {
    const std::string name = "Barrier entry " + std::to_string(index++);
    const std::optional<core::RemoteVector3>& placement = entry.Placement();
    if (!placement || placement->x().empty() || placement->y().empty() || placement->z().empty() ||
        entry.Quantity().empty() || entry.Rotation().empty() || entry.Reflection().empty()) {
      warn(name + " skipped: a placement, quantity, rotation or reflection list is missing or empty");
      continue;
    }
    // Each draw is its own statement to fix the order; drawn as arguments of one call, the order
    // would be unspecified and the clients could disagree.
    float x = draw(placement->x());
    const float y = draw(placement->y());
    const float z = draw(placement->z());
    if (mirrored) x = -x;
    const int32_t quantity = draw(entry.Quantity());
    const float rotation = draw(entry.Rotation());
    const auto& reflections = entry.Reflection();
    const size_t reflection_a = static_cast<size_t>(random.Next(0, static_cast<int32_t>(reflections.size())));
    const float reflection_b = draw(reflections);
    // Tested after the last draw, so that a bad quantity does not shift the values of later
    // entries.
    if (quantity < 1) {
      warn(name + " skipped: quantity " + std::to_string(quantity) + " is below 1");
      continue;
    }
    const auto& rotations = entry.Rotation();
    // With rotations {10, 20}, reflection index 1 gives 20, while index 2 falls back to the
    // rotation drawn for A.
    const float rotation_b = reflection_a < rotations.size() ? rotations[reflection_a] : rotation;
    layout.push_back({{x, y, z}, quantity, rotation + 180.0f, reflections[reflection_a]});
    layout.push_back({{-x, y, -z}, quantity, rotation_b + 0.0f, reflection_b});
  }
  return layout;
}

}  // namespace simulation
