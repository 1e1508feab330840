#pragma once

// IMainHubViewControllerFactory is what the hub's screens ask of the screen
// factory: each call builds a new controller over its view template from
// the view bundle, set up with the factory's services and not presented.
// The screen factory implements it. Frame-loop only.

#include <memory>

#include "ui/screens/main_hub/remote_download_popup_view_controller.h"

namespace main_hub {

class IMainHubViewControllerFactory {
 public:
  virtual ~IMainHubViewControllerFactory() = default;
  // The download popup over the view template "RemoteDownloadPopupView".
  virtual std::shared_ptr<RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() = 0;
};

}  // namespace main_hub
