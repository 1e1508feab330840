#pragma once

// Barrier is one obstacle of the barrier mode: a row of `quantity` identical
// models side by side inside one box volume, made by the manager from its
// barrier template. A ball meeting its front is reflected and scaled by
// Reflection (the ball does that, Ball::ReflectFromBarrier); a ball from
// behind passes through. When the ball touches the volume every model
// shakes. The models rise one after another, the k-th after 1 + 0.1 (k + 1)
// seconds. CalculateBarrierLayout draws every barrier's placement, quantity,
// rotation and reflection from the match's seed; both clients compute the
// same layout from the same seed and configuration. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "core/event.h"
#include "match/simulation/entity.h"
#include "match/simulation/physics_forwarder.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace physics {
class BoxCollider;
class Collider;
}  // namespace physics

namespace simulation {

class KestrumManager;

// Plays its default clip once after a random delay in [min, max] seconds,
// restoring its root's local placement first when asked to.
class DelayedStartAnimation final : public engine::Component {
 public:
  struct TemplateReferences {
    // Plays the default clip; may be empty.
    std::function<void()> animation;
    engine::Transform* root = nullptr;
    bool resetRootTransformOnEnable = true;
    float secondsUntilStart_Min = 0.0f;
    float secondsUntilStart_Max = 0.0f;
  };
  void SetTemplateReferences(TemplateReferences references) { refs_ = std::move(references); }

  void Play();
  void Stop() { StopAllRoutines(); }
  void SetFixedInitialSeconds(float seconds);
  void SetStartDelay(float min, float max) {
    refs_.secondsUntilStart_Min = min;
    refs_.secondsUntilStart_Max = max;
  }

 protected:
  void Awake() override;

 private:
  engine::Routine DelayedStart(float seconds);

  TemplateReferences refs_;
  engine::Vector3 _initialPosition;
  engine::Vector3 _initialScale;
  engine::Quaternion _initialRotation;
};

// One model of a barrier's row.
class BarrierModel final : public engine::Component {
 public:
  struct TemplateReferences {
    // Plays a clip by name ("Shake"); may be empty.
    std::function<void(const std::string& clip)> animation;
    DelayedStartAnimation* delayedStartAnimation = nullptr;
  };
  void SetTemplateReferences(TemplateReferences references) { refs_ = std::move(references); }

  // Restarts the rise with a fixed delay in seconds.
  void Initialize(float delay);
  void PlayShake();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TemplateReferences refs_;
};

class Barrier final : public Entity {
 public:
  struct TemplateReferences {
    // The world template of one model; its hierarchy holds a BarrierModel.
    std::string modelTemplate;
    engine::GameObject* models = nullptr;
    physics::BoxCollider* collider = nullptr;
    PhysicsForwarder* colliderForwarder = nullptr;
  };
  void SetTemplateReferences(const TemplateReferences& references) { refs_ = references; }

  // Once, by the manager; `rotation` in degrees about the vertical axis.
  // Throws std::invalid_argument when quantity < 1 and std::out_of_range
  // when a unit-size list is empty.
  void Initialize(KestrumManager& manager, engine::Vector3 placement, int32_t quantity, float rotation,
                  float reflection);
  static engine::Quaternion CalculateSpawnRotation(float rotation);
  static engine::Vector3 CalculateInBoundsSpawnPosition(engine::Vector3 position) { return position; }
  void InstantiateModels(int32_t quantity);

  float Reflection() const { return _reflection; }
  engine::Vector3 UnitSize() const { return unitSize; }
  // The front's direction: the barrier's rotated z axis.
  engine::Vector3 Forward() const;
  const std::vector<BarrierModel*>& Models() const { return _barrierModels; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override {}

 private:
  void OnTrigger(physics::Collider& other);

  TemplateReferences refs_;
  float _reflection = 0.0f;
  engine::Vector3 unitSize{0.45f, 1.8f, 0.3f};
  std::vector<BarrierModel*> _barrierModels;
  KestrumManager* _manager = nullptr;
  core::Subscription trigger_subscription_;
};

// One barrier of a layout, as Barrier::Initialize takes it.
struct BarrierSpawn {
  engine::Vector3 placement;
  int32_t quantity = 0;
  float rotation = 0.0f;  // degrees
  float reflection = 0.0f;

  bool operator==(const BarrierSpawn&) const = default;
};

// Two barriers per configured entry (A, then B turned half-way round the
// centre), seven draws per entry in the order x, y, z, quantity, rotation,
// reflection of A, reflection of B. Entries that cannot make a barrier (no
// placement, an empty list, a drawn quantity below 1) and a configuration
// with an empty unit size are skipped and reported through `warn`; an entry
// with empty lists takes no draws, one with a bad quantity takes all seven.
// B's rotation is the rotation at A's reflection index, or A's drawn
// rotation when the rotation list is shorter.
std::vector<BarrierSpawn> CalculateBarrierLayout(const core::BarriersConfiguration& config, int32_t seed,
                                                 const std::function<void(const std::string&)>& warn);

}  // namespace simulation
