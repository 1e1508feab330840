#pragma once

// PointsFlyIns runs the quest screens' point fly-ins (the daily quests
// popup's into its quest bag, the quests tab's into the season bar): each
// is a CurrencyAnimationBehaviour instantiated from a template under a
// parent, flying `amount` reward-track point icons from an origin to a
// destination one above the given depth. A new one starts after half of
// the longest time left among those running; each step hands its points
// to the step action, and the end destroys the fly-in and runs the
// completion. Without a fly-in to show the points arrive at once. StopAll
// stops and destroys those still running (their completions never run).
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"

namespace progression {

class PointsFlyIns {
 public:
  using StepAction = std::function<void(int32_t points)>;
  using Action = std::function<void()>;

  void Run(engine::GameObject& parent, const std::string& fly_in_template, int32_t amount, engine::Vector3 origin,
           engine::Vector3 destination, float depth, StepAction step, Action completion);
  // The longest time left among the running fly-ins; 0 when none.
  float TimeLeft() const;
  size_t Running() const;
  void StopAll();

 private:
  using Animators = std::vector<engine::Weak<framework::widgets::CurrencyAnimationBehaviour>>;
  // Shared with the completions, which may outlive the owner.
  std::shared_ptr<Animators> _animators = std::make_shared<Animators>();
};

}  // namespace progression
