#pragma once

// AssetPromiseUsecase<T> binds one promise at a time to something it draws:
// SetPromise detaches from the previous promise, shows the waiting state and
// follows the new promise's completion and progress. The two sprite use
// cases drive a UI image: hidden while waiting, shown with the sprite when it
// arrives; the loader variant also presents a progress view meanwhile and
// dismisses it when shown or replaced. Destroying a use case detaches it, so
// a promise that outlives it reaches nothing. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>

#include "assets/bundles/download_progress.h"
#include "assets/items/asset_promise.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"

namespace assets {

using SpriteAsset = std::optional<engine::Sprite>;

template <typename T>
class AssetPromiseUsecase {
 public:
  virtual ~AssetPromiseUsecase() { Dispose(); }
  AssetPromiseUsecase() = default;
  AssetPromiseUsecase(const AssetPromiseUsecase&) = delete;
  AssetPromiseUsecase& operator=(const AssetPromiseUsecase&) = delete;

  // A null promise leaves the use case idle.
  void SetPromise(AssetPromisePtr<T> promise) {
    UnregisterFromOldPromise();
    if (!promise) {
      _promise.reset();
      return;
    }
    _promise = promise;
    OnWaitingPromise();
    // Ids first: a completed promise calls back inside OnComplete.
    progress_id_ = promise->OnDownloadProgress([this](const IDownloadProgress& p) { OnDownloadProgress(p); });
    complete_id_ = promise->OnComplete([this](const T& asset) { OnComplete(asset); });
  }
  // Detaches from the current promise, which stays stored.
  void Dispose() {
    if (!_promise) return;
    _promise->UnregisterOnComplete(complete_id_);
    _promise->UnregisterOnDownloadProgress(progress_id_);
  }
  const AssetPromisePtr<T>& CurrentPromise() const { return _promise; }

 protected:
  virtual void OnComplete(const T& asset) = 0;
  virtual void OnWaitingPromise() = 0;
  virtual void OnDownloadProgress(const IDownloadProgress&) {}
  virtual void UnregisterFromOldPromise() { Dispose(); }

 private:
  AssetPromisePtr<T> _promise;
  uint64_t complete_id_ = 0;
  uint64_t progress_id_ = 0;
};

class BlankImagePromiseUseCase : public AssetPromiseUsecase<SpriteAsset> {
 public:
  explicit BlankImagePromiseUseCase(ui::Image* image) : _image(image) {}

 protected:
  void OnComplete(const SpriteAsset& sprite) override;
  void OnWaitingPromise() override;

 private:
  engine::Weak<ui::Image> _image;
};

// A small view shown while a sprite downloads.
class IDownloadProgressLoaderView : public IDownloadProgressListener {
 public:
  virtual void Present() = 0;
  virtual void Dismiss() = 0;
};

class LoaderProgressImagePromiseUsecase : public AssetPromiseUsecase<SpriteAsset> {
 public:
  // `listener` may be null.
  LoaderProgressImagePromiseUsecase(ui::Image* image, std::shared_ptr<IDownloadProgressLoaderView> listener)
      : _image(image), _listener(std::move(listener)) {}

 protected:
  void OnComplete(const SpriteAsset& sprite) override;
  void OnWaitingPromise() override;
  void OnDownloadProgress(const IDownloadProgress& progress) override;
  void UnregisterFromOldPromise() override;

 private:
  engine::Weak<ui::Image> _image;
  std::shared_ptr<IDownloadProgressLoaderView> _listener;
};

}  // namespace assets
