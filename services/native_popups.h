#pragma once

// NativePopups shows the operating system's own alert dialogs, outside the
// game's screens: a message with one button or a question with a yes and a
// no button. The pressed button's index (0 first, 1 second, -1 closed with
// the back key) is turned into a typed response and handed to the caller's
// close callback on the frame loop, through the world's main-thread
// dispatcher (created when missing), never inside the Show call. When the
// platform's popup library is missing or fails, the failure is written to
// the console as an error, nothing is shown and the callback never runs.
// Show calls are frame-loop only; the library may answer from any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace services {

enum class NativeDialogResponse : int32_t { No = 0, Yes = 1, Back = 2 };
enum class NativeMessageResponse : int32_t { Ok = 0, Back = 1 };

using NativeButtonCallback = std::function<void(int32_t index)>;

// The platform side of the dialogs.
class INativePopupHandler {
 public:
  virtual ~INativePopupHandler() = default;
  virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yes_text,
                          const std::string& no_text, NativeButtonCallback on_button) = 0;
  virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& ok_text,
                           NativeButtonCallback on_button) = 0;
};

// The handler of this build: the world's native popup library, with the button report brought to
// the frame loop.
class AndroidNativePopupHandler final : public INativePopupHandler {
 public:
  explicit AndroidNativePopupHandler(engine::World& world) : world_(world) {}
  void ShowDialog(const std::string& title, const std::string& message, const std::string& yes_text,
                  const std::string& no_text, NativeButtonCallback on_button) override;
  void ShowMessage(const std::string& title, const std::string& message, const std::string& ok_text,
                   NativeButtonCallback on_button) override;

 private:
  NativeButtonCallback ToFrameLoop(NativeButtonCallback on_button);
  engine::World& world_;
};

// T is the concrete popup, U its response. A shown popup keeps itself alive until its button report.
template <typename T, typename U>
class NativePopup : public std::enable_shared_from_this<T> {
 public:
  using CloseCallback = std::function<void(U)>;
  virtual ~NativePopup() = default;

  static std::shared_ptr<T> Create(std::shared_ptr<INativePopupHandler> handler, CloseCallback on_close) {
    auto popup = std::make_shared<T>();
    popup->handler_ = std::move(handler);
    popup->on_close_ = std::move(on_close);
    return popup;
  }
  virtual void Show() = 0;
  virtual U PopupResponse(int32_t index) const = 0;
  void NativePopupCallBack(int32_t index) { Hide(PopupResponse(index)); }
  // Calls the close callback with `response` when there is one.
  void Hide(U response) {
    if (on_close_) on_close_(response);
  }

 protected:
  NativeButtonCallback ButtonCallback() {
    return [self = this->shared_from_this()](int32_t index) { self->NativePopupCallBack(index); };
  }
  std::shared_ptr<INativePopupHandler> handler_;
  CloseCallback on_close_;
};

// -1 -> Back; any other index -> Ok.
class NativePopupMessage final : public NativePopup<NativePopupMessage, NativeMessageResponse> {
 public:
  void Setup(std::string title, std::string message, std::string ok_text);
  void Show() override;
  NativeMessageResponse PopupResponse(int32_t index) const override;

 private:
  std::string title_, message_, ok_text_;
};

// 0 -> Yes; 1 -> No; -1 -> Back; any other -> No.
class NativePopupChoice final : public NativePopup<NativePopupChoice, NativeDialogResponse> {
 public:
  void Setup(std::string title, std::string message, std::string yes_text, std::string no_text);
  void Show() override;
  NativeDialogResponse PopupResponse(int32_t index) const override;

 private:
  std::string title_, message_, yes_text_, no_text_;
};

class NativePopupHandlerFactory {
 public:
  static std::shared_ptr<INativePopupHandler> CreateNativePopupHandler(engine::World& world) {
    return std::make_shared<AndroidNativePopupHandler>(world);
  }
};

class NativePopupFactory {
 public:
  static void Create(engine::World& world, std::string title, std::string message, std::string ok_text,
                     std::function<void(NativeMessageResponse)> on_close);
  static void Create(engine::World& world, std::string title, std::string message, std::string yes_text,
                     std::string no_text, std::function<void(NativeDialogResponse)> on_close);
};

class NativePopups {
 public:
  // `on_close` may be empty.
  static void ShowMessage(engine::World& world, std::string title, std::string message, std::string ok_text,
                          std::function<void(NativeMessageResponse)> on_close = {});
  static void ShowDialog(engine::World& world, std::string title, std::string message, std::string yes_text,
                         std::string no_text, std::function<void(NativeDialogResponse)> on_close);
};

}  // namespace services
