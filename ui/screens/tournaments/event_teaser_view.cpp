/*
 * Plays one effect forward to enter and the same effect backward to leave. Without a player the
 * delay is ignored and a non-empty callback runs inside the call itself, before it returns.
 */
#include "ui/screens/tournaments/event_teaser_view.h"

#include <utility>

namespace tournaments {

void EventTeaserView::TransitionEnter(double delay, std::function<void()> callback) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->Play(delay, std::move(callback));
  } else if (callback) {
    callback();
  }
}

void EventTeaserView::TransitionExit(double delay, std::function<void()> callback) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->PlayReverse(delay, std::move(callback));
  } else if (callback) {
    callback();
  }
}

}  // namespace tournaments
