#pragma once

// Selectable is the base of the controls: interactable or not (a canvas
// group above that is not interactable also makes it not interactable), a
// visual state from the pointer (normal, highlighted, pressed, selected,
// disabled) and a transition that shows the state on a target graphic by a
// colour tint or a sprite swap (at once: fades belong to the motion layer).
// Button raises its click listeners on a click while interactable. Toggle
// flips on a click, shows its check graphic while on, and within a toggle
// group keeps at most one on (exactly one unless switching off is allowed).
// Slider holds a value clamped to its range (rounded when whole numbers),
// sizes its fill and places its handle from it, and follows a press or drag.
// Value changes made through the setters raise the change event; the
// WithoutNotify setters do not. Frame-loop only.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/ui/assets.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { kNone, kColorTint, kSpriteSwap };
  enum class SelectionState { kNormal, kHighlighted, kPressed, kSelected, kDisabled };
  struct ColorBlock {
    engine::Color normal = engine::Color::White();
    engine::Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    engine::Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    engine::Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    engine::Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float color_multiplier = 1.0f;
    float fade_duration = 0.1f;
  };
  struct SpriteState {
    std::optional<Sprite> highlighted;
    std::optional<Sprite> pressed;
    std::optional<Sprite> selected;
    std::optional<Sprite> disabled;
  };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable itself and allowed by the canvas groups above.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return target_graphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(ColorBlock colors);
  const SpriteState& GetSpriteState() const { return sprites_; }
  void SetSpriteState(SpriteState sprites);
  SelectionState CurrentSelectionState() const;
  bool IsPressed() const { return IsActiveAndEnabled() && IsInteractable() && pointer_down_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(PointerEventData* data) override;
  void OnDeselect(PointerEventData* data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Shows the current state on the target graphic.
  void DoStateTransition();

 private:
  bool interactable_ = true;
  engine::Weak<Graphic> target_graphic_;
  Transition transition_ = Transition::kColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  std::optional<Sprite> normal_sprite_;
  bool pointer_down_ = false;
  bool pointer_inside_ = false;
  bool has_selection_ = false;
  SelectionState shown_ = SelectionState::kNormal;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Raised by a click (or Press) while active and interactable.
  engine::Event<> OnClick;
  // Keeps `listener` for the button's life (until RemoveAllListeners).
  void AddListener(std::function<void()> listener) { OnClick.Subscribe(std::move(listener)).Release(); }
  void RemoveAllListeners() { OnClick.Clear(); }
  // A click from code: raises OnClick when active and interactable.
  void Press();
  void OnPointerClick(PointerEventData& data) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  engine::Event<bool> OnValueChanged;

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // The check mark, shown (alpha 1) while on and hidden (alpha 0) while off.
  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheck();
  bool is_on_ = false;
  engine::Weak<Graphic> graphic_;
  engine::Weak<ToggleGroup> group_;
};

class ToggleGroup : public UiBehaviour {
 public:
  bool AllowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool value) { allow_switch_off_ = value; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 private:
  std::vector<engine::Weak<Toggle>> toggles_;
  bool allow_switch_off_ = false;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };
  engine::Event<float> OnValueChanged;

  float MinValue() const { return min_; }
  void SetMinValue(float v);
  float MaxValue() const { return max_; }
  void SetMaxValue(float v);
  bool WholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool v);
  float Value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float v);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* FillRect() const { return fill_rect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handle_rect_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  int AxisIndex() const {
    return direction_ == Direction::kLeftToRight || direction_ == Direction::kRightToLeft ? 0 : 1;
  }
  bool Reversed() const { return direction_ == Direction::kRightToLeft || direction_ == Direction::kTopToBottom; }

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_numbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::kLeftToRight;
  engine::Weak<RectTransform> fill_rect_;
  engine::Weak<RectTransform> handle_rect_;
};

}  // namespace ui
