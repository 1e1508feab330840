/*
 * Moves a popup's window clear of the on-screen keyboard. Apply converts the keyboard's pixel
 * height to canvas units, has LiftedWindowY work out the new y and writes it back, so the next
 * frame starts from the lifted position.
 */
#include "ui/framework/widgets/keyboard_lift.h"

#include <algorithm>

#include "platform/engine/touch_screen_keyboard.h"
#include "services/device_info.h"

namespace framework::widgets {

float KeyboardLift::LiftedWindowY(float screenHeight, float keyboardHeight, float windowY, float windowHeight) {
  float top = -windowY;
  const float bottom = windowHeight - windowY;
  const float free = screenHeight - keyboardHeight;
  // A 1000-high keyboard on a 2436 screen leaves 1436 free; bottom 1700 lifts top 900 by 344 to
  // 556. The lower edge is then at 1356, so the next frame changes nothing.
  if (bottom > free) top = std::max(top - (bottom - free + kKeyboardMargin), kMinTopOffset);
  return -top;
}

void KeyboardLift::Apply(engine::World& world, const ui::RectTransform* screenRect, ui::RectTransform* window) {
  if (!screenRect || !window) return;
  const float screenHeight = screenRect->GetRect().height;
  // The keyboard is measured in pixels; the window lives in the canvas's units.
  const float keyboard = engine::TouchScreenKeyboard::Of(world).AreaHeight() * screenHeight /
                         static_cast<float>(world.GetScreen().Height());
  const engine::Vector2 position = window->AnchoredPosition();
  window->SetAnchoredPosition(
      {position.x, LiftedWindowY(screenHeight, keyboard, position.y, window->GetRect().height)});
}

void KeyboardLift::ShowKeyboardInputLineOnNewerDevices(engine::World& world, ui::InputField& field) {
  if (services::DeviceInfo::SystemSdkInt(world) > 29) field.SetShouldHideMobileInput(false);
}

}  // namespace framework::widgets
