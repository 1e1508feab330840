/*
 * Carries progress from the owner's callbacks to the popup view, and the view's button events back
 * to the owner. Setup makes the subscriptions through which the frame, retry and cancel handlers
 * run, so without it neither polling nor the buttons have any effect here. Success and cancel both
 * end in SelfDismiss, while an error leaves the popup open for a retry.
 */
#include "ui/screens/main_hub/remote_download_popup_view_controller.h"

#include <memory>
#include <utility>

namespace main_hub {

RemoteDownloadPopupViewController::RemoteDownloadPopupViewController(engine::World& world,
                                                                     const std::string& view_template,
                                                                     metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation<RemoteDownloadPopupView>(world, view_template), texts_(texts) {}

void RemoteDownloadPopupViewController::Setup(const std::string& title, const std::string& headline,
                                              const std::string& description, uint64_t totalSizeInBytes) {
  RemoteDownloadPopupView* view = TView();
  if (!view) return;
  view->Setup(title, headline, description, totalSizeInBytes);
  // Dropping the earlier subscriptions first keeps a second Setup from handling each event twice,
  // which would run the retry or cancel callback two times per press.
  view_subscriptions_.clear();
  view_subscriptions_.push_back(view->OnUpdateCallback.Subscribe([this] { OnUpdate(); }));
  view_subscriptions_.push_back(view->OnRetryCallback.Subscribe([this] { OnRetry(); }));
  view_subscriptions_.push_back(view->OnCancelCallback.Subscribe([this] { OnCancel(); }));
}

void RemoteDownloadPopupViewController::SetCallbacks(std::function<void()> retryCallback,
                                                     std::function<void()> cancelCallback,
                                                     std::function<Progress()> progressCallback) {
  retryCallbackInternal = std::move(retryCallback);
  cancelCallbackInternal = std::move(cancelCallback);
  progressCallbackInternal = std::move(progressCallback);
}

void RemoteDownloadPopupViewController::SetHeadlineVisible(bool visible) {
  if (RemoteDownloadPopupView* view = TView()) view->SetHeadlineVisible(visible);
}

void RemoteDownloadPopupViewController::SetupComplete() {
  // Does nothing once the view is gone, so a completion that arrives after the popup closed is
  // harmless.
  if (TView()) SelfDismiss();
}

void RemoteDownloadPopupViewController::SetupError(const std::optional<std::string>& message) {
  if (RemoteDownloadPopupView* view = TView()) view->SetupError(texts_, message);
}

void RemoteDownloadPopupViewController::Present() {
  if (RemoteDownloadPopupView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void RemoteDownloadPopupViewController::Dismiss() {
  if (RemoteDownloadPopupView* view = TView()) view->TransitionExit(0.0, nullptr);
}

// Goes through the view's close handler, so the key and the button share one path to OnCancel.
void RemoteDownloadPopupViewController::Back() {
  if (RemoteDownloadPopupView* view = TView()) view->OnClose();
}

void RemoteDownloadPopupViewController::OnUpdate() {
  if (!progressCallbackInternal) return;
  const Progress progress = progressCallbackInternal();
  // While nothing is downloading the view keeps what it shows; otherwise the next frame would
  // overwrite an error message with byte counts.
  if (!progress.downloading) return;
  RemoteDownloadPopupView* view = TView();
  if (!view) return;
  view->SetupProgress(progress.bytes);
  // A time of 0 means none was reported: the label is left as it was, neither updated nor hidden.
  if (progress.secondsRemaining > 0) view->SetupRemaining(texts_, progress.secondsRemaining);
}

void RemoteDownloadPopupViewController::OnRetry() {
  // A copy: the retry hands this popup new callbacks while it runs.
  if (const std::function<void()> retry = retryCallbackInternal) retry();
}

// The popup must be owned by a shared_ptr, since it takes a reference to itself here.
void RemoteDownloadPopupViewController::OnCancel() {
  // Kept alive through the callbacks: one of them may drop the owner's reference.
  const auto keep = shared_from_this();
  // Runs from a copy, so the callback may call SetCallbacks safely. The owner's callback comes
  // first, then the event's subscribers, and the popup closes last, so both still find it open.
  if (const std::function<void()> cancel = cancelCallbackInternal) cancel();
  CancelCallback.Raise();
  SelfDismiss();
}

}  // namespace main_hub
