#pragma once

// CircularLoaderView is the circular progress shown over an image whose art
// is still downloading: present while the image waits, its arc filled by
// the download's share of bytes (empty while the total is unknown), hidden
// when dismissed. Completion and not-found leave it as it is. Frame-loop
// only.

#include <memory>

#include "assets/items/asset_promise_usecase.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"

namespace ui {
class Image;
}

namespace framework::widgets {

class CircularLoaderView final : public engine::Component, public assets::IDownloadProgressLoaderView {
 public:
  void Present() override;
  void Dismiss() override;
  void OnDownloadProgressChanged(const assets::IDownloadProgress& progress) override;
  void OnDownloadCompleted() override {}
  void OnDownloadNotFound() override {}

  // Template value: the image whose fill amount draws the arc.
  ui::Image* _loadingFill = nullptr;
};

// A loader view for a sprite promise that forwards to `loader` while it lives and does nothing once it is gone.
std::shared_ptr<assets::IDownloadProgressLoaderView> LoaderLink(engine::Weak<CircularLoaderView> loader);

}  // namespace framework::widgets
