#pragma once

// The two kinds of framing guide. CameramanAnchor places the camera (margin
// (0, 0), never must-be-visible); CameramanTarget is what it looks at and,
// when `mustBeVisible`, keeps in frame. Each guide joins its kind's set of
// the world while enabled on an active object and leaves it when disabled or
// destroyed, so (de)activating a guide object adds or removes it on the same
// frame. Sets keep the order guides were enabled in. Frame-loop only.

#include <string>
#include <vector>

#include "match/front_end/camera/cameraman.h"

namespace front_end {

class CameramanGuideBase : public engine::Component, public Cameraman::Guide {
 public:
  engine::Vector3 GetPosition() const override;
  float GetWeight() const override { return weight; }
  // True when `state` is null, `states` is empty, or `state` is listed.
  bool IsValid(const std::string* state) const override;

  float weight = 1.0f;
  std::vector<std::string> states;
};

class CameramanAnchor final : public CameramanGuideBase {
 public:
  engine::Vector2 GetMargin() const override { return {0.0f, 0.0f}; }
  bool GetMustBeVisible() const override { return false; }

  // Every enabled anchor of `world`.
  static const std::vector<CameramanAnchor*>& All(engine::World& world);
  // Appends the anchors valid for `state` to `out`, in set order.
  static void Iterate(engine::World& world, const std::string* state, std::vector<const Cameraman::Guide*>& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class CameramanTarget final : public CameramanGuideBase {
 public:
  engine::Vector2 GetMargin() const override { return margin; }
  bool GetMustBeVisible() const override { return mustBeVisible; }

  static const std::vector<CameramanTarget*>& All(engine::World& world);
  static void Iterate(engine::World& world, const std::string* state, std::vector<const Cameraman::Guide*>& out);

  bool mustBeVisible = false;
  engine::Vector2 margin{1.0f, 1.0f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace front_end
