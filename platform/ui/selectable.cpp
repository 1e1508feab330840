/*
 * Turns pointer and selection events into state flags, works out one visual state from them and
 * paints it on a target graphic; the clickable, on/off and ranged controls build on that. Handlers
 * and setters change a field first and then call DoStateTransition, ShowCheck or UpdateVisuals, so
 * the picture follows the data. Toggles and their group call each other: Set tells the group, and
 * the group calls Set on the others. In the slider, input passes from UpdateDrag through
 * SetNormalizedValue to Set, which clamps, stores, redraws and then notifies.
 */
#include "platform/ui/selectable.h"

#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/ui/image.h"

namespace ui {

using engine::Vector2;

// ---- Selectable ----

void Selectable::Awake() {
  // A graphic assigned earlier is kept; otherwise one on the same object becomes the target.
  if (!target_graphic_.Get()) target_graphic_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value && has_selection_) {
    if (EventSystem* es = EventSystem::Current(GetWorld()); es && es->CurrentSelectedGameObject() == &GetGameObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  DoStateTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && canvas_groups::Interactable(GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  target_graphic_ = graphic;
  DoStateTransition();
}
void Selectable::SetTransition(Transition t) {
  transition_ = t;
  DoStateTransition();
}
void Selectable::SetColors(ColorBlock colors) {
  colors_ = colors;
  DoStateTransition();
}
void Selectable::SetSpriteState(SpriteState sprites) {
  sprites_ = std::move(sprites);
  DoStateTransition();
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order of these tests is the priority. A selected control with the pointer over it shows
  // selected, not highlighted, and one that is not interactable shows disabled whatever the
  // pointer does.
  if (!IsInteractable()) return SelectionState::kDisabled;
  if (pointer_down_) return SelectionState::kPressed;
  if (has_selection_) return SelectionState::kSelected;
  if (pointer_inside_) return SelectionState::kHighlighted;
  return SelectionState::kNormal;
}

void Selectable::DoStateTransition() {
  // While inactive nothing is painted and shown_ keeps its old value; OnEnable comes back here.
  if (!IsActiveAndEnabled()) return;
  const SelectionState state = CurrentSelectionState();
  // Recorded before the graphic is looked up, so that without one LateUpdate sees no difference
  // and does not retry every frame.
  shown_ = state;
  Graphic* graphic = target_graphic_.Get();
  if (!graphic) return;
  if (transition_ == Transition::kColorTint) {
    engine::Color c = colors_.normal;
    switch (state) {
      case SelectionState::kNormal:
        c = colors_.normal;
        break;
      case SelectionState::kHighlighted:
        c = colors_.highlighted;
        break;
      case SelectionState::kPressed:
        c = colors_.pressed;
        break;
      case SelectionState::kSelected:
        c = colors_.selected;
        break;
      case SelectionState::kDisabled:
        c = colors_.disabled;
        break;
    }
    graphic->SetTintColor(c * colors_.color_multiplier);
  } else if (transition_ == Transition::kSpriteSwap) {
    auto* image = dynamic_cast<Image*>(graphic);
    if (!image) return;
    // Stays empty for the normal state and for a state that has no sprite of its own; both then
    // fall back to normal_sprite_.
    std::optional<Sprite> sprite;
    switch (state) {
      case SelectionState::kNormal:
        break;
      case SelectionState::kHighlighted:
        sprite = sprites_.highlighted;
        break;
      case SelectionState::kPressed:
        sprite = sprites_.pressed;
        break;
      case SelectionState::kSelected:
        sprite = sprites_.selected;
        break;
      case SelectionState::kDisabled:
        sprite = sprites_.disabled;
        break;
    }
    image->SetSprite(sprite ? sprite : normal_sprite_);
  }
}

void Selectable::OnEnable() {
  // The sprite shown at this moment becomes the normal one, so it has to be read before the
  // transition below can swap it.
  if (auto* image = dynamic_cast<Image*>(target_graphic_.Get())) normal_sprite_ = image->GetSprite();
  DoStateTransition();
}

void Selectable::OnDisable() {
  // A press, hover or selection from before the disable must not show when the control is enabled
  // again.
  pointer_down_ = pointer_inside_ = has_selection_ = false;
  if (Graphic* graphic = target_graphic_.Get(); graphic && transition_ == Transition::kColorTint) {
    graphic->SetTintColor(engine::Color::White());
  }
}

// Canvas groups do not announce changes, so the shown state catches up here.
void Selectable::LateUpdate() {
  if (CurrentSelectionState() != shown_) DoStateTransition();
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::kLeft) return;
  if (IsInteractable()) {
    if (EventSystem* es = EventSystem::Current(GetWorld())) es->SetSelectedGameObject(&GetGameObject(), &data);
  }
  // Recorded even while not interactable: CurrentSelectionState hides it then, and the pressed
  // look appears if the control becomes interactable with the button still held.
  pointer_down_ = true;
  DoStateTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::kLeft) return;
  pointer_down_ = false;
  DoStateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointer_inside_ = true;
  DoStateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointer_inside_ = false;
  DoStateTransition();
}

void Selectable::OnSelect(PointerEventData*) {
  has_selection_ = true;
  DoStateTransition();
}

void Selectable::OnDeselect(PointerEventData*) {
  has_selection_ = false;
  DoStateTransition();
}

// ---- Button ----

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::kLeft) Press();
}

// ---- Toggle ----

