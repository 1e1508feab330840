#pragma once

// Cameraman steers one perspective camera by framing weighted guide points:
// it stands at the weighted average of the valid anchors, looks at the
// weighted average of the valid targets, tilts by `inclination`, widens the
// field of view and pulls back until every must-be-visible target is in
// frame, then blends with the previous pose by `transitionSmoothness`. A
// guide is valid when it lists no states or lists the current `state`
// (every guide counts while `useSmartController` is off). Without a valid
// anchor or target, or when a list's weights sum to zero, the camera keeps
// its pose. The guide sets and Instance are per world. Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace front_end {

class Cameraman final : public engine::Component {
 public:
  class Guide {
   public:
    virtual ~Guide() = default;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual float GetWeight() const = 0;
    virtual engine::Vector2 GetMargin() const = 0;
    virtual bool GetMustBeVisible() const = 0;
    // A null `state` accepts every guide.
    virtual bool IsValid(const std::string* state) const = 0;
  };

  // The Cameraman created last in `world`, or null.
  static Cameraman* Instance(engine::World& world);

  // Frames at once, without smoothing.
  void Cut();
  // Named by the match: "Player0", "Player1Defense", ...
  void SetState(std::string newState) { state = std::move(newState); }

  engine::Camera* camera = nullptr;
  float inclination = 0.0f;
  float fovIncluence = 0.0f;
  float baseFov = 45.0f;
  float minFov = 35.0f;
  float maxFov = 55.0f;
  float transitionSmoothness = 0.0f;
  bool useSmartController = true;
  std::string state;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Frame();
  // The vertical angle in degrees that holds every must-be-visible target.
  float RequiredAngle(float aspect) const;
  float Spacing(float fieldOfView, float aspect) const;

  // Reused each frame so framing allocates nothing once warm.
  std::vector<const Guide*> anchors_;
  std::vector<const Guide*> targets_;
  // The camera's pose of steps 4 to 6, before the pull-back.
  engine::Vector3 framedPosition_;
};

}  // namespace front_end
