#pragma once

// RecordingDownloaderHelper is the bundle download behind its popup, for
// tests: it records every request, answers the popup the test set (none by
// default), and keeps the last request's callbacks for the test to run as a
// finished download or a cancel. Frame-loop only; nothing runs inside a call.

#include <functional>
#include <string>
#include <vector>

#include "ui/screens/shared/i_downloader_helper.h"

namespace testing_screens {

class RecordingDownloaderHelper final : public shared::IDownloaderHelper {
 public:
  struct Request {
    std::string popupTitle;
    std::string popupHeadline;
    std::string downloadDescription;
    std::vector<std::string> bundleNames;
    assets::IAssetBundleLibrary* bundleLibrary = nullptr;
  };

  framework::ViewControllerPtr DownloadAndShowPopup(const std::string& popupTitle, const std::string& popupHeadline,
                                                    const std::string& downloadDescription,
                                                    std::vector<std::string> bundleNames,
                                                    assets::IAssetBundleLibrary& bundleLibrary,
                                                    std::function<void(bool)> completion,
                                                    std::function<void()> cancel) override;

  // ---- Test verbs: each runs the last request's callback (and drops the other); false when there is none. ----
  bool Complete();
  bool Cancel();

  std::vector<Request> requests;
  // What every request answers.
  framework::ViewControllerPtr popup;

 private:
  std::function<void(bool)> completion_;
  std::function<void()> cancel_;
};

}  // namespace testing_screens
