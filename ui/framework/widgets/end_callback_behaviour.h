#pragma once

// EndCallbackBehaviour is a behaviour on a state of an animator's state
// machine: the callback stored last is called when the animator leaves the
// state, and then forgotten, so each callback runs at most once.
// Frame-loop only.

#include <functional>

#include "platform/ui/animation_player.h"

namespace framework::widgets {

class EndCallbackBehaviour : public ui::StateMachineBehaviour {
 public:
  void SetStateExitCallback(std::function<void()> callback) { _exitCallback = std::move(callback); }
  void OnStateExit(ui::Animator& animator, const ui::AnimatorStateInfo& state) override;

 private:
  std::function<void()> _exitCallback;
};

}  // namespace framework::widgets
