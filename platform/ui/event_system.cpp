/*
 * Finds what lies under each pointer and turns raw touch and mouse input into handler calls.
 * Raycasters and event systems register themselves in lists kept per world. Process updates a
 * pointer's stored data, hit-tests it, and then runs press, move and drag in that order, since
 * they all read the raycast result that Hit stored. State that spans frames, such as the pressed,
 * dragged and hovered objects, sits in the pointer's data as weak references, because handlers may
 * destroy objects between or during these steps.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <set>

#include "platform/engine/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace ui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Weak;

namespace {

// The lists hold weak references in the order of enabling, so the newest event system is at the
// back.
struct Registry {
  std::vector<Weak<GraphicRaycaster>> raycasters;
  std::vector<Weak<EventSystem>> systems;
};

Registry& Reg(engine::World& world) { return world.PerWorld<Registry>(); }

template <typename T>
void Remove(std::vector<Weak<T>>& list, const T* item) {
  // Also sweeps out entries whose object is gone.
  std::erase_if(list, [item](const Weak<T>& w) { return !w.Get() || w.Get() == item; });
}

// Walks one raycaster's objects depth first, parents before children, and appends the graphics
// that the point hits. The depth counter runs through the whole walk, so a higher number means
// later in the hierarchy and therefore further in front.
struct Walk {
  const GraphicRaycaster* self;
  Vector2 screen;
  const engine::Camera* camera;
  int depth = 0;
  std::vector<RaycastResult>* out;

  void Visit(const GameObject& o, bool blocks_above, int sorting_order, bool root) {
    // An inactive object hides its whole subtree from the walk.
    if (!o.ActiveInHierarchy()) return;
    bool own = true, ignore_above = false;
    for (const auto& c : o.Components()) {
      engine::Component& comp = *c;
      // Disabled components have no effect here: a disabled mask does not clip and a disabled
      // group does not block.
      if (!comp.Enabled()) continue;
      if (auto* g = o.As<const CanvasGroup>(comp)) {
        own = own && g->BlocksRaycasts();
        ignore_above = ignore_above || g->IgnoreParentGroups();
      } else if (!root && o.As<const GraphicRaycaster>(comp)) {
        return;  // covered by its own raycaster
      } else if (auto* canvas = o.As<const Canvas>(comp); canvas && !root) {
        // The parameter is a copy, so the override reaches this object and its descendants but not
        // its siblings.
        if (canvas->OverrideSorting()) sorting_order = canvas->SortingOrder();
      } else if (o.As<const RectMask2D>(comp) || o.As<const Mask>(comp)) {
        const RectTransform* rect = RectTransform::Of(o);
        // A point outside the mask skips this object's own graphics and its entire subtree.
        if (rect && !rect_utility::RectangleContainsScreenPoint(*rect, screen, camera)) return;
      }
    }
    // Ignoring parent groups discards what came from above, not the object's own groups: a group
    // that ignores its parents but does not block raycasts still lets the pointer through.
    const bool blocks = (ignore_above || blocks_above) && own;
    for (const auto& c : o.Components()) {
      const auto* g = o.As<const Graphic>(*c);
      if (!g || !g->Enabled()) continue;
      // Counted before the tests below, so an enabled graphic that is no raycast target still
      // takes a number and the order of the others is unaffected.
      const int d = depth++;
      if (!g->RaycastTarget() || !blocks) continue;
      const RectTransform* rect = g->GetRectTransform();
      if (!rect || !rect_utility::RectangleContainsScreenPoint(*rect, screen, camera)) continue;
      if (!g->IsRaycastLocationValid(screen, camera)) continue;
      RaycastResult r;
      r.game_object = const_cast<GameObject*>(&o);
      r.module = const_cast<GraphicRaycaster*>(self);
      r.depth = d;
      r.sorting_order = sorting_order;
      r.screen_position = screen;
      r.world_position = o.GetTransform().Position();
      if (camera) {
        const engine::Transform& ct = camera->GetTransform();
        // Distance along the view direction, not a straight line; a negative value means the
        // object is behind the camera.
        r.distance = Vector3::Dot(ct.Forward(), r.world_position - ct.Position());
        if (r.distance < 0.0f) continue;
      }
      out->push_back(r);
    }
    for (const GameObject* child : o.Children()) Visit(*child, blocks, sorting_order, false);
  }
};

// Front first (see the header).
bool InFront(const RaycastResult& a, const RaycastResult& b) {
  // Results of different raycasters are first compared by camera: those without one come first,
  // then those whose camera has the higher depth. Depth counters restart for each raycaster, so
  // across raycasters the sorting order is looked at before them.
  if (a.module != b.module) {
    const engine::Camera* ca = a.module->EventCamera();
    const engine::Camera* cb = b.module->EventCamera();
    if ((ca == nullptr) != (cb == nullptr)) return ca == nullptr;
    if (ca && cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
  }
  if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  // RaycastAll gives each result its own index, so ties are settled by raycaster order and the
  // sorted outcome is repeatable.
  return a.index < b.index;
}

}  // namespace

// ---- GraphicRaycaster ----

engine::Camera* GraphicRaycaster::EventCamera() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->EventCamera() : nullptr;
}

void GraphicRaycaster::OnEnable() { Reg(GetWorld()).raycasters.emplace_back(this); }
void GraphicRaycaster::OnDisable() { Remove(Reg(GetWorld()).raycasters, this); }

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  const engine::Camera* camera = canvas->EventCamera();
  // With a camera, points outside its part of the screen hit nothing.
  if (camera && !camera->PixelRect().Contains(data.position)) return;
  // Callers may pass a list that already holds other raycasters' results; the sort below touches
  // just the ones added here.
  const size_t first = results.size();
  Walk walk{this, data.position, camera, 0, &results};
  // The canvas groups above the canvas count too.
  const GameObject* parent = GetGameObject().Parent();
  // The root flag keeps the walk from stopping at this raycaster's own component. The starting
  // order is the canvas's effective one, so its own override is not read again.
  walk.Visit(GetGameObject(), parent ? canvas_groups::BlocksRaycasts(*parent) : true, canvas->EffectiveSortingOrder(),
             true);
  std::sort(results.begin() + static_cast<long>(first), results.end(),
            [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

// ---- EventSystem ----

EventSystem* EventSystem::Current(engine::World& world) {
  auto& systems = Reg(world).systems;
  // Searches from the back, so the system enabled last wins, and the previous one takes over when
  // that one is disabled.
  for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
    if (EventSystem* s = it->Get()) return s;
  }
  return nullptr;
}

void EventSystem::OnEnable() {
  auto& systems = Reg(GetWorld()).systems;
  Remove(systems, this);
  systems.emplace_back(this);
}

void EventSystem::OnDisable() {
  Remove(Reg(GetWorld()).systems, this);
  // Pointers in flight end without clicks, so no widget stays pressed. Their
  // last raycast may name objects destroyed since (the world's teardown
  // destroys them first), so the release aims at nothing.
  for (auto& [id, data] : pointers_) {
    data.pointer_current_raycast = RaycastResult{};
    ProcessPress(data, false, true, true);
  }
  pointers_.clear();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  results.clear();
  // A copy, so the loop does not depend on the registry's list staying unchanged while raycasters
  // run.
  const auto raycasters = Reg(GetWorld()).raycasters;
  for (const auto& weak : raycasters) {
    if (const GraphicRaycaster* r = weak.Get(); r && r->IsActiveAndEnabled()) r->Raycast(data, results);
  }
  // Must follow the gathering and precede the sort, as InFront uses the index as its last
  // tie-break.
  for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
  std::sort(results.begin(), results.end(), InFront);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
  PointerEventData data;
  data.position = screen;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results;
}

bool EventSystem::IsPointerOverGameObject(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  // False for a pointer that is not tracked, which includes a finger already lifted, and also when
  // the hovered object has since been destroyed.
  return it != pointers_.end() && it->second.pointer_enter.Get() != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object, PointerEventData* data) {
  if (object == selected_.Get()) return;
  GameObject* old = selected_.Get();
  // Stored before the handlers run, so a handler that asks for the selection gets the new object.
  // Selecting the current object again returns above and sends nothing.
  selected_ = object;
  execute_events::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  execute_events::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
  // Uses temporary data instead of the tracked mouse pointer, so scrolling leaves hover, press and
  // drag state untouched.
  PointerEventData data;
  data.pointer_id = PointerEventData::kMouseLeftId;
  data.position = position;
  data.scroll_delta = delta;
  Hit(data);
  execute_events::ExecuteHierarchy<IScrollHandler>(data.pointer_current_raycast.game_object,
                                                   [&](IScrollHandler& h) { h.OnScroll(data); });
}

PointerEventData& EventSystem::PointerData(int id, bool* created) {
  auto [it, inserted] = pointers_.try_emplace(id);
  *created = inserted;
  if (inserted) it->second.pointer_id = id;
  return it->second;
}

void EventSystem::Hit(PointerEventData& data) {
  RaycastAll(data, hits_);
  data.pointer_current_raycast = hits_.empty() ? RaycastResult{} : hits_.front();
}

void EventSystem::Process() {
  const engine::Input& input = GetWorld().GetInput();
  // While there are touches the mouse is not processed at all; the touch branch returns before
  // reaching it.
  if (input.TouchCount() > 0) {
    std::set<int> seen;
    for (const engine::Touch& touch : input.Touches()) {
      seen.insert(touch.finger_id);
      bool created = false;
      PointerEventData& data = PointerData(touch.finger_id, &created);
      // A new pointer has no earlier position, so its delta is zero instead of a jump from the
      // default position.
      data.delta = created ? Vector2::Zero() : touch.position - data.position;
      data.position = touch.position;
      data.scroll_delta = Vector2::Zero();
      data.button = PointerButton::kLeft;
      Hit(data);
      // A finger seen for the first time counts as pressed even if its began phase was missed.
      const bool pressed = created || touch.phase == engine::TouchPhase::kBegan;
      const bool cancelled = touch.phase == engine::TouchPhase::kCanceled;
      const bool released = cancelled || touch.phase == engine::TouchPhase::kEnded;
      // A quick tap can begin and end in one frame; both flags are then set, and this single call
      // presses, releases and clicks.
      ProcessPress(data, pressed, released, cancelled);
      if (released) {
        // Destroys the entry `data` refers to, so moving and dragging belong in the other branch.
        pointers_.erase(touch.finger_id);
      } else {
        ProcessMove(data);
        ProcessDrag(data);
      }
    }
    // Fingers gone without an end (the input was reset) end as cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
      // The mouse's entry has no finger to match and is kept, with its last position and hover
      // state.
      if (it->first != PointerEventData::kMouseLeftId && !seen.count(it->first)) {
        ProcessPress(it->second, false, true, true);
        it = pointers_.erase(it);
      } else {
        ++it;
      }
    }
    return;
  }
  bool created = false;
  PointerEventData& data = PointerData(PointerEventData::kMouseLeftId, &created);
  const Vector2 position = input.MousePosition();
  data.delta = created ? Vector2::Zero() : position - data.position;
  data.position = position;
  data.button = PointerButton::kLeft;
  // A mouse that neither moved nor has a button down or changing sends nothing: the hit-test, the dearest part of a
  // frame, runs only for a pointer that does something.
  const bool pressing = input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0) || input.GetMouseButton(0);
  // A newly created pointer passes even when idle, so an object under a resting mouse is entered
  // on the first frame.
  if (!created && !data.IsPointerMoving() && !pressing) return;
  Hit(data);
  ProcessPress(data, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
  ProcessMove(data);
  if (input.GetMouseButton(0)) ProcessDrag(data);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* target, PointerEventData& data) {
  GameObject* selectable = execute_events::GetEventHandler<ISelectHandler>(target);
  // Clears the selection when the press lands elsewhere, but selects nothing new; that is left to
  // the handlers.
  if (selectable != selected_.Get()) SetSelectedGameObject(nullptr, &data);
}

// Runs the press half and then the release half for one pointer. A cancelled release still sends
// pointer-up and end-drag, so widgets can reset, but neither click nor drop.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled) {
  using namespace execute_events;
  GameObject* over = data.pointer_current_raycast.game_object;
  if (pressed) {
    data.eligible_for_click = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.use_drag_threshold = true;
    data.press_position = data.position;
    data.pointer_press_raycast = data.pointer_current_raycast;
    DeselectIfSelectionChanged(over, data);
    // Hover is updated before pointer-down, so a touched object is entered before it is pressed.
    if (data.pointer_enter.Get() != over) HandlePointerExitAndEnter(data, over);
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Nothing took the pointer-down, so the click handler becomes the pressed object; a widget
    // that handles clicks alone can then still be clicked.
    if (!press) press = GetEventHandler<IPointerClickHandler>(over);
    const float now = GetWorld().GetTime().UnscaledTime();
    if (press && press == data.pointer_press.Get() && now - data.click_time < kMultiClickSeconds) {
      ++data.click_count;
    } else {
      data.click_count = 1;
    }
    data.click_time = now;
    data.pointer_press = press;
    data.raw_pointer_press = over;
    data.pointer_drag = GetEventHandler<IDragHandler>(over);
    // The threshold flag was set to true above, so a handler that clears it here makes the drag
    // start with the first movement.
    Execute<IInitializePotentialDragHandler>(
        data.pointer_drag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
  if (released) {
    GameObject* press = data.pointer_press.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click_handler = GetEventHandler<IPointerClickHandler>(over);
    // A click needs press and release to resolve to the same handler: pressing a button and
    // letting go beside it sends pointer-up but no click. Drop is considered just when no click
    // was sent.
    if (press && press == click_handler && data.eligible_for_click && !cancelled) {
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointer_drag.Get() && data.dragging && !cancelled) {
      ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    // Cleared after the up, click and drop handlers, which can therefore still read the press
    // state.
    data.eligible_for_click = false;
    data.pointer_press = nullptr;
    data.raw_pointer_press = nullptr;
    if (data.pointer_drag.Get() && data.dragging) {
      Execute<IEndDragHandler>(data.pointer_drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointer_drag = nullptr;
    // A lifted finger hovers over nothing, so everything it had entered is exited; the mouse stays
    // where it is and keeps its hover.
    if (data.pointer_id != PointerEventData::kMouseLeftId) HandlePointerExitAndEnter(data, nullptr);
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  GameObject* over = data.pointer_current_raycast.game_object;
  if (data.pointer_enter.Get() != over) HandlePointerExitAndEnter(data, over);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  using namespace execute_events;
  GameObject* drag = data.pointer_drag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float moved = (data.press_position - data.position).SqrMagnitude();
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (data.use_drag_threshold && moved < drag_threshold_ * drag_threshold_) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // When the dragged object is not the pressed one, as with a button inside a scrolling list, the
  // press is ended early with a pointer-up and can no longer become a click. When they are the
  // same object, the click stays possible.
  if (data.pointer_press.Get() != drag) {
    Execute<IPointerUpHandler>(data.pointer_press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligible_for_click = false;
    data.pointer_press = nullptr;
    data.raw_pointer_press = nullptr;
  }
  // Read again from the weak reference, since the handlers above may have destroyed the object.
  Execute<IDragHandler>(data.pointer_drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the old chain of objects to the new one and notifies just the difference.
// Going from C in B in A to D in A exits C and then B, enters D, and leaves A alone. A null target
// exits everything.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* target) {
  using namespace execute_events;
  // The chain of `target` and its ancestors, innermost first.
  std::vector<GameObject*> chain;
  for (GameObject* o = target; o; o = o->Parent()) chain.push_back(o);
  auto in_chain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
  // Exit the hovered objects that are not around the new target.
  const auto hovered = data.hovered;
  std::vector<Weak<GameObject>> kept;
  // The stored list is innermost first, so children are exited before their parents. Objects
  // destroyed since are skipped without a call.
  for (const auto& weak : hovered) {
    GameObject* o = weak.Get();
    if (!o) continue;
    if (in_chain(o)) {
      kept.push_back(weak);
      continue;
    }
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Set between the two passes: exit handlers still see the old object in the data, enter handlers
  // the new one.
  data.pointer_enter = target;
  // Enter the new ones, outermost first.
  std::vector<Weak<GameObject>> now;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject* o = *it;
    const bool was = std::any_of(kept.begin(), kept.end(), [o](const Weak<GameObject>& w) { return w.Get() == o; });
    if (!was) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
  // Stored innermost first again, the order the next exit pass depends on.
  for (GameObject* o : chain) now.emplace_back(o);
  data.hovered = std::move(now);
}

}  // namespace ui
