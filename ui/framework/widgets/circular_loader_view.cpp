#include "ui/framework/widgets/circular_loader_view.h"

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace framework::widgets {

void CircularLoaderView::Present() { GetGameObject().SetActive(true); }

void CircularLoaderView::Dismiss() { GetGameObject().SetActive(false); }

void CircularLoaderView::OnDownloadProgressChanged(const assets::IDownloadProgress& progress) {
  if (_loadingFill == nullptr) return;
  const auto downloaded = static_cast<float>(static_cast<double>(progress.GetDownloadedSizeInBytes()));
  const auto total = static_cast<float>(static_cast<double>(progress.GetSizeInBytes()));
  _loadingFill->SetFillAmount(total == 0.0f ? 0.0f : downloaded / total);
}

}  // namespace framework::widgets
