/*
 * Points a camera mixer at one of four cameras and poses the shown item at a chosen placement,
 * then turns that item frame by frame. Show stores the placement before SetTargetCamera reads it,
 * and Update keeps using it until the next Show. Objects are held weakly, so each use checks that
 * they still exist.
 */
#include "ui/framework/widgets/equip_view_camera.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "ui/framework/framework.h"

namespace framework::widgets {

void EquipViewCamera::Awake() {
  // Only a root object can change scenes.
  if (!GetGameObject().Parent()) MoveToRootScene(GetGameObject());
  _cameras = {_bodyCamera, _shoesCamera, _racketCamera, _gripCamera};
}

void EquipViewCamera::Show(const engine::Weak<ItemPositioning>& placement,
                           const engine::Weak<ui::VirtualCamera>& camera) {
  _currentPositioning = placement;
  SetTargetCamera(camera);
}

// Copies the placement's pose afresh, which drops any turning Update has built up. The mixer part
// runs even with no item or placement.
void EquipViewCamera::SetTargetCamera(const engine::Weak<ui::VirtualCamera>& camera) {
  engine::GameObject* visual = _visual.Get();
  ItemPositioning* placement = _currentPositioning.Get();
  if (visual && placement) {
    visual->GetTransform().SetPosition(placement->GetTransform().Position());
    visual->GetTransform().SetRotation(placement->GetTransform().Rotation());
  }
  ui::CameraMixer* mixer = _mixer.Get();
  if (!mixer) return;
  for (const engine::Weak<ui::VirtualCamera>& each : _cameras) {
    if (ui::VirtualCamera* virtual_camera = each.Get()) {
      mixer->SetWeight(*virtual_camera, each == camera ? 1.0f : 0.0f);
    }
  }
}

// Null just clears the rig. A new item is not posed here; the next Show or ShowFullBody does that.
void EquipViewCamera::SetupItem(engine::GameObject* item) {
  if (engine::GameObject* shown = _visual.Get()) GetWorld().Destroy(shown);
  _visual = item;
  if (item) item->GetTransform().SetParent(&GetTransform(), true);
}

void EquipViewCamera::Update() {
  ItemPositioning* placement = _currentPositioning.Get();
  engine::GameObject* visual = _visual.Get();
  if (!placement || !visual) return;
  // Positive speeds turn by a negative angle: 90 degrees per second over 0.5 s gives -45.
  const float angle = -placement->RotationSpeed * GetWorld().GetTime().DeltaTime();
  engine::Transform& item = visual->GetTransform();
  switch (placement->RotationType) {
    case ItemPositioning::Type::AroundAxis: {
      // An orbit about the axis through the rig's position.
      const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, placement->RotationAxis);
      const engine::Vector3 pivot = GetTransform().Position();
      item.SetPosition(pivot + turn * (item.Position() - pivot));
      // The same turn goes on the orientation, so the item keeps one side towards the axis as it
      // orbits.
      item.SetRotation(turn * item.Rotation());
      break;
    }
    case ItemPositioning::Type::Rotation:
      item.Rotate(placement->RotationAxis, angle);
      break;
    case ItemPositioning::Type::None:
      break;
  }
}

}  // namespace framework::widgets
