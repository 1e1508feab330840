#pragma once

// The event system turns the world's touches and mouse into pointer events
// on widgets. Each frame (in its Update) it reads the engine's input; for
// each touch, and for the mouse when it moved or has a button down or
// changing (a still mouse sends nothing), it hit-tests the screen point through every enabled
// GraphicRaycaster and sends the events to the first object under the point
// that handles them, or to the nearest ancestor that does:
//   press:   pointer enter (when the hovered object changed), pointer down,
//            initialize potential drag (to the drag handler);
//   move:    exit and enter as the hovered object changes; begin drag once
//            the pointer has moved the drag threshold from where it pressed
//            (at once when the handler turned the threshold off), then drag;
//            a drag cancels the pending click of a press handler that is not
//            the dragged object (it gets its pointer up then);
//   release: pointer up, click when it ends on the object that took the
//            press and no drag began (not for a cancelled touch), drop on the
//            object under the point after a drag, end drag, pointer exit
//            (touches).
// Raycast results are ordered front first: overlay canvases before camera
// canvases, higher camera depth, higher sorting order, later in draw order
// (hierarchy order within a canvas), then nearer. A raycaster covers its
// canvas's subtree down to nested canvases that have their own raycaster.
// Graphics that are inactive, disabled, not raycast targets, under a canvas
// group that does not block raycasts, or clipped by a mask are not hit.
// The current event system is the most recently enabled one of the world.
// Frame-loop only.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

class GraphicRaycaster;

struct RaycastResult {
  engine::GameObject* game_object = nullptr;
  GraphicRaycaster* module = nullptr;
  float distance = 0.0f;
  // Draw order within the canvas: higher is in front.
  int depth = 0;
  int sorting_order = 0;
  engine::Vector2 screen_position;
  engine::Vector3 world_position;
  // Position in the unsorted results.
  int index = 0;
  bool IsValid() const { return game_object != nullptr; }
};

enum class PointerButton : uint8_t { kLeft, kRight, kMiddle };

struct PointerEventData {
  // Finger id for touches, kMouseLeftId for the mouse.
  static constexpr int kMouseLeftId = -1;

  int pointer_id = kMouseLeftId;
  PointerButton button = PointerButton::kLeft;
  engine::Vector2 position;
  // Movement since the previous event of this pointer.
  engine::Vector2 delta;
  engine::Vector2 press_position;
  engine::Vector2 scroll_delta;
  RaycastResult pointer_current_raycast;
  RaycastResult pointer_press_raycast;
  engine::Weak<engine::GameObject> pointer_enter;
  // The object that took the press (a down or click handler).
  engine::Weak<engine::GameObject> pointer_press;
  // The object first hit by the press, handler or not.
  engine::Weak<engine::GameObject> raw_pointer_press;
  engine::Weak<engine::GameObject> pointer_drag;
  // The objects the pointer is inside, innermost first.
  std::vector<engine::Weak<engine::GameObject>> hovered;
  bool eligible_for_click = false;
  bool dragging = false;
  bool use_drag_threshold = true;
  int click_count = 0;
  float click_time = 0.0f;
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scroll_delta.SqrMagnitude() > 0.0f; }
};

// Handlers: a component that implements one receives that event.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
// Selection (focus) changes; the data is null when the change came from code.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData* data) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData* data) = 0;
};

namespace execute_events {

// Whether an enabled component of the active object handles H.
template <typename H>
bool CanHandle(const engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (const auto& c : object.Components()) {
    if (c->Enabled() && object.As<H>(*c)) return true;
  }
  return false;
}

// The object itself or the nearest ancestor that handles H, or null.
template <typename H>
engine::GameObject* GetEventHandler(engine::GameObject* object) {
  for (engine::GameObject* o = object; o; o = o->Parent()) {
    if (CanHandle<H>(*o)) return o;
  }
  return nullptr;
}

// Calls `call` on every enabled H of the object (handlers destroyed by an
// earlier call are skipped). Answers whether one was called.
template <typename H, typename Call>
bool Execute(engine::GameObject* object, Call&& call) {
  if (!object || !object->ActiveInHierarchy()) return false;
  std::vector<engine::Weak<engine::Component>> handlers;
  for (const auto& c : object->Components()) {
    if (c->Enabled() && object->As<H>(*c)) handlers.emplace_back(c.get());
  }
  bool any = false;
  for (auto& weak : handlers) {
    engine::Component* c = weak.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    call(*c->GetGameObject().As<H>(*c));
    any = true;
  }
  return any;
}

// Execute on GetEventHandler<H>(object); answers the object that handled it.
template <typename H, typename Call>
engine::GameObject* ExecuteHierarchy(engine::GameObject* object, Call&& call) {
  engine::GameObject* handler = GetEventHandler<H>(object);
  if (handler) Execute<H>(handler, call);
  return handler;
}

}  // namespace execute_events

// Hit-tests the graphics of its canvas.
class GraphicRaycaster : public UiBehaviour {
 public:
  Canvas* GetCanvas() const { return GetComponent<Canvas>(); }
  engine::Camera* EventCamera() const;
  // Appends the graphics hit at data.position, front first.
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class EventSystem : public UiBehaviour {
 public:
  // Why 10 pixels: a finger's wobble during a tap stays below it.
  static constexpr float kDefaultDragThresholdPixels = 10.0f;
  // Why 0.3 s: presses closer than this count as one multi-click.
  static constexpr float kMultiClickSeconds = 0.3f;

  // The world's current event system, or null.
  static EventSystem* Current(engine::World& world);

  float PixelDragThreshold() const { return drag_threshold_; }
  void SetPixelDragThreshold(float pixels) { drag_threshold_ = pixels; }

  // Every hit at data.position, front first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  std::vector<RaycastResult> RaycastAll(engine::Vector2 screen) const;
  // Whether the pointer's last event found a widget under it.
  bool IsPointerOverGameObject(int pointer_id = PointerEventData::kMouseLeftId) const;

  engine::GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (null: none).
  void SetSelectedGameObject(engine::GameObject* object, PointerEventData* data = nullptr);

  // Sends a scroll at `position` to the scroll handler under it now.
  void Scroll(engine::Vector2 position, engine::Vector2 delta);
  // Reads the world's input and sends the events (Update does it each frame).
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Process(); }

 private:
  PointerEventData& PointerData(int id, bool* created);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, engine::GameObject* target);
  void Hit(PointerEventData& data);
  void DeselectIfSelectionChanged(engine::GameObject* target, PointerEventData& data);

  float drag_threshold_ = kDefaultDragThresholdPixels;
  engine::Weak<engine::GameObject> selected_;
  std::map<int, PointerEventData> pointers_;
  // Hit's results, kept so that a hit-test allocates only when it finds more than before.
  std::vector<RaycastResult> hits_;
};

}  // namespace ui
