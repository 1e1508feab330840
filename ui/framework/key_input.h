#pragma once

// The back and menu keys. KeyInputHandler, updated once per frame by the
// client's entry object, runs EscapeKeyUp when the Escape key (key code 27)
// was released in the frame, else MenuKeyUp when the Menu key (key code
// 319) was; at most one runs per frame, and an unset action is skipped.
// AndroidKeyInput binds a wireframe's back and menu reactions to such a
// handler. Frame-loop only.

#include <functional>
#include <memory>

#include "platform/engine/input.h"

namespace framework {

class IKeyInputHandler {
 public:
  virtual ~IKeyInputHandler() = default;
  virtual const std::function<void()>& EscapeKeyUp() const = 0;
  virtual void SetEscapeKeyUp(std::function<void()> action) = 0;
  virtual const std::function<void()>& MenuKeyUp() const = 0;
  virtual void SetMenuKeyUp(std::function<void()> action) = 0;
  virtual void Update() = 0;
};

class NullKeyInputHandler : public IKeyInputHandler {
 public:
  const std::function<void()>& EscapeKeyUp() const override { return escape_key_up_; }
  void SetEscapeKeyUp(std::function<void()> action) override { escape_key_up_ = std::move(action); }
  const std::function<void()>& MenuKeyUp() const override { return menu_key_up_; }
  void SetMenuKeyUp(std::function<void()> action) override { menu_key_up_ = std::move(action); }
  void Update() override {}

 private:
  std::function<void()> escape_key_up_;
  std::function<void()> menu_key_up_;
};

class KeyInputHandler : public NullKeyInputHandler {
 public:
  // The platform's key codes of the two keys.
  static constexpr int kEscapeKeyCode = 27;
  static constexpr int kMenuKeyCode = 319;
  // Whether the key with that code was released in the current frame.
  using KeyUpProbe = std::function<bool(int key_code)>;

  // Reads `input`: Escape from the engine's keys; the engine has no Menu
  // key, so Menu never reads as released.
  explicit KeyInputHandler(const engine::Input& input);
  // Reads the given probe (a device bridge, or a test). REQUIRES: probe set.
  explicit KeyInputHandler(KeyUpProbe probe);

  void Update() override;

 private:
  KeyUpProbe key_up_;
};

class IAndroidKeyInput {
 public:
  virtual ~IAndroidKeyInput() = default;
  virtual void Subscribe(std::function<void()> on_back_key_press, std::function<void()> on_menu_key_press) = 0;
  virtual void Unsubscribe() = 0;
};

class NullAndroidKeyInput : public IAndroidKeyInput {
 public:
  void Subscribe(std::function<void()> /*on_back_key_press*/, std::function<void()> /*on_menu_key_press*/) override {}
  void Unsubscribe() override {}
};

class AndroidKeyInput : public IAndroidKeyInput {
 public:
  // REQUIRES: handler is not null.
  explicit AndroidKeyInput(std::shared_ptr<IKeyInputHandler> handler);
  // The handler's Escape action becomes the back action, its Menu action the menu one.
  void Subscribe(std::function<void()> on_back_key_press, std::function<void()> on_menu_key_press) override;
  // Both actions become ones that do nothing.
  void Unsubscribe() override;

 private:
  std::shared_ptr<IKeyInputHandler> handler_;
};

}  // namespace framework
