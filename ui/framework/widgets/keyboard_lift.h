#pragma once

// The lift of a text popup's window above the on-screen keyboard, shared by
// every popup with a text field. The window is anchored at the screen's top
// (its y negative downward); each frame it rises until its lower edge is
// kKeyboardMargin above the keyboard, but its top stays at least
// kMinTopOffset below the screen's top. It never moves back down when the
// keyboard hides. Frame-loop only.

#include "platform/engine/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {

class KeyboardLift {
 public:
  static constexpr float kKeyboardMargin = 80.0f;
  static constexpr float kMinTopOffset = 300.0f;

  // The window's anchored y for a keyboard of `keyboardHeight` over a screen
  // of `screenHeight`; the same y while the window's lower edge is clear of
  // it. Heights in the window's units.
  static float LiftedWindowY(float screenHeight, float keyboardHeight, float windowY, float windowHeight);
  // One frame of the lift of `window` over the world's keyboard, `screenRect`
  // giving the canvas's height; nothing when either is missing.
  static void Apply(engine::World& world, const ui::RectTransform* screenRect, ui::RectTransform* window);
  // The text popups' templates hide the keyboard's own text line of their
  // field; on devices of API level 30 and later it stays shown.
  static void ShowKeyboardInputLineOnNewerDevices(engine::World& world, ui::InputField& field);
};

}  // namespace framework::widgets
