/*
 * Switches a list's snapping with pointer events, ties a detached object's activity and lifetime
 * to a component, and reloads a list in place. The list and the target are held weakly and looked
 * up at each event, so a handler does nothing once its object is gone.
 */
#include "ui/framework/list_helpers.h"

#include <cmath>

#include "platform/engine/world.h"
#include "ui/framework/framework.h"

namespace framework {

void SnapController::Awake() { scroller_ = GetComponent<ui::RecyclingList>(); }

// Direction does not matter: with a threshold of 50, velocities of 50 and -50 pass and 51 does
// not. Without a list the answer is false.
bool SnapController::SlowEnough() const {
  const ui::RecyclingList* list = scroller_.Get();
  return list && std::fabs(list->Velocity()) <= list->SnapVelocityThreshold();
}

void SnapController::OnBeginDrag(ui::PointerEventData& /*data*/) {
  if (ui::RecyclingList* list = scroller_.Get()) list->SetSnapping(false);
}

void SnapController::OnEndDrag(ui::PointerEventData& /*data*/) {
  ui::RecyclingList* list = scroller_.Get();
  if (!list) return;
  list->SetSnapping(true);
  if (SlowEnough()) list->Snap();
}

void SnapController::OnPointerClick(ui::PointerEventData& /*data*/) {
  ui::RecyclingList* list = scroller_.Get();
  if (list && list->Snapping() && SlowEnough()) list->Snap();
}

void ChildDetachUpdater::Awake() {
  engine::GameObject* target = target_object_.Get();
  if (!target) return;
  // Once detached, the target no longer follows the owner's hierarchy, so the handlers below pass
  // on activation and destruction.
  target->SetParent(nullptr, false);
  MoveToRootScene(*target);
}

void ChildDetachUpdater::OnEnable() {
  if (engine::GameObject* target = target_object_.Get()) target->SetActive(true);
}

void ChildDetachUpdater::OnDisable() {
  if (engine::GameObject* target = target_object_.Get()) target->SetActive(false);
}

void ChildDetachUpdater::OnDestroy() {
  engine::GameObject* target = target_object_.Get();
  if (target && !target->IsBeingDestroyed()) GetWorld().Destroy(target);
}

void ScrollerListExtensions::RefreshData(ui::RecyclingList& list) { list.ReloadData(list.NormalizedScrollPosition()); }

}  // namespace framework
