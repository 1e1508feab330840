#pragma once

// ITournamentEvent is the daily tournament-event popup as the hub sees it:
// whether it is due (a registration is open to a player far enough along,
// its art is ready, and it was not shown today) and its screen. The
// tournament screens implement it; NullTournamentEvent is never due and
// builds nothing. Frame-loop only.

#include <functional>
#include <memory>

#include "ui/framework/view_controller.h"

namespace main_hub {

class ITournamentEvent {
 public:
  virtual ~ITournamentEvent() = default;
  virtual bool ShouldShowTournamentEvent() const = 0;
  // A new popup to present over `hub`, not presented; it runs
  // `finishedPresentingCallback` (may be empty) when it closes. Null when
  // there is nothing to show.
  virtual std::shared_ptr<framework::ViewController> CreateAndSetupViewController(
      framework::ViewController& hub, std::function<void()> finishedPresentingCallback) = 0;
};

class NullTournamentEvent final : public ITournamentEvent {
 public:
  bool ShouldShowTournamentEvent() const override { return false; }
  std::shared_ptr<framework::ViewController> CreateAndSetupViewController(framework::ViewController&,
                                                                          std::function<void()>) override {
    return nullptr;
  }
};

}  // namespace main_hub
