#pragma once
// DebugInvisibleButton is the hidden control that opens and closes the
// developer menu: four clicks with no pause of 3 whole seconds or more, or a
// press held for `_requiredHoldTime` (raising Hold). Its image gives the press
// feedback. It deactivates its own object when it wakes up and counts clicks
// only once the scene activates it again. The pointer operations are bound to
// its image's pointer events. Frame-loop only.
#include "assets/debug/debug_clock.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace ui {
class Image;
}  // namespace ui

namespace debug {

class DebugInvisibleButton : public engine::Component {
 public:
  // Why 2: a pause of more than 2 whole seconds restarts the count.
  static constexpr int kMaxPauseSeconds = 2;
  static constexpr int kClicksToOpen = 4;

  ui::Image* _image = nullptr;
  float _requiredHoldTime = 1.0f;
  engine::Event<> Hold;

  void SetClock(LocalClock clock) { clock_ = std::move(clock); }

  void OnPointerDown() { _isPointerDown = true; }
  void OnPointerUp();
  void OnClick();
  void OnHold() { Hold.Raise(); }
  // True (and the count back to 0) once four clicks are counted.
  bool ShouldOpenMenu();

  int ClickCount() const { return _clickCount; }
  bool IsPointerDown() const { return _isPointerDown; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  LocalClock clock_ = DeviceLocalClock();
  int _clickCount = 0;
  bool _isPointerDown = false;
  bool has_clicked_ = false;
  double _lastClickTimestamp = 0.0;
  float _pointerDownTimer = 0.0f;
};

}  // namespace debug
