#pragma once

// Canvas is the root of a tree of widgets: the widgets below it (up to a
// nested canvas that has its own raycaster) are hit-tested and ordered
// together. A root canvas in a screen-space mode owns its RectTransform: it
// covers the screen (or its camera's viewport), sized in canvas units (pixels
// divided by the scale factor). An overlay canvas lies in the screen's pixel
// space; a camera canvas stands at its plane distance in front of its camera,
// scaled to fill the view, and without a camera it behaves as an overlay. A
// world-space canvas is placed by its transform. A nested canvas follows its
// parent's sorting order unless it overrides sorting. The placement is
// refreshed when the canvas is enabled, on RefreshPlacement and its
// settings' setters, and in a frame where the screen, the camera, the parent
// or the canvas's own placement changed since. Frame-loop only.
//
// CanvasGroup fades, disables and lets touches through a whole subtree; a
// group with ignore-parent-groups set stops the inheritance from above.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/camera.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

enum class RenderMode { kScreenSpaceOverlay, kScreenSpaceCamera, kWorldSpace };

class Canvas : public UiBehaviour {
 public:
  static constexpr const char* kDefaultSortingLayer = "Default";

  RenderMode GetRenderMode() const { return render_mode_; }
  void SetRenderMode(RenderMode mode);
  engine::Camera* WorldCamera() const { return world_camera_.Get(); }
  void SetWorldCamera(engine::Camera* camera);
  float PlaneDistance() const { return plane_distance_; }
  void SetPlaneDistance(float distance);
  // The sorting layer by name ("Default" unless set); layers draw in the
  // project's layer order, and the sorting order orders within one.
  const std::string& SortingLayerName() const { return sorting_layer_name_; }
  void SetSortingLayerName(std::string name) { sorting_layer_name_ = std::move(name); }
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool value) { override_sorting_ = value; }
  // Screen pixels per canvas unit (root canvases; 1 by default).
  float ScaleFactor() const { return scale_factor_; }
  // REQUIRES: factor > 0.
  void SetScaleFactor(float factor);
  float ReferencePixelsPerUnit() const { return reference_pixels_per_unit_; }
  void SetReferencePixelsPerUnit(float value) { reference_pixels_per_unit_ = value; }
  // The index of the display it is drawn on (0, the main display, by default).
  int TargetDisplay() const { return target_display_; }
  void SetTargetDisplay(int index) { target_display_ = index; }

  // No enabled Canvas above it.
  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The nearest enabled Canvas on the object or above it.
  static Canvas* Of(const engine::GameObject& object);
  // The order among canvases: its own when root or overriding, else its parent's.
  int EffectiveSortingOrder() const;
  // The camera screen points reach it through: null for overlays (and camera
  // mode without a camera), the world camera or the main camera in world space.
  engine::Camera* EventCamera() const;
  // Lays a root screen-space canvas over the screen now.
  void RefreshPlacement();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // Root canvases run the layout rebuilds marked this frame.
  void LateUpdate() override;

 private:
  // What a refresh places the canvas from, and what it leaves on the canvas: while they stay as the last refresh left
  // them, a frame's refresh would change nothing.
  struct PlacementInputs {
    const void* parent = nullptr;
    bool root = false;
    uint64_t own_version = 0;
    std::array<int, 2> screen{};
    const void* camera = nullptr;
    uint64_t camera_version = 0;
    bool camera_orthographic = false;
    std::array<float, 6> camera_values{};
    const void* rect = nullptr;
    std::array<float, 8> rect_values{};
    bool operator==(const PlacementInputs&) const = default;
  };
  PlacementInputs CurrentPlacementInputs() const;
  void PlaceOnScreen();

  std::optional<PlacementInputs> placed_;
  RenderMode render_mode_ = RenderMode::kScreenSpaceOverlay;
  engine::Weak<engine::Camera> world_camera_;
  float plane_distance_ = 100.0f;
  std::string sorting_layer_name_ = kDefaultSortingLayer;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  float scale_factor_ = 1.0f;
  float reference_pixels_per_unit_ = 100.0f;
  int target_display_ = 0;
};

class CanvasGroup : public engine::Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool value) { blocks_raycasts_ = value; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool value) { ignore_parent_groups_ = value; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

// What the enabled canvas groups on `object` and above it allow, up to and
// including the first that ignores parent groups.
namespace canvas_groups {
float Alpha(const engine::GameObject& object);
bool Interactable(const engine::GameObject& object);
bool BlocksRaycasts(const engine::GameObject& object);
}  // namespace canvas_groups

// A new active object named `name` with a RectTransform, under `parent`
// (keeping local placement) or as a root of the active scene.
engine::GameObject* CreateUiObject(engine::World& world, std::string name, engine::GameObject* parent = nullptr);

}  // namespace ui
