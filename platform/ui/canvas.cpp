/*
 * Places root canvases on the screen or in front of a camera, and answers what a widget inherits
 * from the canvases and groups above it. The placement setters go through RefreshPlacement, which
 * places the canvas and then records the inputs; Update compares the current inputs with that
 * record and refreshes only on a difference. LateUpdate then runs the pending layout rebuilds,
 * after the canvas has its size. Sorting, event camera and group queries store nothing and climb
 * the parents on each call.
 */
#include "platform/ui/canvas.h"

#include <cassert>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/layout.h"

namespace ui {

using engine::Vector2;
using engine::Vector3;

void Canvas::SetRenderMode(RenderMode mode) {
  render_mode_ = mode;
  RefreshPlacement();
}

void Canvas::SetWorldCamera(engine::Camera* camera) {
  world_camera_ = camera;
  RefreshPlacement();
}

void Canvas::SetPlaneDistance(float distance) {
  plane_distance_ = distance;
  RefreshPlacement();
}

void Canvas::SetScaleFactor(float factor) {
  assert(factor > 0.0f);
  // Where assert is compiled out this keeps the old factor; written as a negation it also refuses
  // NaN. The factor divides the canvas size, so 0 must not get in.
  if (!(factor > 0.0f)) return;
  scale_factor_ = factor;
  RefreshPlacement();
}

// The object itself counts, so a caller that wants the canvas strictly above passes the parent.
Canvas* Canvas::Of(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->Parent()) {
    for (Canvas* c : o->GetComponents<Canvas>()) {
      if (c->Enabled()) return c;
    }
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  const engine::GameObject* parent = GetGameObject().Parent();
  return !parent || !Of(*parent);
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  while (!root->IsRootCanvas()) root = Of(*root->GetGameObject().Parent());
  return root;
}

int Canvas::EffectiveSortingOrder() const {
  if (override_sorting_ || IsRootCanvas()) return sorting_order_;
  // Not being a root means that a parent and an enabled canvas above exist, so neither dereference
  // meets null.
  return Of(*GetGameObject().Parent())->EffectiveSortingOrder();
}

engine::Camera* Canvas::EventCamera() const {
  // Mode and camera are taken from the root; a nested canvas's own settings play no part.
  const Canvas* root = this;
  while (!root->IsRootCanvas()) root = Of(*root->GetGameObject().Parent());
  switch (root->render_mode_) {
    case RenderMode::kScreenSpaceOverlay:
      return nullptr;
    case RenderMode::kScreenSpaceCamera:
      return root->WorldCamera();
    case RenderMode::kWorldSpace:
      return root->WorldCamera() ? root->WorldCamera() : engine::Camera::Main(GetWorld());
  }
  return nullptr;
}

// Scale factor and plane distance are left out because their setters refresh at once. A new input
// to PlaceOnScreen without such a setter has to be added here, or changes to it go unnoticed.
Canvas::PlacementInputs Canvas::CurrentPlacementInputs() const {
  PlacementInputs inputs;
  const engine::GameObject* parent = GetGameObject().Parent();
  inputs.parent = parent;
  inputs.root = !parent || !Of(*parent);
  inputs.own_version = GetTransform().PlacementVersion();
  const engine::Screen& screen = GetWorld().GetScreen();
  inputs.screen = {screen.Width(), screen.Height()};
  // Null in the other modes, so a moving camera does not refresh a canvas that is not placed from
  // it.
  const engine::Camera* camera = render_mode_ == RenderMode::kScreenSpaceCamera ? WorldCamera() : nullptr;
  inputs.camera = camera;
  if (camera) {
    const engine::Rect pixels = camera->PixelRect();
    inputs.camera_version = camera->GetTransform().PlacementVersion();
    inputs.camera_orthographic = camera->Orthographic();
    inputs.camera_values = {
        pixels.x, pixels.y, pixels.width, pixels.height, camera->FieldOfView(), camera->OrthographicSize()};
  }
  if (const RectTransform* rect = RectTransform::Of(GetGameObject())) {
    inputs.rect = rect;
    inputs.rect_values = {rect->AnchorMin().x, rect->AnchorMin().y, rect->AnchorMax().x, rect->AnchorMax().y,
                          rect->Pivot().x,     rect->Pivot().y,     rect->SizeDelta().x, rect->SizeDelta().y};
  }
  return inputs;
}

void Canvas::RefreshPlacement() {
  PlaceOnScreen();
  // Recorded after placing, because placing itself changes the transform and the rectangle; an
  // earlier record would differ at the next Update.
  placed_ = CurrentPlacementInputs();
}

void Canvas::PlaceOnScreen() {
  RectTransform* rect = RectTransform::Of(GetGameObject());
  if (!rect || !IsRootCanvas() || render_mode_ == RenderMode::kWorldSpace) return;
  engine::Screen& screen = GetWorld().GetScreen();
  engine::Camera* camera = render_mode_ == RenderMode::kScreenSpaceCamera ? WorldCamera() : nullptr;
  const engine::Rect pixels =
      camera ? camera->PixelRect()
             : engine::Rect(0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
  rect->SetPivot({0.5f, 0.5f});
  // Both anchors sit at one point, so the size delta is the full size: 1920 x 1080 pixels at
  // factor 2 make 960 x 540 units, which the scale below enlarges again.
  rect->SetSizeDelta(pixels.Size() / scale_factor_);

  engine::Transform& t = GetTransform();
  Vector3 position{pixels.Center().x, pixels.Center().y, 0.0f};
  engine::Quaternion rotation = engine::Quaternion::Identity();
  float world_per_pixel = 1.0f;
  if (camera) {
    const engine::Transform& ct = camera->GetTransform();
    position = ct.Position() + ct.Forward() * plane_distance_;
    rotation = ct.Rotation();
    // Half the height of the view at the plane, in world units. An orthographic size of 5 over
    // 1000 pixels gives 2 * 5 / 1000 = 0.01 units per pixel.
    const float half_height = camera->Orthographic()
                                  ? camera->OrthographicSize()
                                  : plane_distance_ * std::tan(camera->FieldOfView() * 0.5f * engine::kDeg2Rad);
    world_per_pixel = pixels.height > 0.0f ? 2.0f * half_height / pixels.height : 1.0f;
  }
  t.SetPositionAndRotation(position, rotation);
  const float scale = scale_factor_ * world_per_pixel;
  // Dividing by the parent's scale cancels it, so the canvas keeps its intended world size; a
  // parent scale near 0 is left out of the division.
  const Vector3 parent_scale = t.Parent() ? t.Parent()->LossyScale() : Vector3::One();
  auto divide = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
  t.SetLocalScale({divide(scale, parent_scale.x), divide(scale, parent_scale.y), divide(scale, parent_scale.z)});
}

void Canvas::Awake() { RefreshPlacement(); }
void Canvas::OnEnable() { RefreshPlacement(); }
void Canvas::Update() {
  if (!placed_ || !(CurrentPlacementInputs() == *placed_)) RefreshPlacement();
}
void Canvas::LateUpdate() {
  if (IsRootCanvas()) layout_rebuilder::RebuildPending(GetWorld());
}

namespace canvas_groups {
namespace {
// The enabled groups on `o` that are not being destroyed, in order. On an active object they are its active and
// enabled ones, found without GetComponents' vector: the selectables ask every frame.
template <typename Fn>
void ForEachGroup(const engine::GameObject& o, Fn&& visit) {
  // Nothing on an inactive object counts as active and enabled, so only the group's own switch is
  // tested; its groups still apply.
  if (!o.ActiveInHierarchy()) {
    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
      if (g->Enabled()) visit(*g);
    }
    return;
  }
  for (const auto& c : o.Components()) {
    const CanvasGroup* g = o.As<CanvasGroup>(*c);
    if (g && g->IsActiveAndEnabled()) visit(*g);
  }
}

template <typename Fn>
void Walk(const engine::GameObject& object, Fn&& visit) {
  for (const engine::GameObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    ForEachGroup(*o, [&](const CanvasGroup& g) {
      // Visited before the stop is noted, so a group that ignores its parents still counts itself,
      // as do the others on the same object.
      visit(g);
      stop = stop || g.IgnoreParentGroups();
    });
    if (stop) return;
  }
}
}  // namespace

float Alpha(const engine::GameObject& object) {
  float alpha = 1.0f;
  // Alphas multiply: 0.5 inside 0.5 gives 0.25, and no group at all leaves 1.
  Walk(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
  return alpha;
}

bool Interactable(const engine::GameObject& object) {
  bool allowed = true;
  // A single refusal on the way up is enough; a group further up cannot allow it again.
  Walk(object, [&](const CanvasGroup& g) { allowed = allowed && g.Interactable(); });
  return allowed;
}

bool BlocksRaycasts(const engine::GameObject& object) {
  bool blocks = true;
  Walk(object, [&](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts(); });
  return blocks;
}
}  // namespace canvas_groups

engine::GameObject* CreateUiObject(engine::World& world, std::string name, engine::GameObject* parent) {
  engine::GameObject* object = world.CreateGameObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

}  // namespace ui
