#pragma once

// TournamentLoadingViewController is what the events tab shows while a tournament's art bundle is not on the device:
// the teaser view behind the download popup, presented over the hub. A finished download takes the popup off and runs
// the tab's completion (it rebuilds); a failed one, a cancel or the back key take it off and run the exit once.
// TournamentLoadingView is the teaser view itself. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "metagame/models/metagame_localization.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/i_downloader_helper.h"
#include "ui/screens/tournaments/event_teaser_view.h"
#include "ui/screens/tournaments/event_view_controller.h"

namespace tournaments {

class TournamentLoadingView : public EventTeaserView {};

class TournamentLoadingViewController final : public framework::ViewControllerImplementation<TournamentLoadingView>,
                                              public IEventViewController {
 public:
  using Action = std::function<void()>;

  // What the screen is built over; every reference outlives it.
  struct Services {
    shared::IDownloaderHelper& downloaderHelper;
    assets::IAssetBundleLibrary& assetBundleLibrary;
    // Presents the download popup.
    framework::ViewController& mainHub;
    metagame::IMetagameLocalization& texts;
  };

  // Builds the view (throws as the screen base does). Either action may be empty.
  TournamentLoadingViewController(engine::World& world, const std::string& viewTemplate, Services services,
                                  std::string bundleName, Action onCompleted, Action onExit);

  void Present() override { ShowLoadingPopup(); }
  void Dismiss() override { DismissPopup(); }
  void Back() override;

 private:
  void ShowLoadingPopup();
  void DismissPopup();
  void OnExit();
  void OnDownloadCompleted();

  Services _s;
  const std::string _bundleName;
  Action _onCompleted;
  Action _onExit;
  framework::ViewControllerPtr _downloaderVc;
  bool _exited = false;
};

}  // namespace tournaments
