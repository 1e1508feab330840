#pragma once

// TransparencyCircleSync, on the local player's object, opens a see-through
// circle around the player in the transparent materials while scenery on
// `collisionLayerMask` stands between the player and the camera, and closes
// it when the view is free: each frame, late, it writes the player's
// viewport point to "_CirclePosition" and the eased radius to
// "_CircleRadius". On another player's object it disables itself at start
// and touches nothing. Destroyed, it leaves the materials neutral (centre,
// radius 1). The per-frame work allocates nothing. Frame-loop only.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/physics/physics.h"

namespace front_end {

// Answers whether an object is the local player's; the match registers one.
class ILocalPlayerCheck {
 public:
  virtual ~ILocalPlayerCheck() = default;
  virtual bool IsLocalPlayer(const engine::GameObject& object) const = 0;
};

class TransparencyCircleSync final : public engine::Component {
 public:
  static const std::string PosID;
  static const std::string SizeID;

  // The check of `world`; without one no object counts as local. `check`
  // must outlive its registration (null removes it).
  static void SetLocalPlayerCheck(engine::World& world, const ILocalPlayerCheck* check);

  std::vector<engine::MaterialPtr> transparentMaterials;
  physics::LayerMask collisionLayerMask = physics::LayerMask::None();
  float collisionRadius = 0.5f;
  float circleRadiusSize = 1.0f;
  float radiusAnimationSpeed = 10.0f;
  engine::Camera* camera = nullptr;
  float radiusCurrent = 0.0f;
  float radiusTarget = 0.0f;
  engine::Transform* playerTransform = nullptr;
  engine::Transform* cameraTransform = nullptr;
  engine::Ray ray;
  std::array<physics::RaycastHit, 1> hits{};

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace front_end
