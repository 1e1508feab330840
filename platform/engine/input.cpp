/*
 * Queues injected key, button and touch events and applies them, in the order they came, when a
 * frame begins. The injecting methods only append to the pending lists; BeginFrame ends the last
 * frame's transitions and then replays both lists into the held, down and up arrays and the touch
 * list, which the getters read. A query made between an injection and the next BeginFrame
 * therefore still sees the old state. Mouse buttons share the key queue, told apart by codes from
 * kMouseBase up.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

bool Input::AnyKey() const {
  return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; }) ||
         std::any_of(mouse_held_.begin(), mouse_held_.end(), [](bool b) { return b; }) || !touches_.empty();
}

const Touch& Input::GetTouch(int index) const {
  assert(index >= 0 && index < TouchCount());
  return touches_[static_cast<size_t>(index)];
}

// The range test must stay in front of the array access: a button outside 0 to 2 reads as not
// held.
bool Input::GetMouseButton(int button) const { return button >= 0 && button < kMouseButtons && mouse_held_[button]; }
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_down_[button];
}
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < kMouseButtons && mouse_up_[button]; }

void Input::PressKey(KeyCode key) { pending_keys_.push_back({static_cast<uint8_t>(key), true}); }
void Input::ReleaseKey(KeyCode key) { pending_keys_.push_back({static_cast<uint8_t>(key), false}); }
void Input::PressMouseButton(int button) {
  if (button >= 0 && button < kMouseButtons) pending_keys_.push_back({static_cast<uint8_t>(kMouseBase + button), true});
}
void Input::ReleaseMouseButton(int button) {
  if (button >= 0 && button < kMouseButtons)
    pending_keys_.push_back({static_cast<uint8_t>(kMouseBase + button), false});
}

void Input::BeginTouch(int finger_id, Vector2 position) {
  pending_touches_.push_back({finger_id, position, PendingTouch::Kind::kBegin});
}
void Input::MoveTouch(int finger_id, Vector2 position) {
  pending_touches_.push_back({finger_id, position, PendingTouch::Kind::kMove});
}
void Input::EndTouch(int finger_id) { pending_touches_.push_back({finger_id, {}, PendingTouch::Kind::kEnd}); }
void Input::CancelTouch(int finger_id) { pending_touches_.push_back({finger_id, {}, PendingTouch::Kind::kCancel}); }

void Input::BeginFrame(float unscaled_delta) {
  // Last frame's transitions end here, so they stay readable between frames.
  down_.fill(false);
  up_.fill(false);
  mouse_down_.fill(false);
  mouse_up_.fill(false);
  // A finished touch is dropped only here, so its last phase has been readable for a whole frame.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::kEnded || t.phase == TouchPhase::kCanceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::kStationary;
    t.delta_position = {};
  }
  // The exchange leaves the member queue empty, so no event is applied twice.
  for (const PendingKey& k : std::exchange(pending_keys_, {})) {
    bool* held;
    bool* down;
    bool* up;
    // Button 2 was queued as 202 and comes back as index 2; key codes all lie below kMouseBase.
    if (k.code >= kMouseBase) {
      const size_t b = k.code - kMouseBase;
      held = &mouse_held_[b];
      down = &mouse_down_[b];
      up = &mouse_up_[b];
    } else {
      held = &held_[k.code];
      down = &down_[k.code];
      up = &up_[k.code];
    }
    // Only a change of state counts: pressing a held key again gives no second down. A press and a
    // release queued for the same frame set both down and up and leave the key not held.
    if (k.press && !*held) {
      *held = true;
      *down = true;
    } else if (!k.press && *held) {
      *held = false;
      *up = true;
    }
  }
  mouse_position_ = pending_mouse_position_;
  for (Touch& t : touches_) t.delta_time = unscaled_delta;
  for (const PendingTouch& p : std::exchange(pending_touches_, {})) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger_id == p.finger_id; });
    switch (p.kind) {
      case PendingTouch::Kind::kBegin:
        assert(it == touches_.end() && "finger already down");
        if (it == touches_.end())
          touches_.push_back({p.finger_id, p.position, {}, unscaled_delta, TouchPhase::kBegan, 1});
        break;
      case PendingTouch::Kind::kMove:
        if (it == touches_.end() || it->phase == TouchPhase::kEnded || it->phase == TouchPhase::kCanceled) break;
        // Moves within one frame add up: from x = 0 to 3 and then to 5 gives a delta of 3 + 2 = 5.
        // The delta has to be taken before the position is overwritten.
        it->delta_position += p.position - it->position;
        it->position = p.position;
        // A finger that began this frame stays Began even if it also moved, so readers don't miss
        // its start.
        if (it->phase != TouchPhase::kBegan) it->phase = TouchPhase::kMoved;
        break;
      case PendingTouch::Kind::kEnd:
        if (it != touches_.end()) it->phase = TouchPhase::kEnded;
        break;
      case PendingTouch::Kind::kCancel:
        if (it != touches_.end()) it->phase = TouchPhase::kCanceled;
        break;
    }
  }
}

}  // namespace engine
