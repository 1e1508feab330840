/*
 * Gives each listed animator its own random speed and start time, so that scenery sharing the same
 * animation does not move in step.
 */
#include "ui/screens/main_hub/animator_randomizer.h"

#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace main_hub {

void AnimatorRandomizer::Start() {
  engine::Random& random = engine::Random::Of(GetWorld());
  for (const engine::Weak<ui::Animator>& entry : _animationList) {
    ui::Animator* animator = entry.Get();
    // A list entry whose animator is gone is skipped and uses up no random draw.
    if (!animator) continue;
    animator->SetSpeed(random.Range(_minSpeed, _maxSpeed));
    const std::vector<ui::AnimationClip> clips = animator->Clips();
    // With two clips, layer 1 takes the second clip's length; layer 2 or -1 gives 0.
    const float length = _animationLayer >= 0 && static_cast<size_t>(_animationLayer) < clips.size()
                             ? clips[static_cast<size_t>(_animationLayer)].length
                             : 0.0f;
    // The engine's animator has one layer: the current state is that layer's.
    animator->Play(animator->CurrentState().full_path, random.Range(0.0f, length));
  }
}

}  // namespace main_hub
