/*
 * Records each dialog instead of showing it, then either answers it at once with -1 or queues its
 * callback until Press. Both Show methods go through Record, and the lists are touched only under
 * lock_. The free functions store and fetch the world's manager through its bridge slot.
 */
#include "platform/native/native_popup_manager.h"

#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

void DesktopNativePopupManager::ShowDialogPopup(const std::string& title, const std::string& message,
                                                const std::string& yes_text, const std::string& no_text,
                                                PopupResultCallback on_clicked) {
  Record({title, message, {yes_text, no_text}}, std::move(on_clicked));
}

void DesktopNativePopupManager::ShowMessagePopup(const std::string& title, const std::string& message,
                                                 const std::string& ok_text, PopupResultCallback on_clicked) {
  Record({title, message, {ok_text}}, std::move(on_clicked));
}

void DesktopNativePopupManager::Record(Shown shown, PopupResultCallback on_clicked) {
  {
    // The lock ends with this block, before the callback runs, so a callback may show another
    // dialog or call Press without deadlocking.
    std::lock_guard<std::mutex> guard(lock_);
    shown_.push_back(std::move(shown));
    if (hold_) {
      // Empty callbacks are queued too, so each held dialog takes exactly one Press.
      held_.push_back(std::move(on_clicked));
      return;
    }
  }
  if (on_clicked) on_clicked(-1);
}

std::vector<DesktopNativePopupManager::Shown> DesktopNativePopupManager::ShownPopups() const {
  std::lock_guard<std::mutex> guard(lock_);
  return shown_;
}

bool DesktopNativePopupManager::Press(int32_t index) {
  PopupResultCallback callback;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (held_.empty()) return false;
    callback = std::move(held_.front());
    held_.erase(held_.begin());
  }
  if (callback) callback(index);
  return true;
}

INativePopupManager* NativePopupManagerOf(engine::World& world) {
  return BridgeOf<INativePopupManager>(world, [] { return std::make_shared<DesktopNativePopupManager>(); });
}

void InstallNativePopupManager(engine::World& world, std::shared_ptr<INativePopupManager> manager) {
  InstallBridge(world, std::move(manager));
}

}  // namespace native