void Toggle::SetCheckGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic_.Get()) g->SetTintColor(g->TintColor().WithAlpha(is_on_ ? 1.0f : 0.0f));
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers the group, and OnEnable registers it later. An active one
  // that is already on switches the others off at once, and their change events are raised.
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (is_on_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowCheck();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  // While inactive the toggle is outside its group's rules: it can be switched off as the last one
  // and does not switch others off.
  ToggleGroup* group = IsActiveAndEnabled() ? group_.Get() : nullptr;
  // The last toggle on in a group that needs one stays on.
  if (!on && group && !group->AllowSwitchOff() && group->AnyTogglesOn() && group->ActiveToggles().size() == 1) return;
  is_on_ = on;
  // is_on_ is already set here, and the others go off before this toggle reports. With A on,
  // turning B on raises A's event with false, then B's with true.
  if (on && group) group->NotifyToggleOn(*this, notify);
  ShowCheck();
  if (notify) OnValueChanged.Raise(is_on_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::kLeft || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

// ---- ToggleGroup ----

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& weak : toggles_) {
    if (Toggle* t = weak.Get(); t && t->IsOn()) on.push_back(t);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Lifts the last-on rule for the loop: with one toggle on, Set(false) would otherwise count one
  // active toggle and refuse. The group's own setting returns afterwards.
  const bool allow = std::exchange(allow_switch_off_, true);
  for (Toggle* t : ActiveToggles()) t->Set(false, notify);
  allow_switch_off_ = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  const bool allow = std::exchange(allow_switch_off_, true);
  for (Toggle* t : ActiveToggles()) {
    if (t != &toggle) t->Set(false, notify);
  }
  allow_switch_off_ = allow;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (const auto& weak : toggles_) {
    // A toggle is listed once, however often it registers; a second entry would make ActiveToggles
    // count it twice.
    if (weak.Get() == &toggle) return;
  }
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Entries whose toggle no longer exists are dropped along the way.
  std::erase_if(toggles_, [&](const engine::Weak<Toggle>& w) { return !w.Get() || w.Get() == &toggle; });
}

// ---- Slider ----

float Slider::ClampValue(float v) const {
  // NaN and infinities become the minimum, so they never reach the rounding or the anchors as
  // such.
  if (!std::isfinite(v)) v = min_;
  // The limits are sorted first, so a range of 10 down to 0 still clamps to 0..10 while
  // NormalizedValue runs from 0 at 10 to 1 at 0.
  v = engine::mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_numbers_ ? std::round(v) : v;
}

float Slider::Value() const { return ClampValue(value_); }

void Slider::Set(float v, bool notify) {
  const float clamped = ClampValue(v);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) OnValueChanged.Raise(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // Set redraws only when the value changes, but the handle's place also depends on the limits,
  // hence the second redraw. With value 5, raising the maximum from 10 to 20 leaves the value
  // alone yet moves the normalized value from 0.5 to 0.25.
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  whole_numbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* rect) {
  fill_rect_ = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  handle_rect_ = rect;
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // An empty range has no meaningful share, so the fill and handle sit at the start.
  if (engine::mathf::Approximately(min_, max_)) return 0.0f;
  return engine::mathf::InverseLerp(min_, max_, Value());
}

void Slider::SetNormalizedValue(float v) {
  SetValue(engine::mathf::LerpUnclamped(min_, max_, engine::mathf::Clamp01(v)));
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const int axis = AxisIndex();
  if (RectTransform* fill = fill_rect_.Get()) {
    Vector2 min = Vector2::Zero(), max = Vector2::One();
    auto* image = fill->GetGameObject().GetComponent<Image>();
    // A filled image keeps its full anchors and is cut by its fill amount. Any other fill is
    // resized through one anchor: at n = 0.3 it spans 0 to 0.3, or 0.7 to 1 when reversed.
    if (image && image->GetType() == Image::Type::kFilled) {
      image->SetFillAmount(n);
    } else if (Reversed()) {
      (axis == 0 ? min.x : min.y) = 1.0f - n;
    } else {
      (axis == 0 ? max.x : max.y) = n;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handle_rect_.Get()) {
    Vector2 min = Vector2::Zero(), max = Vector2::One();
    // Both anchors on the slider's axis get the same value, so the handle sits at a point there
    // and stretches across the other axis.
    const float at = Reversed() ? 1.0f - n : n;
    (axis == 0 ? min.x : min.y) = at;
    (axis == 0 ? max.x : max.y) = at;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* area = nullptr;
  // The handle's and fill's anchors are fractions of their parent, so the pointer is measured in
  // that same rectangle. The handle's parent comes first, then the fill's, then the slider's own
  // rectangle.
  if (RectTransform* handle = handle_rect_.Get()) area = handle->ParentRect();
  if (!area) {
    if (RectTransform* fill = fill_rect_.Get()) area = fill->ParentRect();
  }
  if (!area) area = RectTransform::Of(GetGameObject());
  const Canvas* canvas = Canvas::Of(GetGameObject());
  Vector2 local;
  if (!area || !rect_utility::ScreenPointToLocalPointInRectangle(*area, data.position,
                                                                 canvas ? canvas->EventCamera() : nullptr, &local)) {
    return;
  }
  const engine::Rect r = area->GetRect();
  const int axis = AxisIndex();
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // Distance from the rectangle's low edge as a share of its size. With r.x = -50, width 200 and
  // local.x = 0 this gives 50 / 200 = 0.25, or 0.75 once reversed; positions past the ends stop at
  // 0 or 1.
  const float t = engine::mathf::Clamp01(((axis == 0 ? local.x : local.y) - (axis == 0 ? r.x : r.y)) / size);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base selects the control and shows the press first; then the value jumps to the pointer
  // without waiting for a drag.
  Selectable::OnPointerDown(data);
  if (data.button == PointerButton::kLeft && IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == PointerButton::kLeft && IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

// Lets the handle follow small movements from the start.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.use_drag_threshold = false; }

}  // namespace ui
