#include "ui/framework/widgets/end_callback_behaviour.h"

#include <utility>

namespace framework::widgets {

void EndCallbackBehaviour::OnStateExit(ui::Animator&, const ui::AnimatorStateInfo&) {
  // Taken out first: the callback may store the next one.
  if (std::function<void()> callback = std::exchange(_exitCallback, nullptr)) callback();
}

}  // namespace framework::widgets
