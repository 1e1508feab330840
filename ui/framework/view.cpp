/*
 * Links views to their parents and works out their depth. A RegularView asks up the parent chain
 * until a CanvasView answers from its camera.
 */
#include "ui/framework/view.h"

#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace framework {

void View::Destroy() { GetWorld().Destroy(&GetGameObject()); }

void RegularView::AddAsSubview(View* parent_view) {
  parent_view_ = parent_view;
  engine::GameObject* parent_object = parent_view ? &parent_view->GetGameObject() : nullptr;
  // An object marked for destruction can still be reached this frame; the scene root is used
  // instead of it.
  if (parent_object && parent_object->IsBeingDestroyed()) parent_object = nullptr;
  GetGameObject().SetParent(parent_object, false);
}

float RegularView::GetDepth() const {
  const View* parent = parent_view_.Get();
  if (!parent) throw std::logic_error("RegularView cannot be a root view in the hierarchy.");
  return parent->GetDepth();
}

void CanvasView::AddAsSubview(View* parent_view) {
  parent_view_ = parent_view;
  if (!parent_view) return;
  // Copied once, so later changes to the parent's depth do not reach this camera.
  if (engine::Camera* camera = camera_.Get()) camera->SetDepth(parent_view->GetDepth() + 1.0f);
}

float CanvasView::GetDepth() const {
  const engine::Camera* camera = camera_.Get();
  return camera ? camera->Depth() : 0.0f;
}

}  // namespace framework
