/*
 * Carries out the waiting, progress and completion steps that SetPromise triggers for a sprite
 * image, checking at each step that the image or the optional progress view is there.
 */
#include "assets/items/asset_promise_usecase.h"

#include "platform/ui/image.h"

namespace assets {

namespace {

// False when the image is gone (nothing changed).
bool ShowSprite(const engine::Weak<ui::Image>& image, const SpriteAsset& sprite) {
  ui::Image* shown = image.Get();
  if (!shown) return false;
  shown->SetEnabled(true);
  shown->SetSprite(sprite);
  return true;
}

void Hide(const engine::Weak<ui::Image>& image) {
  if (ui::Image* hidden = image.Get()) hidden->SetEnabled(false);
}

}  // namespace

void BlankImagePromiseUseCase::OnComplete(const SpriteAsset& sprite) { ShowSprite(_image, sprite); }

void BlankImagePromiseUseCase::OnWaitingPromise() { Hide(_image); }

void LoaderProgressImagePromiseUsecase::OnComplete(const SpriteAsset& sprite) {
  if (ShowSprite(_image, sprite) && _listener) _listener->Dismiss();
}

void LoaderProgressImagePromiseUsecase::OnWaitingPromise() {
  Hide(_image);
  if (_listener) _listener->Present();
}

void LoaderProgressImagePromiseUsecase::OnDownloadProgress(const IDownloadProgress& progress) {
  if (_listener) _listener->OnDownloadProgressChanged(progress);
}

void LoaderProgressImagePromiseUsecase::UnregisterFromOldPromise() {
  // Detaches first, so the old promise can no longer report to the view being dismissed.
  // SetPromise runs this before its first promise too, so Dismiss can arrive with no Present
  // before it.
  AssetPromiseUsecase::UnregisterFromOldPromise();
  if (_listener) _listener->Dismiss();
}

}  // namespace assets
