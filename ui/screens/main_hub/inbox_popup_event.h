#pragma once

// IInboxPopupEvent is the one-time inbox popup as the hub sees it: whether
// the remote configuration holds a message due now that the player has not
// seen, consuming it (marked seen; true when the player may see it, being
// at or above its minimum tour), and its screen. The social screens
// implement it; NullInboxPopupEvent holds no message and builds nothing.
// Frame-loop only.

#include <functional>
#include <memory>

#include "ui/framework/view_controller.h"

namespace main_hub {

class IInboxPopupEvent {
 public:
  virtual ~IInboxPopupEvent() = default;
  virtual bool ShouldShowMessage() const = 0;
  // Marks the current message seen, then answers whether the player may see it.
  virtual bool ConsumeMessage() = 0;
  // A new popup to present over `hub`, not presented; it runs
  // `finishedPresentingCallback` (may be empty) when it closes. Null when
  // there is nothing to show.
  virtual std::shared_ptr<framework::ViewController> CreateAndSetupViewController(
      framework::ViewController& hub, std::function<void()> finishedPresentingCallback) = 0;
};

class NullInboxPopupEvent final : public IInboxPopupEvent {
 public:
  bool ShouldShowMessage() const override { return false; }
  bool ConsumeMessage() override { return false; }
  std::shared_ptr<framework::ViewController> CreateAndSetupViewController(framework::ViewController&,
                                                                          std::function<void()>) override {
    return nullptr;
  }
};

}  // namespace main_hub
