/*
 * Plays the tab's enter and exit effects; a caller waiting on the enter transition still gets its
 * callback when there is no player.
 */
#include "ui/screens/progression/events_view.h"

#include <utility>

namespace progression {

void EventsView::TransitionEnter(std::function<void()> on_complete) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->Play(0.0, std::move(on_complete));
  } else if (on_complete) {
    on_complete();
  }
}

void EventsView::PlayExit() {
  if (framework::effects::FxActionPlayer* player = _transitionExit.Get()) player->Play();
}

}  // namespace progression
