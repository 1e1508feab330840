#pragma once

// IMatchHandler is the match flow as the match screen sees it: it tells the
// screen when the match connection drops before the end (OnDisconnected) and
// when the end has been applied (OnEnded, raised before the end-of-match
// screen goes over the match screen); Start says the screen is up, Cancel
// that the player left after a disconnection. It is also the screen's
// IGameplayHandler. The match's game loop is the shared loop contract of
// match/loop. The client's match handlers implement these. Frame-loop only.

#include "core/event.h"
#include "match/front_end/gameplay_handler.h"
#include "match/loop/game_loop.h"

namespace front_end {

using IGameLoop = match_loop::IGameLoop;

class IMatchHandler : public IGameplayHandler {
 public:
  virtual core::Event<>& OnDisconnected() = 0;
  virtual core::Event<>& OnEnded() = 0;
  // The match screen is presented: the match monitor starts.
  virtual void Start() = 0;
  // The player leaves after a disconnection.
  virtual void Cancel() = 0;
};

}  // namespace front_end
