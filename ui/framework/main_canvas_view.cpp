/*
 * Prepares the view's object in one pass when it wakes. The camera is made first because the
 * canvas is then pointed at it, and the scaler is configured and run once the canvas exists. The
 * camera sits on a separate object, held weakly, so the view has to destroy it itself.
 */
#include "ui/framework/main_canvas_view.h"

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/popup_canvas_scaler.h"

namespace framework {
namespace {

// Looks for an existing component before adding one, so the caller can apply its settings without
// caring where the component came from.
template <typename T>
T* GetOrAdd(engine::GameObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace

void MainCanvasView::Awake() {
  engine::GameObject& object = GetGameObject();
  engine::World& world = GetWorld();

  engine::GameObject* camera_object = world.CreateGameObject(object.Name() + "Camera");
  // Marked separately because the camera object is outside the view's hierarchy and would not
  // share its survival of a scene load.
  world.DontDestroyOnLoad(camera_object);
  camera_object_ = camera_object;
  auto* camera = camera_object->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::kDepth);
  camera->SetCullingMask(kCameraCullingMask);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kCameraOrthographicSize);
  camera->SetNearClipPlane(kCameraNearClip);
  camera->SetFarClipPlane(kCameraFarClip);
  camera->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
  // The depth is read once here: a later SetInitialDepth changes the stored value but not this
  // camera.
  camera->SetDepth(initial_depth_);
  SetCamera(camera);

  ui::RectTransform* rect = GetOrAdd<ui::RectTransform>(object);
  rect->SetPivot(engine::Vector2::Zero());
  rect->SetAnchors(engine::Vector2::Zero(), engine::Vector2::Zero());
  rect->SetSizeDelta(engine::Vector2::Zero());
  object.GetTransform().SetLocalPosition(engine::Vector3::Zero());
  object.GetTransform().SetLocalRotation(engine::Quaternion::Identity());

  ui::Canvas* canvas = GetOrAdd<ui::Canvas>(object);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(kPlaneDistance);
  canvas->SetRenderMode(ui::RenderMode::kScreenSpaceCamera);
  SetCanvas(canvas);

  auto* scaler = GetOrAdd<PopupCanvasScaler>(object);
  scaler->SetUiScaleMode(ui::ScaleMode::kScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceResolution);
  scaler->SetScreenMatchMode(ui::ScreenMatchMode::kMatchWidthOrHeight);
  scaler->SetMatchWidthOrHeight(kMatchWidthOrHeight);
  scaler->SetReferencePixelsPerUnit(kReferencePixelsPerUnit);
  // Comes after the setters so that the scaler works from the values above.
  scaler->Handle();

  GetOrAdd<ui::GraphicRaycaster>(object);
}

void MainCanvasView::OnDestroy() { GetWorld().Destroy(camera_object_.Get()); }

}  // namespace framework
