/*
 * Asks a probe which key was released and runs the action bound to it, Escape taking precedence
 * over Menu; the Android adapter only rebinds the actions of a handler it shares.
 */
#include "ui/framework/key_input.h"

#include <cassert>

namespace framework {

// The probe captures input by reference, so input must outlive this handler.
KeyInputHandler::KeyInputHandler(const engine::Input& input)
    : key_up_(
          [&input](int key_code) { return key_code == kEscapeKeyCode && input.GetKeyUp(engine::KeyCode::kEscape); }) {}

KeyInputHandler::KeyInputHandler(KeyUpProbe probe) : key_up_(std::move(probe)) { assert(key_up_); }

void KeyInputHandler::Update() {
  // Copies: an action may rebind the keys while it runs.
  std::function<void()> action;
  if (key_up_(kEscapeKeyCode)) {
    action = EscapeKeyUp();
  } else if (key_up_(kMenuKeyCode)) {
    action = MenuKeyUp();
  }
  if (action) action();
}

AndroidKeyInput::AndroidKeyInput(std::shared_ptr<IKeyInputHandler> handler) : handler_(std::move(handler)) {
  assert(handler_);
}

void AndroidKeyInput::Subscribe(std::function<void()> on_back_key_press, std::function<void()> on_menu_key_press) {
  handler_->SetEscapeKeyUp(std::move(on_back_key_press));
  handler_->SetMenuKeyUp(std::move(on_menu_key_press));
}

void AndroidKeyInput::Unsubscribe() {
  // Callable no-ops rather than empty functions, since invoking an empty std::function obtained
  // from the handler's getters would throw.
  static const std::function<void()> kNothing = [] {};
  handler_->SetEscapeKeyUp(kNothing);
  handler_->SetMenuKeyUp(kNothing);
}

}  // namespace framework
