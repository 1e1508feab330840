#pragma once
// The small scene components that move or turn their object every frame:
// SpinObject (about its local y, -Speed degrees per second), SimpleRotator
// (about `_axis` while running, restoring its starting pose when stopped),
// Billboard (facing along its look transform's forward, the main camera's by
// default), FollowPosition (after every frame, at its target plus an offset),
// FollowForTransfomByName (every frame while following) and
// PhysicalFollowTarget (every frame, a force of `speed` towards its target on
// its rigid body, found when the object is created, then a turn to look at
// the target). Unset targets make them do nothing. Frame-loop only.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace physics {
class Rigidbody;
}  // namespace physics

namespace effects {

// A reference to a scene transform that reads null once its object is destroyed.
class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(engine::Transform* t) : object_(t ? &t->GetGameObject() : nullptr) {}  // NOLINT: like a reference
  engine::Transform* Get() const {
    engine::GameObject* o = object_.Get();
    return o ? &o->GetTransform() : nullptr;
  }

 private:
  engine::Weak<engine::GameObject> object_;
};

class SpinObject : public engine::Component {
 public:
  float Speed = 1.0f;

 protected:
  void Update() override;
};

class SimpleRotator : public engine::Component {
 public:
  engine::Vector3 _axis = engine::Vector3::Up();
  float _rotationSpeed = 0.0f;

  // Restores the pose remembered at start; nothing when not running.
  void Stop();
  bool Running() const { return _running; }
  // The start step: nothing when already running.
  void Begin();

 protected:
  void Start() override { Begin(); }
  void Update() override;

 private:
  engine::Quaternion _orignalRotation;
  bool _running = false;
};

class Billboard : public engine::Component {
 public:
  engine::Transform* LookTransform() const { return _lookTransform.Get(); }
  void SetLookTransform(engine::Transform* look) { _lookTransform = look; }

 protected:
  void Start() override;
  void Update() override;

 private:
  TransformRef _lookTransform;
};

class FollowPosition : public engine::Component {
 public:
  TransformRef _target;
  engine::Vector3 _offest;

 protected:
  void LateUpdate() override;
};

class FollowForTransfomByName : public engine::Component {
 public:
  TransformRef _Target;
  bool _Follow = false;

  void SetTarget(engine::Transform* target) { _Target = target; }

 protected:
  void Update() override;
};

class PhysicalFollowTarget : public engine::Component {
 public:
  TransformRef target;
  float speed = 10.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  physics::Rigidbody* my_Rigidbody = nullptr;
};

}  // namespace effects
