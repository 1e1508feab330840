/*
 * Counts clicks until a caller polls for them, and separately times a press, fading the image in
 * as the hold nears its end.
 */
#include "assets/debug/debug_invisible_button.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace debug {

void DebugInvisibleButton::Awake() { GetGameObject().SetActive(false); }

void DebugInvisibleButton::OnPointerUp() {
  _pointerDownTimer = 0.0f;
  _isPointerDown = false;
  if (_image) _image->SetColor(engine::Color(1, 1, 1, 0));
}

void DebugInvisibleButton::OnClick() {
  const double now = clock_();
  // Whole seconds only: a pause of 2.9 floors to 2 and continues the count, while 3.0 restarts it.
  const double pause = std::floor(now - _lastClickTimestamp);
  _clickCount = !has_clicked_ || pause > kMaxPauseSeconds ? 1 : _clickCount + 1;
  has_clicked_ = true;
  _lastClickTimestamp = now;
}

bool DebugInvisibleButton::ShouldOpenMenu() {
  if (_clickCount < kClicksToOpen) return false;
  _clickCount = 0;
  return true;
}

void DebugInvisibleButton::Update() {
  if (!_isPointerDown) return;
  _pointerDownTimer += GetWorld().GetTime().DeltaTime();
  // A hold time of zero skips the division and completes on the first update.
  const float hold = _requiredHoldTime > 0.0f ? _pointerDownTimer / _requiredHoldTime : 1.0f;
  if (_image) _image->SetColor(engine::Color(1, 1, 1, std::min(hold, 1.0f)));
  if (_pointerDownTimer >= _requiredHoldTime) {
    OnHold();
    // Ends the press, so that one hold raises the event once.
    OnPointerUp();
  }
}

}  // namespace debug
