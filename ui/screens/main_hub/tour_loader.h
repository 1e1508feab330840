#pragma once

// TourLoader makes sure a tour's scene bundles are loaded before a match, a
// replay or a preview uses them. The bundles load one after another, never
// in parallel. When nothing has to be downloaded they load silently;
// otherwise Load returns a download popup for the caller to present, which
// follows the progress and offers retry after a failure and cancel at any
// time. Previews load no arena bundles while allowArenasOnPreview is off.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_library.h"
#include "metagame/models/metagame_localization.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/main_hub/remote_download_popup_view_controller.h"

namespace main_hub {

class TourLoader {
 public:
  // Off: a preview never loads or downloads arena bundles.
  static constexpr bool allowArenasOnPreview = false;

  enum class TourDownloadReason : int32_t { Match = 0, Replay = 1, Preview = 2 };
  enum class TourLoadCompletionStatus : int32_t { Succeeded = 0, Failed = 1, NoArenasToLoad = 2 };

  static constexpr const char* kTitleKey = "download_arena_title_generic";
  static constexpr const char* kHeadlineKey = "download_arena_headline";
  static constexpr const char* kReplayDescriptionKey = "download_replay_description";
  static constexpr const char* kMatchDescriptionKey = "download_tour_selection_description";
  static constexpr const char* kPreviewDescriptionKey = "download_tour_preview_description";

  // Loads `bundleNames` in order.
  // - A preview (while previews are off) or no bundles: complete(NoArenasToLoad)
  //   inside the call, no library call, none returned.
  // - Nothing to download: the bundles load silently, then complete(Succeeded);
  //   a bundle that does not load ends it with complete(Failed). None returned.
  // - Otherwise: a new popup, set up and not presented, which the caller
  //   presents and then owns. Success closes it and runs complete(Succeeded);
  //   a failure shows its error state and runs complete(Failed); a retry
  //   starts over from the first bundle (the loaded ones finish at once), so
  //   complete may run again; a cancel cancels the running download, runs
  //   `cancel` and closes the popup.
  // A name the library does not know logs it and ends the load with
  // complete(Failed). `complete` may run inside the call when the bundles
  // are in memory; `complete` and `cancel` may be empty.
  // REQUIRES: the library, the factory and `texts` outlive the load and its popup.
  static std::shared_ptr<RemoteDownloadPopupViewController> Load(
      const std::string& tourNameKey, const std::vector<std::string>& bundleNames,
      assets::IAssetBundleLibrary& assetBundleLibrary, IMainHubViewControllerFactory& viewControllerFactory,
      metagame::IMetagameLocalization& texts, TourDownloadReason downloadReason,
      std::function<void(TourLoadCompletionStatus)> complete, std::function<void()> cancel);
};

}  // namespace main_hub
