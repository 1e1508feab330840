/*
 * Loads a list of bundles as a chain in which each bundle's completion callback starts the next.
 * Load first asks the library about the names, which yields the sizes, the total and whether a
 * popup is needed, then starts the chain at index 0. The shared LoadChain is kept alive by the
 * pending library callback and by the popup's callbacks, so it outlives the Load call. Its done
 * function is where the silent and the popup variants differ.
 */
#include "ui/screens/main_hub/tour_loader.h"

#include <utility>

#include "core/logging/logger.h"

namespace main_hub {

namespace {

using Status = TourLoader::TourLoadCompletionStatus;

// One Load call, kept by its callbacks.
struct LoadChain {
  assets::IAssetBundleLibrary& library;
  std::vector<std::string> names;
  // One per name, same order.
  std::vector<uint64_t> sizes;
  // Whether the bundle needed loading when the load began: only those are
  // remote downloads, whose stats the library can report and cancel.
  std::vector<bool> downloads;
  // Set when a popup follows the load.
  std::weak_ptr<RemoteDownloadPopupViewController> popup;
  bool withPopup = false;
  std::function<void()> cancel;
  // Run once the chain ends: true after the last bundle, false at a failure.
  std::function<void(bool)> done;
};

using ChainPtr = std::shared_ptr<LoadChain>;

void QueueLoader(const ChainPtr& chain, size_t index, uint64_t loaded_bytes);

// Hands the popup the callbacks of the bundle at `index`.
void SetupPopup(const ChainPtr& chain, size_t index, uint64_t loaded_bytes) {
  const std::shared_ptr<RemoteDownloadPopupViewController> popup = chain->popup.lock();
  if (!popup) return;
  const std::string& name = chain->names[index];
  const bool download = chain->downloads[index];
  // Replaced for each bundle, so that cancel and progress refer to the one now loading. Retry
  // cancels it first and then restarts at index 0 with no bytes counted.
  popup->SetCallbacks(
      [chain, name, download] {
        if (download) chain->library.CancelAssetBundleDownload(name);
        QueueLoader(chain, 0, 0);
      },
      [chain, name, download] {
        if (download) chain->library.CancelAssetBundleDownload(name);
        if (chain->cancel) chain->cancel();
      },
      [chain, name, download, loaded_bytes]() -> RemoteDownloadPopupViewController::Progress {
        if (!download) return {false, loaded_bytes, 0};
        const assets::AssetBundleDownloadState stats = chain->library.GetDownloadStats(name);
        // Bytes of the finished bundles plus those of the running one: with 30 MB done and 5 MB
        // received, the popup gets 35 MB. The last 0 means no remaining time is given.
        return {stats.IsDownloading, loaded_bytes + stats.BytesDownloaded, 0};
      });
}

void QueueLoader(const ChainPtr& chain, size_t index, uint64_t loaded_bytes) {
  // The callbacks must be in place before the load starts: the library may complete inside
  // LoadAssetBundle and move on to the next bundle, whose callbacks a later set-up here would
  // overwrite with this bundle's.
  if (chain->withPopup) SetupPopup(chain, index, loaded_bytes);
  const std::string& name = chain->names[index];
  try {
    chain->library.LoadAssetBundle(name, [chain, index, loaded_bytes](assets::AssetBundleWrapperPtr bundle) {
      if (!bundle) {
        core::Logger::LogError("Tour bundle {Name} did not load", chain->names[index]);
        chain->done(false);
        return;
      }
      const size_t next = index + 1;
      if (next == chain->names.size()) {
        chain->done(true);
        return;
      }
      // The recorded size counts as loaded even for a bundle that was already in memory, which
      // matches the total, where it was counted too.
      QueueLoader(chain, next, loaded_bytes + chain->sizes[index]);
    });
  } catch (const assets::BundleNotFoundException& error) {
    core::Logger::LogError("Tour bundle {Name} is unknown: {Error}", name, error.what());
    chain->done(false);
  }
}

std::string Description(metagame::IMetagameLocalization& texts, TourLoader::TourDownloadReason reason) {
  switch (reason) {
    case TourLoader::TourDownloadReason::Replay:
      return texts.GetLocalizedString(TourLoader::kReplayDescriptionKey, {});
    case TourLoader::TourDownloadReason::Preview:
      return texts.GetLocalizedString(TourLoader::kPreviewDescriptionKey, {});
    case TourLoader::TourDownloadReason::Match:
      break;
  }
  return texts.GetLocalizedString(TourLoader::kMatchDescriptionKey, {});
}

}  // namespace

std::shared_ptr<RemoteDownloadPopupViewController> TourLoader::Load(
    const std::string& tourNameKey, const std::vector<std::string>& bundleNames,
    assets::IAssetBundleLibrary& assetBundleLibrary, IMainHubViewControllerFactory& viewControllerFactory,
    metagame::IMetagameLocalization& texts, TourDownloadReason downloadReason,
    std::function<void(TourLoadCompletionStatus)> complete, std::function<void()> cancel) {
  const auto finish = [complete](Status status) {
    if (complete) complete(status);
  };
  // An empty list has to stop here, since QueueLoader reads names[index] without a check.
  if ((downloadReason == TourDownloadReason::Preview && !allowArenasOnPreview) || bundleNames.empty()) {
    finish(Status::NoArenasToLoad);
    return nullptr;
  }

  auto chain = std::make_shared<LoadChain>(LoadChain{assetBundleLibrary, bundleNames, {}, {}, {}, false, {}, {}});
  uint64_t total = 0;
  bool needs_download = false;
  // Checks the whole list before loading anything, so an unknown name at the end fails without the
  // earlier bundles having been loaded.
  for (const std::string& name : bundleNames) {
    assets::WillNeedLoadResult need;
    try {
      need = assetBundleLibrary.WillNeedLoad(name);
    } catch (const assets::BundleNotFoundException& error) {
      core::Logger::LogError("Tour bundle {Name} is unknown: {Error}", name, error.what());
      finish(Status::Failed);
      return nullptr;
    }
    chain->sizes.push_back(need.SizeInBytes);
    chain->downloads.push_back(need.NeedsLoad);
    total += need.SizeInBytes;
    needs_download = needs_download || need.NeedsLoad;
  }

  if (!needs_download) {
    // Captures finish and not the chain, which would otherwise own itself.
    chain->done = [finish](bool success) { finish(success ? Status::Succeeded : Status::Failed); };
    QueueLoader(chain, 0, 0);
    return nullptr;
  }

  std::shared_ptr<RemoteDownloadPopupViewController> popup =
      viewControllerFactory.CreateRemoteDownloadPopupViewController();
  const bool headline = !tourNameKey.empty();
  popup->Setup(texts.GetLocalizedString(kTitleKey, {}),
               headline ? texts.GetLocalizedString(kHeadlineKey, {texts.GetLocalizedString(tourNameKey, {})}) : "",
               Description(texts, downloadReason), total);
  popup->SetHeadlineVisible(headline);
  // The chain holds the popup weakly because the popup's callbacks hold the chain; a strong
  // pointer would make a cycle that keeps both alive.
  chain->popup = popup;
  chain->withPopup = true;
  chain->cancel = std::move(cancel);
  // With a weak pointer the load can outlast the popup and still report its status. The popup
  // changes state before the caller's complete runs.
  chain->done = [weak = std::weak_ptr<RemoteDownloadPopupViewController>(popup), finish](bool success) {
    const std::shared_ptr<RemoteDownloadPopupViewController> shown = weak.lock();
    if (success) {
      if (shown) shown->SetupComplete();
      finish(Status::Succeeded);
    } else {
      if (shown) shown->SetupError(std::nullopt);
      finish(Status::Failed);
    }
  };
  QueueLoader(chain, 0, 0);
  return popup;
}

}  // namespace main_hub
