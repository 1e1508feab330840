/*
 * Records what a screen asks for and parks the latest pair of callbacks, so the test decides when
 * the download finishes or is cancelled. Running either callback empties both slots.
 */
#include "testing/screens/recording_downloader_helper.h"

#include <utility>

namespace testing_screens {

framework::ViewControllerPtr RecordingDownloaderHelper::DownloadAndShowPopup(
    const std::string& popupTitle, const std::string& popupHeadline, const std::string& downloadDescription,
    std::vector<std::string> bundleNames, assets::IAssetBundleLibrary& bundleLibrary,
    std::function<void(bool)> completion, std::function<void()> cancel) {
  requests.push_back({popupTitle, popupHeadline, downloadDescription, std::move(bundleNames), &bundleLibrary});
  completion_ = std::move(completion);
  cancel_ = std::move(cancel);
  return popup;
}

bool RecordingDownloaderHelper::Complete() {
  // Both slots are emptied before the callback runs, so a callback that starts another download
  // keeps the new pair it stores.
  std::function<void(bool)> completion = std::exchange(completion_, nullptr);
  cancel_ = nullptr;
  if (!completion) return false;
  completion(true);
  return true;
}

bool RecordingDownloaderHelper::Cancel() {
  std::function<void()> cancel = std::exchange(cancel_, nullptr);
  completion_ = nullptr;
  if (!cancel) return false;
  cancel();
  return true;
}

}  // namespace testing_screens
