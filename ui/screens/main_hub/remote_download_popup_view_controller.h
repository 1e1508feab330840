#pragma once

// RemoteDownloadPopupViewController is the modal popup that follows a
// download of asset bundles: it polls a progress function every frame and
// shows the loaded bytes (and the remaining time when one is reported),
// shows an error state with a retry button after a failure, and closes on
// success or when the player cancels (close button or back key). Its owner
// sets it up, hands it the retry, cancel and progress callbacks, and
// presents it; it dismisses and destroys itself on success and on cancel.
// Frame-loop only.
//
// Lifecycle: constructed (view built); Setup; presented (enter transition);
// downloading -> SetupComplete (closed) | SetupError (error) -> retry
// (downloading) | cancel (closed).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/remote_download_popup_view.h"

namespace main_hub {

class RemoteDownloadPopupViewController : public framework::ViewControllerImplementation<RemoteDownloadPopupView> {
 public:
  // What the progress function answers each frame.
  struct Progress {
    bool downloading = false;
    uint64_t bytes = 0;
    int64_t secondsRemaining = 0;
  };

  // Builds the view from `view_template` (a builder's name). Throws
  // std::invalid_argument as the base does. REQUIRES: `texts` outlives this.
  RemoteDownloadPopupViewController(engine::World& world, const std::string& view_template,
                                    metagame::IMetagameLocalization& texts);

  // Fills the view and subscribes to its update, retry and cancel events
  // (replacing the subscriptions of an earlier Setup).
  void Setup(const std::string& title, const std::string& headline, const std::string& description,
             uint64_t totalSizeInBytes);
  // Replaces the three callbacks; each may be empty.
  void SetCallbacks(std::function<void()> retryCallback, std::function<void()> cancelCallback,
                    std::function<Progress()> progressCallback);
  void SetHeadlineVisible(bool visible);
  // While the view exists: dismisses this popup and destroys its view.
  void SetupComplete();
  // While the view exists: the error state with `message`, or the default text for none.
  void SetupError(const std::optional<std::string>& message);

  // Raised when the player cancels, after the cancel callback.
  engine::Event<> CancelCallback;

  // The enter transition, with no delay.
  void Present() override;
  // The transition in reverse.
  void Dismiss() override;
  // The back key acts as the close button.
  void Back() override;

 private:
  void OnUpdate();
  void OnRetry();
  void OnCancel();

  // Fixed after construction.
  metagame::IMetagameLocalization& texts_;

  // Frame-loop state.
  std::function<void()> retryCallbackInternal;
  std::function<void()> cancelCallbackInternal;
  std::function<Progress()> progressCallbackInternal;
  std::vector<engine::Subscription> view_subscriptions_;
};

}  // namespace main_hub
