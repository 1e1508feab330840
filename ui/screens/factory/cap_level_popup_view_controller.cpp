/*
 * Ties the popup's three exit events to the opener's callbacks, one stored subscription for each,
 * so a later setup replaces the earlier ones; an empty callback is subscribed too but does
 * nothing.
 */
#include "ui/screens/factory/cap_level_popup_view_controller.h"

#include <utility>

namespace screens {
namespace {

core::Subscription Run(core::Event<>& event, main_hub::ICapLevelPopupViewController::Action action) {
  return event.Subscribe([action = std::move(action)] {
    if (action) action();
  });
}

}  // namespace

void CapLevelPopupViewController::SetupCallbacks(Action closed, Action continued, Action openedLineUp) {
  _closed = Run(Closed, std::move(closed));
  _continued = Run(Continued, std::move(continued));
  _openedLineUp = Run(OpenedLineUp, std::move(openedLineUp));
}

}  // namespace screens
