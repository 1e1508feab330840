#pragma once

// Helpers of lists and detached objects. SnapController sits beside a
// recycling list and snaps it when a drag ends or a tap lands while the list
// moves slowly enough (at most its snap-velocity threshold); faster flings
// snap by themselves once they slow down. ChildDetachUpdater draws its
// target outside its owner's hierarchy (in the root scene) while the target
// lives, shows and hides with it. RefreshData reloads a list keeping its
// scroll position. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/event_system.h"
#include "platform/ui/recycling_list.h"

namespace framework {

class SnapController : public engine::Component,
                       public ui::IBeginDragHandler,
                       public ui::IEndDragHandler,
                       public ui::IPointerClickHandler {
 public:
  // The recycling list of its own object, or null.
  ui::RecyclingList* Scroller() const { return scroller_.Get(); }

  // Snapping off while dragging.
  void OnBeginDrag(ui::PointerEventData& data) override;
  // Snapping on; snaps at once when the list is slow enough.
  void OnEndDrag(ui::PointerEventData& data) override;
  // Snaps when snapping is on and the list is slow enough.
  void OnPointerClick(ui::PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  bool SlowEnough() const;

  engine::Weak<ui::RecyclingList> scroller_;
};

class ChildDetachUpdater : public engine::Component {
 public:
  // `target_object`: the object to detach (none: the component does nothing).
  explicit ChildDetachUpdater(engine::GameObject* target_object = nullptr) : target_object_(target_object) {}
  engine::GameObject* TargetObject() const { return target_object_.Get(); }

 protected:
  // Detaches the target from its parent (keeping its local placement) into
  // the root scene.
  void Awake() override;
  // The target is activated and deactivated with the component.
  void OnEnable() override;
  void OnDisable() override;
  // The target is destroyed with the component, unless already gone.
  void OnDestroy() override;

 private:
  engine::Weak<engine::GameObject> target_object_;
};

class ScrollerListExtensions {
 public:
  // Reloads the cells from the list's data source and restores the
  // normalized scroll position it had.
  static void RefreshData(ui::RecyclingList& list);
};

}  // namespace framework
