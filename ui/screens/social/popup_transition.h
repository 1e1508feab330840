#pragma once

// The social popups' enter clips: played forwards or backwards after a
// delay, the completion at once for a template without one. Frame-loop only.

#include <functional>
#include <utility>

#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_action_player.h"

namespace social {

inline void PlayTransition(const engine::Weak<framework::effects::FxActionPlayer>& clip, bool forwards, double delay,
                           std::function<void()> completion) {
  framework::effects::FxActionPlayer* player = clip.Get();
  if (!player) {
    if (completion) completion();
  } else if (forwards) {
    player->Play(delay, std::move(completion));
  } else {
    player->PlayReverse(delay, std::move(completion));
  }
}

}  // namespace social
