#pragma once

// DownloaderHelper is the screen factory's bundle download behind the
// remote-download popup: of the names given, it keeps those the library
// says still need a load, announces their total size (the headline only
// when one is given), then loads them one after the other while the popup
// follows the bytes of the finished bundles plus the running one. Success
// closes the popup and runs the completion with true; a failure shows the
// popup's error state and waits for the player: retry lets go of the
// running load, cancels its download and starts again from the first
// bundle (the loaded ones finish at once); cancel lets go of the running
// load (its download goes on) and runs the cancel callback as the popup
// closes. A list with nothing left to load runs the completion with true
// inside the call and returns no popup. A name the library does not know
// fails the queue when its turn comes (logged). Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/shared/i_downloader_helper.h"

namespace screens {

class DownloaderHelper final : public shared::IDownloaderHelper {
 public:
  // REQUIRES: `screens` outlives every popup this builds.
  explicit DownloaderHelper(main_hub::IMainHubViewControllerFactory& screens) : _screens(screens) {}

  framework::ViewControllerPtr DownloadAndShowPopup(const std::string& popupTitle, const std::string& popupHeadline,
                                                    const std::string& downloadDescription,
                                                    std::vector<std::string> bundleNames,
                                                    assets::IAssetBundleLibrary& bundleLibrary,
                                                    std::function<void(bool)> completion,
                                                    std::function<void()> cancel) override;

 private:
  main_hub::IMainHubViewControllerFactory& _screens;
};

}  // namespace screens
