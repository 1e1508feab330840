/*
 * Turns polled download progress into widget changes and passes retry and cancel on to the
 * installed callbacks. The base Update asks the progress callback and calls the virtual
 * UpdateLoadProgress, where a view converts the byte count using the total that Setup stored.
 * Setup has to come first: until then the total is 0 and the bar or fill stays empty. Widgets are
 * held weakly and looked up at every use, so an absent one is skipped.
 */
#include "assets/items/loader_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"

namespace assets {

namespace {

void SetText(const engine::Weak<ui::Text>& text, std::string value) {
  if (ui::Text* shown = text.Get()) shown->SetText(std::move(value));
}

void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

// bytes ÷ total in single precision, at most 1; 0 for an unknown total (the division would not be finite).
float Share(int64_t bytes, int64_t total) {
  if (total <= 0) return 0.0f;
  // Both sides are cast before dividing to keep the fraction: 100 of 400 gives 0.25, where integer
  // division would give 0.
  return std::min(static_cast<float>(bytes) / static_cast<float>(total), 1.0f);
}

}  // namespace

bool ILoaderView::IsLive(const engine::Weak<ILoaderView>& view) {
  ILoaderView* live = view.Get();
  return live && !live->GetGameObject().IsBeingDestroyed();
}

void ILoaderView::Retry() {
  if (RetryCallback) RetryCallback();
}

void ILoaderView::Cancel(bool canCancel) {
  if (CancelCallback) CancelCallback(canCancel);
}

void ILoaderView::Update() {
  if (!ProgressCallback) return;
  const LoaderProgress progress = ProgressCallback();
  // While nothing is downloading the widgets are left alone, so the last progress stays visible.
  if (progress.IsDownloading) UpdateLoadProgress(progress.BytesDownloaded, progress.Seconds);
}

std::string ILoaderView::Localized(const char* key) const {
  services::LocalizationManager* manager = services::LocalizationManager::Instance(GetWorld());
  return manager ? manager->GetLocalizedString(key) : std::string(key);
}

void CharacterLoaderView::Setup(int64_t totalSize) {
  _totalSize = totalSize;
  _maxSizeInBytes = totalSize;
  // The unit picked for the total is kept for the received bytes: 12582912 gives "12 MB", so
  // 3670016 later reads "3.5" before the slash.
  auto [text, format] = metagame::MetagameUtils::FormatBytesWithSuffix(totalSize, "N0");
  _maxSizeText = std::move(text);
  _maxSizeFormat = format;
  SetText(_textRetry, Localized(kRetryLabelKey));
  SetText(_textWifi, Localized(kWifiWarningKey));
}

void CharacterLoaderView::UpdateLoadProgress(int64_t bytes, int64_t /*seconds*/) {
  SetText(_loadedSizeText, metagame::MetagameUtils::FormatBytes(bytes, _maxSizeFormat, "N1") + "/" + _maxSizeText);
  if (ui::RectTransform* bar = _loadingBar.Get()) {
    bar->GetTransform().SetLocalScale({Share(bytes, _totalSize), 1.0f, 1.0f});
  }
}

void CharacterLoaderView::Retry() {
  // The callback runs first; the lines after it then bring back the downloading look, undoing
  // SetupError.
  ILoaderView::Retry();
  if (ui::Text* wifi = _textWifi.Get()) wifi->GetGameObject().SetActive(true);
  Show(_retryButton, false);
  Show(_errorImage, false);
}

void CharacterLoaderView::SetupError(const std::string& /*message*/) {
  if (ui::Text* wifi = _textWifi.Get()) wifi->GetGameObject().SetActive(false);
  Show(_errorImage, true);
  Show(_retryButton, true);
}

void SkinSpriteLoaderView::Setup(int64_t totalSize) {
  _totalSize = totalSize;
  SetText(_textRetry, Localized(CharacterLoaderView::kRetryLabelKey));
}

void SkinSpriteLoaderView::UpdateLoadProgress(int64_t bytes, int64_t /*seconds*/) {
  if (ui::Image* fill = _loadingFill.Get()) fill->SetFillAmount(Share(bytes, _totalSize));
}

void SkinSpriteLoaderView::Retry() {
  ILoaderView::Retry();
  Show(_retryButton, false);
  Show(_errorImage, false);
}

// The retry button is not touched here and keeps its current state.
void SkinSpriteLoaderView::SetupError(const std::string& /*message*/) { Show(_errorImage, true); }

}  // namespace assets
