#pragma once

// IReplayPlayback is the match history's entry into a replay's playback: the history fetched the replay itself
// (and reported it seen), and the playback goes on from loading the replay's tour, shown from the local player's
// side, its download popup over the screen the history gives. A tour that fails to download ends it with the
// popup's error state. The replay player implements it. IReplayScreenFactory is what the playback asks of the
// screen factory: the download popup, a generic popup and a new main hub, each built anew and not presented.
// Frame-loop only.

#include <memory>

#include "match/networking/replay.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"

namespace social {

class IReplayScreenFactory : public main_hub::IMainHubViewControllerFactory {
 public:
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
  virtual std::shared_ptr<framework::ViewController> CreateMainHubViewController() = 0;
};

class IReplayPlayback {
 public:
  virtual ~IReplayPlayback() = default;
  // REQUIRES: replay is not null.
  virtual void PlayFetchedReplay(std::shared_ptr<const networking::Replay> replay,
                                 framework::ViewControllerPtr downloadPopupPresenter) = 0;
};

}  // namespace social
