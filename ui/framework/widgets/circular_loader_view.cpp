/*
 * Shows, hides and fills a circular download indicator, and provides a link through which a
 * download can drive it without owning it. Progress reports set the fill amount from the share of
 * bytes received. LoaderLink wraps a weak reference in a WeakLoader, which looks the view up again
 * on each forwarded call.
 */
#include "ui/framework/widgets/circular_loader_view.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace framework::widgets {

// Switches the whole game object on or off, so anything placed beneath the loader appears and
// disappears with it.
void CircularLoaderView::Present() { GetGameObject().SetActive(true); }

void CircularLoaderView::Dismiss() { GetGameObject().SetActive(false); }

void CircularLoaderView::OnDownloadProgressChanged(const assets::IDownloadProgress& progress) {
  if (_loadingFill == nullptr) return;
  const auto downloaded = static_cast<float>(static_cast<double>(progress.GetDownloadedSizeInBytes()));
  const auto total = static_cast<float>(static_cast<double>(progress.GetSizeInBytes()));
  // A total of 0 gives an empty arc instead of a division by zero; 25 of 100 bytes gives 0.25.
  _loadingFill->SetFillAmount(total == 0.0f ? 0.0f : downloaded / total);
}

namespace {

// A download may outlast the view it reports to, so the link checks that the view still exists
// before each forwarded call.
class WeakLoader final : public assets::IDownloadProgressLoaderView {
 public:
  explicit WeakLoader(engine::Weak<CircularLoaderView> loader) : loader_(std::move(loader)) {}
  void Present() override {
    if (auto* loader = loader_.Get()) loader->Present();
  }
  void Dismiss() override {
    if (auto* loader = loader_.Get()) loader->Dismiss();
  }
  void OnDownloadProgressChanged(const assets::IDownloadProgress& progress) override {
    if (auto* loader = loader_.Get()) loader->OnDownloadProgressChanged(progress);
  }
  void OnDownloadCompleted() override {}
  void OnDownloadNotFound() override {}

 private:
  engine::Weak<CircularLoaderView> loader_;
};

}  // namespace

// The caller shares ownership of the link only; holding it does not keep the loader view alive.
std::shared_ptr<assets::IDownloadProgressLoaderView> LoaderLink(engine::Weak<CircularLoaderView> loader) {
  return std::make_shared<WeakLoader>(std::move(loader));
}

}  // namespace framework::widgets
