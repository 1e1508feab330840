#pragma once

// Virtual cameras and their mixing, as the hub and end-of-match rigs drive
// them. A VirtualCamera is a shot: its object's placement, a field of view,
// a priority, follow and look-at targets and an orbit around its target (a
// horizontal axis in degrees plus a heading bias). A CameraMixer is a shot
// made of its child virtual cameras (on its object's children, in hierarchy
// order) weighted by their weights: its placement and field of view are the
// weighted averages (the first child's when every weight is 0). A
// CameraBrain on a real camera films the live shot: the enabled virtual
// camera (mixers included, children of a mixer excluded) with the highest
// priority, the most recently enabled among equals, and writes the shot to
// its camera in the late-update phase, blending over its blend time when the
// live shot changes. Frame-loop only.

#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"

namespace ui {

struct CameraShot {
  engine::Vector3 position;
  engine::Quaternion rotation;
  float field_of_view = 60.0f;
};

class VirtualCamera : public engine::Component {
 public:
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  float FieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
  engine::Transform* Follow() const;
  void SetFollow(engine::Transform* target);
  engine::Transform* LookAt() const;
  void SetLookAt(engine::Transform* target);
  // The orbit around the follow target.
  float HorizontalAxisValue() const { return horizontal_axis_; }
  void SetHorizontalAxisValue(float degrees) { horizontal_axis_ = degrees; }
  float HeadingBias() const { return heading_bias_; }
  void SetHeadingBias(float degrees) { heading_bias_ = degrees; }
  // When it last became enabled (frame count), for the brain's tie-break.
  int64_t ActivatedFrame() const { return activated_frame_; }

  // The shot: its object's world placement (turned by the orbit about the
  // follow target when it has one, and towards the look-at target).
  virtual CameraShot Shot() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int priority_ = 10;
  float field_of_view_ = 60.0f;
  engine::Weak<engine::GameObject> follow_;
  engine::Weak<engine::GameObject> look_at_;
  float horizontal_axis_ = 0.0f;
  float heading_bias_ = 0.0f;
  int64_t activated_frame_ = 0;
};

class CameraMixer final : public VirtualCamera {
 public:
  // The virtual cameras on the children of its object, in order.
  std::vector<VirtualCamera*> ChildCameras() const;
  // Child `index`'s weight; 0 for an unknown index.
  float GetWeight(int index) const;
  void SetWeight(int index, float weight);
  float GetWeight(const VirtualCamera& child) const;
  void SetWeight(const VirtualCamera& child, float weight);

  CameraShot Shot() const override;

 private:
  std::vector<std::pair<engine::Weak<VirtualCamera>, float>> weights_;
};

class CameraBrain final : public engine::Component {
 public:
  // Seconds a change of live shot blends over; 0 cuts.
  float DefaultBlendSeconds() const { return blend_seconds_; }
  void SetDefaultBlendSeconds(float seconds) { blend_seconds_ = seconds; }
  // The live shot's camera as of the last late update, or null.
  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blend_elapsed_ < blend_seconds_ && from_valid_; }
  engine::Event<VirtualCamera*> LiveCameraChanged;

 protected:
  void LateUpdate() override;

 private:
  VirtualCamera* PickLive() const;

  float blend_seconds_ = 0.0f;
  engine::Weak<VirtualCamera> live_;
  CameraShot from_;
  bool from_valid_ = false;
  float blend_elapsed_ = 0.0f;
};

}  // namespace ui
