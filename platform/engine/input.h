#pragma once

// Input is one world's keyboard, mouse and touch state as the frame loop
// sees it. Programs and tests inject events between frames (PressKey,
// BeginTouch, ...); they take effect at the start of the next RunFrame, and
// the states of one frame (key down and up, touch phases Began and Ended)
// last until the next frame starts, so they can be read after RunFrame too.
// Frame-loop only.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/vector.h"

namespace engine {

// clang-format off
enum class KeyCode : uint8_t {
  kNone,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kAlpha0, kAlpha1, kAlpha2, kAlpha3, kAlpha4, kAlpha5, kAlpha6, kAlpha7, kAlpha8, kAlpha9, kMinus,
  kUpArrow, kDownArrow, kLeftArrow, kRightArrow,
  kSpace, kReturn, kEscape, kTab, kBackspace, kLeftShift, kRightShift, kLeftControl, kRightControl,
  kLeftAlt, kRightAlt,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kCount
};
// clang-format on

enum class TouchPhase : uint8_t { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int finger_id = 0;
  // Pixels from the lower-left corner of the screen.
  Vector2 position;
  Vector2 delta_position;
  float delta_time = 0.0f;
  TouchPhase phase = TouchPhase::kBegan;
  int tap_count = 1;
};

class Input {
 public:
  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  // Pressed since the previous frame.
  bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
  bool AnyKey() const;

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // REQUIRES: 0 <= index < TouchCount().
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  // Mouse buttons 0 (left), 1 (right), 2 (middle).
  Vector2 MousePosition() const { return mouse_position_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  // Injection (take effect at the start of the next frame).
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // A new finger; REQUIRES: `finger_id` is not down already.
  void BeginTouch(int finger_id, Vector2 position);
  // Moves a finger that is down; ignored for an unknown finger.
  void MoveTouch(int finger_id, Vector2 position);
  void EndTouch(int finger_id);
  void CancelTouch(int finger_id);
  void SetMousePosition(Vector2 position) { pending_mouse_position_ = position; }
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);

  // Called by World::RunFrame.
  void BeginFrame(float unscaled_delta);

 private:
  static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::kCount);
  static constexpr int kMouseButtons = 3;
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

  struct PendingTouch {
    int finger_id;
    Vector2 position;
    enum class Kind : uint8_t { kBegin, kMove, kEnd, kCancel } kind;
  };
  struct PendingKey {
    uint8_t code;  // KeyCode, or kMouseBase + button
    bool press;
  };
  static constexpr uint8_t kMouseBase = 200;

  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> down_{};
  std::array<bool, kKeyCount> up_{};
  std::array<bool, kMouseButtons> mouse_held_{};
  std::array<bool, kMouseButtons> mouse_down_{};
  std::array<bool, kMouseButtons> mouse_up_{};
  Vector2 mouse_position_;
  Vector2 pending_mouse_position_;
  std::vector<Touch> touches_;
  std::vector<PendingTouch> pending_touches_;
  std::vector<PendingKey> pending_keys_;
};

}  // namespace engine
