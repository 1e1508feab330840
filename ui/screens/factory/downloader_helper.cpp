#include "ui/screens/factory/downloader_helper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "core/logging/logger.h"

namespace screens {
namespace {

using Popup = main_hub::RemoteDownloadPopupViewController;

// One call's queue, kept by the popup's callbacks and the running load.
struct Downloader {
  assets::IAssetBundleLibrary& library;
  // The bundles that need a load, with their sizes.
  std::vector<std::string> names;
  std::vector<uint64_t> sizes;
  std::weak_ptr<Popup> popup;
  std::function<void(bool)> completion;
  std::function<void()> cancel;
  // Frame-loop state: the bundle loading, how to detach its completion
  // handler, and a count that turns a detached handler's late call into nothing.
  size_t index = 0;
  std::function<void()> unregister;
  uint64_t generation = 0;

  void Detach() {
    ++generation;
    if (std::function<void()> detach = std::exchange(unregister, nullptr)) detach();
  }
};

using DownloaderPtr = std::shared_ptr<Downloader>;

void Step(const DownloaderPtr& d, size_t index, uint64_t finishedBytes);

void Fail(const DownloaderPtr& d) {
  if (const std::shared_ptr<Popup> popup = d->popup.lock()) popup->SetupError(std::nullopt);
}

void Succeed(const DownloaderPtr& d) {
  if (const std::shared_ptr<Popup> popup = d->popup.lock()) popup->SetupComplete();
  if (d->completion) d->completion(true);
}

void Begin(const DownloaderPtr& d) { Step(d, 0, 0); }

void SetCallbacks(const DownloaderPtr& d, const std::string& name, uint64_t finishedBytes) {
  const std::shared_ptr<Popup> popup = d->popup.lock();
  if (!popup) return;
  popup->SetCallbacks(
      [d, name] {
        d->Detach();
        try {
          d->library.CancelAssetBundleDownload(name);
        } catch (const assets::BundleNotFoundException&) {
          // Nothing of it downloads.
        }
        Begin(d);
      },
      [d] {
        // The download goes on; the popup is gone before the caller hears of the cancel.
        d->Detach();
        if (const std::shared_ptr<Popup> shown = d->popup.lock()) shown->SelfDismiss();
        if (d->cancel) d->cancel();
      },
      [d, name, finishedBytes]() -> Popup::Progress {
        try {
          const assets::AssetBundleDownloadState stats = d->library.GetDownloadStats(name);
          return {stats.IsDownloading, finishedBytes + stats.BytesDownloaded, 0};
        } catch (const assets::BundleNotFoundException&) {
          return {false, finishedBytes, 0};
        }
      });
}

void Step(const DownloaderPtr& d, size_t index, uint64_t finishedBytes) {
  d->index = index;
  const std::string name = d->names[index];
  SetCallbacks(d, name, finishedBytes);
  const uint64_t generation = ++d->generation;
  uint64_t id = 0;
  try {
    id = d->library.LoadAssetBundle(name, [d, index, finishedBytes, generation](assets::AssetBundleWrapperPtr bundle) {
      if (generation != d->generation) return;
      d->unregister = nullptr;
      if (!bundle) {
        core::Logger::LogError("Bundle {Name} did not download", d->names[index]);
        Fail(d);
        return;
      }
      const uint64_t finished = finishedBytes + d->sizes[index];
      if (index + 1 == d->names.size()) {
        Succeed(d);
      } else {
        Step(d, index + 1, finished);
      }
    });
  } catch (const assets::BundleNotFoundException& error) {
    core::Logger::LogError("Bundle {Name} is unknown: {Error}", name, error.what());
    Fail(d);
    return;
  }
  // An answer inside the call has already moved the queue on.
  if (id != 0 && generation == d->generation) {
    d->unregister = [&library = d->library, name, id] { library.UnregisterAssetBundleLoadCallback(name, id); };
  }
}

}  // namespace

framework::ViewControllerPtr DownloaderHelper::DownloadAndShowPopup(
    const std::string& popupTitle, const std::string& popupHeadline, const std::string& downloadDescription,
    std::vector<std::string> bundleNames, assets::IAssetBundleLibrary& bundleLibrary,
    std::function<void(bool)> completion, std::function<void()> cancel) {
  auto d = std::make_shared<Downloader>(
      Downloader{bundleLibrary, {}, {}, {}, std::move(completion), std::move(cancel), 0, nullptr, 0});
  uint64_t total = 0;
  for (std::string& name : bundleNames) {
    assets::WillNeedLoadResult need;
    try {
      need = bundleLibrary.WillNeedLoad(name);
    } catch (const assets::BundleNotFoundException&) {
      // Kept: its load fails the queue in turn, with the error state to show for it.
      need = {true, 0};
    }
    if (!need.NeedsLoad) continue;
    d->names.push_back(std::move(name));
    d->sizes.push_back(need.SizeInBytes);
    total += need.SizeInBytes;
  }
  if (d->names.empty()) {
    if (d->completion) d->completion(true);
    return nullptr;
  }
  const std::shared_ptr<Popup> popup = _screens.CreateRemoteDownloadPopupViewController();
  d->popup = popup;
  popup->SetHeadlineVisible(!popupHeadline.empty());
  popup->Setup(popupTitle, popupHeadline, downloadDescription, total);
  Begin(d);
  return popup;
}

}  // namespace screens
