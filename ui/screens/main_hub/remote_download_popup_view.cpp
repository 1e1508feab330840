/*
 * Draws a download's progress, remaining time and failure, and passes button presses on as events.
 * Setup must come before SetupProgress, since it stores the total, its text and its unit, which
 * each later progress update reuses. SetupError and OnRetry switch the error state on and off.
 */
#include "ui/screens/main_hub/remote_download_popup_view.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "assets/bundles/download_progress.h"

namespace main_hub {

namespace {

void SetText(const engine::Weak<ui::Text>& text, std::string value) {
  if (ui::Text* shown = text.Get()) shown->SetText(std::move(value));
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Scales x only, so a share of 0.5 draws half the bar's width at full height.
void SetBar(const engine::Weak<ui::RectTransform>& bar, float share) {
  if (ui::RectTransform* rect = bar.Get()) rect->GetTransform().SetLocalScale({share, 1.0f, 1.0f});
}

// The sizes stay far below 2^63 bytes; the formatter takes signed counts.
int64_t Signed(uint64_t bytes) { return static_cast<int64_t>(std::min<uint64_t>(bytes, INT64_MAX)); }

}  // namespace

void RemoteDownloadPopupView::Awake() {
  MainCanvasView::Awake();
  // The template's wiring: for the view's whole life.
  if (framework::widgets::AnimatedButton* retry = retryButtonClick.Get()) retry->AddListener([this] { OnRetry(); });
  if (framework::widgets::AnimatedButton* close = closeButtonClick.Get()) close->AddListener([this] { OnClose(); });
}

void RemoteDownloadPopupView::Setup(const std::string& title, const std::string& headline,
                                    const std::string& description, uint64_t sizeInBytes) {
  SetText(_textTitle, title);
  SetText(_textHeadline, headline);
  SetText(_textDescription, description);
  _maxSizeInBytes = sizeInBytes;
  // The chosen unit is kept along with the text, so that loaded amounts are written in the total's
  // unit instead of picking their own.
  auto [text, format] = metagame::MetagameUtils::FormatBytesWithSuffix(Signed(sizeInBytes), kSizeNumberFormat);
  _maxSizeText = std::move(text);
  _maxSizeFormat = format;
}

void RemoteDownloadPopupView::SetupProgress(uint64_t bytes) {
  SetText(_textProgress,
          metagame::MetagameUtils::FormatBytes(Signed(bytes), _maxSizeFormat, kSizeNumberFormat) + "/" + _maxSizeText);
  // For 12 of 45 MB the bar scales to about 0.27. The cap keeps it inside its frame when more
  // bytes arrive than the announced total.
  SetBar(_progressBar, std::min(assets::DownloadProgress(bytes, _maxSizeInBytes).GetProgress(), 1.0f));
}

void RemoteDownloadPopupView::SetupRemaining(metagame::IMetagameLocalization& texts, int64_t seconds) {
  ui::Text* remaining = _textRemaining.Get();
  if (!remaining) return;
  // Activated on each call because SetupError hides this label, and a retried download needs it
  // back.
  remaining->GetGameObject().SetActive(true);
  remaining->SetText(
      texts.GetLocalizedString(kRemainingTimerKey, {metagame::MetagameUtils::PrettyStringFromSeconds(texts, seconds)}));
}

void RemoteDownloadPopupView::SetupError(metagame::IMetagameLocalization& texts,
                                         const std::optional<std::string>& message) {
  if (ui::Text* remaining = _textRemaining.Get()) remaining->GetGameObject().SetActive(false);
  // The message shares the label with the progress numbers, so the next SetupProgress overwrites
  // it.
  SetText(_textProgress, message ? *message : texts.GetLocalizedString(kFailedMessageKey, {}));
  SetBar(_progressBar, 0.0f);
  ShowErrorState(true);
}

void RemoteDownloadPopupView::SetHeadlineVisible(bool visible) {
  if (ui::Text* headline = _textHeadline.Get()) headline->GetGameObject().SetActive(visible);
}

void RemoteDownloadPopupView::TransitionEnter(double delay, std::function<void()> onComplete) {
  framework::effects::FxActionPlayer* player = _transition.Get();
  // `onComplete` is also dropped when there is no player, so callers cannot count on it running.
  if (player && !player->IsPlaying()) player->Play(delay, std::move(onComplete));
}

void RemoteDownloadPopupView::TransitionExit(double delay, std::function<void()> onComplete) {
  framework::effects::FxActionPlayer* player = _transition.Get();
  if (player && !player->IsPlaying()) player->PlayReverse(delay, std::move(onComplete));
}

// The view is reset before the event is raised, so whatever a subscriber shows in response, even a
// new error, is not wiped afterwards.
void RemoteDownloadPopupView::OnRetry() {
  SetupProgress(0);
  ShowErrorState(false);
  OnRetryCallback.Raise();
}

void RemoteDownloadPopupView::OnClose() { OnCancelCallback.Raise(); }

// The image and the retry button change together, so a retry can be pressed only while the error
// state shows.
void RemoteDownloadPopupView::ShowErrorState(bool shown) {
  SetShown(_errorImage.Get(), shown);
  SetShown(_retryButton.Get(), shown);
}

}  // namespace main_hub
