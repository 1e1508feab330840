#pragma once

// MainCanvasView is the base of the screen views that own a canvas. When it
// wakes it sets its object up as a screen canvas:
//   - its own interface camera, on a root object of its own (a canvas cannot
//     follow a camera placed below itself), kept across scene loads and
//     destroyed with the view, wherever the view is moved: it clears depth
//     only, sees the interface layer alone (culling mask 32), is
//     orthographic of size 1218 (half the reference height), clips from
//     -100 to 100 and starts at depth 3;
//   - a canvas rendered by that camera at plane distance 100;
//   - a PopupCanvasScaler scaling with the screen size: reference resolution
//     1125 x 2436, match mode 0 (match width or height), match 1, 100
//     reference pixels per unit;
//   - a graphic raycaster;
//   - its layout transform reset: pivot, anchors and size delta zero, local
//     position zero, no rotation (the canvas then lays it over the screen).
// A canvas, scaler or raycaster already on the object (from its template) is
// kept and given these settings. Frame-loop only.

#include <cstdint>

#include "platform/engine/camera.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "ui/framework/view.h"

namespace framework {

class MainCanvasView : public CanvasView {
 public:
  static constexpr float kPlaneDistance = 100.0f;
  // Layer 5, the interface's.
  static constexpr int32_t kCameraCullingMask = 1 << 5;
  static constexpr float kCameraOrthographicSize = 1218.0f;
  static constexpr float kCameraNearClip = -100.0f;
  static constexpr float kCameraFarClip = 100.0f;
  static constexpr float kCameraDepth = 3.0f;
  static constexpr engine::Vector2 kReferenceResolution{1125.0f, 2436.0f};
  static constexpr float kMatchWidthOrHeight = 1.0f;
  static constexpr float kReferencePixelsPerUnit = 100.0f;

  // Template value: the camera depth the view starts at, until AddAsSubview
  // stacks it above a parent.
  float InitialDepth() const { return initial_depth_; }
  void SetInitialDepth(float depth) { initial_depth_ = depth; }

 protected:
  // Subclasses that override these call them first.
  void Awake() override;
  void OnDestroy() override;

 private:
  float initial_depth_ = kCameraDepth;
  engine::Weak<engine::GameObject> camera_object_;
};

}  // namespace framework
