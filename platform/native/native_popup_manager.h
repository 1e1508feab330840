#pragma once

// INativePopupManager is the native bridge's library of the operating
// system's alert dialogs. A dialog reports its pressed button once through
// its result callback: 0 for the first (positive) button, 1 for the second,
// -1 when closed without a button (the back key). The callback may run on
// another thread than the one that showed the dialog (a phone's UI thread);
// callers bring it to their own loop.
//
// DesktopNativePopupManager stands in on a desktop, where no dialog can be
// seen: it records every dialog and, unless told to hold them, answers each
// at once as closed with the back key. Held dialogs are answered by Press.
// Thread-safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace native {

using PopupResultCallback = std::function<void(int32_t index)>;

class INativePopupManager {
 public:
  virtual ~INativePopupManager() = default;
  virtual void ShowDialogPopup(const std::string& title, const std::string& message, const std::string& yes_text,
                               const std::string& no_text, PopupResultCallback on_clicked) = 0;
  virtual void ShowMessagePopup(const std::string& title, const std::string& message, const std::string& ok_text,
                                PopupResultCallback on_clicked) = 0;
};

class DesktopNativePopupManager final : public INativePopupManager {
 public:
  // What was shown; `buttons` holds the button texts in index order.
  struct Shown {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };

  // With `hold`, dialogs wait for Press instead of answering -1 at once.
  explicit DesktopNativePopupManager(bool hold = false) : hold_(hold) {}

  void ShowDialogPopup(const std::string& title, const std::string& message, const std::string& yes_text,
                       const std::string& no_text, PopupResultCallback on_clicked) override;
  void ShowMessagePopup(const std::string& title, const std::string& message, const std::string& ok_text,
                        PopupResultCallback on_clicked) override;

  // Test hooks.
  std::vector<Shown> ShownPopups() const;
  // Answers the oldest held dialog with `index` on the calling thread; false when none is held.
  bool Press(int32_t index);

 private:
  void Record(Shown shown, PopupResultCallback on_clicked);

  // Fixed after construction.
  const bool hold_;
  // Shared state.
  mutable std::mutex lock_;
  std::vector<Shown> shown_;
  std::vector<PopupResultCallback> held_;
};

// The world's popup library: the desktop one unless another was installed; null when null was
// installed (the library is missing).
INativePopupManager* NativePopupManagerOf(engine::World& world);
void InstallNativePopupManager(engine::World& world, std::shared_ptr<INativePopupManager> manager);

}  // namespace native
