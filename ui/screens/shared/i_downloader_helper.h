#pragma once

// IDownloaderHelper downloads a list of asset bundles one after the other
// behind the remote-download popup, as the tournament loading screen uses it:
// the popup announces the total size of the bundles that still need a load,
// shows the running progress, offers a retry after a failure and a cancel at
// any time. The caller presents the returned popup; once every bundle has
// loaded the popup closes itself and `completion` runs with true, and a
// cancel closes it and runs `cancel` (a running download goes on). The screen
// factory implements it, building the popup through itself. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_library.h"
#include "ui/framework/view_controller.h"

namespace shared {

class IDownloaderHelper {
 public:
  virtual ~IDownloaderHelper() = default;
  // No headline is shown for an empty `popupHeadline`. Either callback may be
  // empty. REQUIRES: `bundleLibrary` outlives the popup.
  virtual framework::ViewControllerPtr DownloadAndShowPopup(
      const std::string& popupTitle, const std::string& popupHeadline, const std::string& downloadDescription,
      std::vector<std::string> bundleNames, assets::IAssetBundleLibrary& bundleLibrary,
      std::function<void(bool)> completion, std::function<void()> cancel) = 0;
};

}  // namespace shared
