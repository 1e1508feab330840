#pragma once

// Switchable stand-ins of the hub's two event popups: RecordingTournamentEvent
// is due while `due` is set; RecordingInboxPopupEvent holds a message while
// `has_message` is set, and consuming it clears that and answers `may_see`.
// Both count their calls and build no screen (they answer null).
// Frame-loop only.

#include <functional>
#include <memory>

#include "ui/screens/main_hub/inbox_popup_event.h"
#include "ui/screens/main_hub/tournament_event.h"

namespace testing_main_hub {

class RecordingTournamentEvent final : public main_hub::ITournamentEvent {
 public:
  bool due = false;
  int created = 0;

  bool ShouldShowTournamentEvent() const override { return due; }
  std::shared_ptr<framework::ViewController> CreateAndSetupViewController(framework::ViewController&,
                                                                          std::function<void()>) override {
    ++created;
    return nullptr;
  }
};

class RecordingInboxPopupEvent final : public main_hub::IInboxPopupEvent {
 public:
  bool has_message = false;
  // Whether the player reached the message's minimum tour.
  bool may_see = true;
  int consumed = 0;
  int created = 0;

  bool ShouldShowMessage() const override { return has_message; }
  bool ConsumeMessage() override {
    ++consumed;
    has_message = false;
    return may_see;
  }
  std::shared_ptr<framework::ViewController> CreateAndSetupViewController(framework::ViewController&,
                                                                          std::function<void()>) override {
    ++created;
    return nullptr;
  }
};

}  // namespace testing_main_hub
