/*
 * Shows a native dialog and brings its button back as a typed response. NativePopups calls the
 * factory, which builds a popup, sets its texts and shows it through a handler that calls the
 * platform library. The answer returns through ToFrameLoop, which queues it for the frame loop,
 * where the popup turns the index into a response and calls the close callback.
 */
#include "services/native_popups.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/engine/world.h"
#include "platform/native/native_popup_manager.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace services {

namespace {

constexpr const char* kPopupManagerClass = "com.orvo.libs.androidpopup.NativePopupManager";

// Runs `show` against the world's popup library; a missing library or a failure is logged.
template <typename Show>
void WithLibrary(engine::World& world, Show&& show) {
  try {
    native::INativePopupManager* manager = native::NativePopupManagerOf(world);
    // Thrown so that a missing library ends in the same console error as a failing call.
    if (!manager) throw std::runtime_error(std::string("Class not found: ") + kPopupManagerClass);
    show(*manager);
  } catch (const std::exception& error) {
    world.GetConsole().LogError(error.what());
  }
}

}  // namespace

// The queue is fetched here, during the Show call, and held by the returned callback, so the
// thread that reports the button touches only the queue and not the world.
NativeButtonCallback AndroidNativePopupHandler::ToFrameLoop(NativeButtonCallback on_button) {
  return [queue = MainThreadDispatcher::Create(world_).Queue(), on_button = std::move(on_button)](int32_t index) {
    // Copies on_button into the queued task and does not move it, so the callback stays usable if
    // the library reports again.
    queue->Dispatch([on_button, index] {
      if (on_button) on_button(index);
    });
  };
}

void AndroidNativePopupHandler::ShowDialog(const std::string& title, const std::string& message,
                                           const std::string& yes_text, const std::string& no_text,
                                           NativeButtonCallback on_button) {
  // Capturing by reference is fine because WithLibrary runs the lambda before it returns; only the
  // callback from ToFrameLoop outlives this call.
  WithLibrary(world_, [&](native::INativePopupManager& manager) {
    manager.ShowDialogPopup(title, message, yes_text, no_text, ToFrameLoop(std::move(on_button)));
  });
}

void AndroidNativePopupHandler::ShowMessage(const std::string& title, const std::string& message,
                                            const std::string& ok_text, NativeButtonCallback on_button) {
  WithLibrary(world_, [&](native::INativePopupManager& manager) {
    manager.ShowMessagePopup(title, message, ok_text, ToFrameLoop(std::move(on_button)));
  });
}

void NativePopupMessage::Setup(std::string title, std::string message, std::string ok_text) {
  title_ = std::move(title);
  message_ = std::move(message);
  ok_text_ = std::move(ok_text);
}

// ButtonCallback holds a shared pointer to this popup, so the popup must be owned by one, as
// Create arranges.
void NativePopupMessage::Show() { handler_->ShowMessage(title_, message_, ok_text_, ButtonCallback()); }

NativeMessageResponse NativePopupMessage::PopupResponse(int32_t index) const {
  return index == -1 ? NativeMessageResponse::Back : NativeMessageResponse::Ok;
}

void NativePopupChoice::Setup(std::string title, std::string message, std::string yes_text, std::string no_text) {
  title_ = std::move(title);
  message_ = std::move(message);
  yes_text_ = std::move(yes_text);
  no_text_ = std::move(no_text);
}

void NativePopupChoice::Show() { handler_->ShowDialog(title_, message_, yes_text_, no_text_, ButtonCallback()); }

NativeDialogResponse NativePopupChoice::PopupResponse(int32_t index) const {
  // Button indices are not the enum's values: index 0 means Yes, whose value is 1, so a cast would
  // swap the answers. An unexpected index such as 5 counts as No, so only 0 can confirm.
  switch (index) {
    case 0:
      return NativeDialogResponse::Yes;
    case -1:
      return NativeDialogResponse::Back;
    default:
      return NativeDialogResponse::No;
  }
}

void NativePopupFactory::Create(engine::World& world, std::string title, std::string message, std::string ok_text,
                                std::function<void(NativeMessageResponse)> on_close) {
  auto popup =
      NativePopupMessage::Create(NativePopupHandlerFactory::CreateNativePopupHandler(world), std::move(on_close));
  // Texts go in before Show, which reads them. After this function returns, only the callback
  // given to the library keeps the popup alive; if showing failed, the popup ends here and
  // on_close never runs.
  popup->Setup(std::move(title), std::move(message), std::move(ok_text));
  popup->Show();
}

// Told apart from the message overload by its fourth text and by the response type of on_close.
void NativePopupFactory::Create(engine::World& world, std::string title, std::string message, std::string yes_text,
                                std::string no_text, std::function<void(NativeDialogResponse)> on_close) {
  auto popup =
      NativePopupChoice::Create(NativePopupHandlerFactory::CreateNativePopupHandler(world), std::move(on_close));
  popup->Setup(std::move(title), std::move(message), std::move(yes_text), std::move(no_text));
  popup->Show();
}

void NativePopups::ShowMessage(engine::World& world, std::string title, std::string message, std::string ok_text,
                               std::function<void(NativeMessageResponse)> on_close) {
  NativePopupFactory::Create(world, std::move(title), std::move(message), std::move(ok_text), std::move(on_close));
}

void NativePopups::ShowDialog(engine::World& world, std::string title, std::string message, std::string yes_text,
                              std::string no_text, std::function<void(NativeDialogResponse)> on_close) {
  NativePopupFactory::Create(world, std::move(title), std::move(message), std::move(yes_text), std::move(no_text),
                             std::move(on_close));
}

}  // namespace services
