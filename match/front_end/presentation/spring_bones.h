#pragma once

// A spring-bone animation for cloth such as the goal nets, a presentation
// effect that never touches physics. BoneCollider is a sphere the bones keep
// out of: `radius` about its object's world position. SpringBones moves the
// bones below `root` (every descendant, parents first) while it is enabled:
// in fixed steps of kStepSeconds of game time, after every frame, each bone
// keeps its last step's motion less `damping`, is drawn back by
// `elasticity` of the way to its rest place (where it stood below `root`
// when first animated, carried along as `root` moves) and is pushed out of
// every live collider of `colliders` (`radius` is each bone's own). Nothing
// else moves it, so a net reacts to the colliders it is given alone.
// Disabled, the bones stand at rest. Frame-loop only.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace engine {
class Transform;
}

namespace front_end {

class BoneCollider final : public engine::Component {
 public:
  float radius = 0.5f;
};

class SpringBones final : public engine::Component {
 public:
  static constexpr float kStepSeconds = 1.0f / 60.0f;
  // A long frame catches up this many steps at most.
  static constexpr int kMaxStepsPerFrame = 3;

  engine::Transform* root = nullptr;
  float damping = 0.1f;
  float elasticity = 0.1f;
  float radius = 0.1f;
  std::vector<engine::Weak<BoneCollider>> colliders;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bone {
    engine::Transform* transform;
    engine::Vector3 rest;  // below root
    engine::Vector3 position;
    engine::Vector3 previous;
  };
  // Takes the bones and their rest places once `root` is set.
  void Capture();
  void Collect(engine::Transform& parent);
  void Step();
  void ToRest();

  // Taken on first use.
  std::vector<Bone> bones_;
  bool captured_ = false;
  // Game time not yet stepped.
  float pending_ = 0.0f;
};

}  // namespace front_end
