/*
 * Starts point fly-ins, staggers them, and removes them when they finish or are stopped. The
 * shared list of weak references ties this together: Run reads it for the delay and appends to it,
 * and a finished fly-in takes itself out.
 */
#include "ui/screens/progression/points_fly_ins.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"

namespace progression {

using framework::widgets::CurrencyAnimationBehaviour;

void PointsFlyIns::Run(engine::GameObject& parent, const std::string& fly_in_template, int32_t amount,
                       engine::Vector3 origin, engine::Vector3 destination, float depth, StepAction step,
                       Action completion) {
  engine::GameObject* object = parent.GetWorld().Instantiate(fly_in_template, &parent);
  auto* animator = object ? object->GetComponent<CurrencyAnimationBehaviour>() : nullptr;
  if (!animator) {
    if (step) step(amount);
    if (completion) completion();
    return;
  }
  // Measured before the new animator joins the list, so it can't count itself. With 3 and 1
  // seconds left, the delay is 1.5.
  const float delay = TimeLeft() / 2;
  _animators->emplace_back(animator);
  animator->Setup(amount, {origin.x, origin.y}, {destination.x, destination.y},
                  [step = std::move(step)](int32_t points, engine::Vector2) {
                    if (step) step(points);
                  });
  animator->SetDepth(depth + 0.5f);
  animator->SetCompletionCallback([animators = std::weak_ptr<Animators>(_animators),
                                   weak = engine::Weak<CurrencyAnimationBehaviour>(animator),
                                   completion = std::move(completion)] {
    if (auto live = animators.lock()) {
      // Also sweeps out entries whose animator is already gone. Removal comes before the
      // completion, so a completion that calls Run no longer counts the finished fly-in.
      std::erase_if(*live, [&](const auto& other) { return other.Get() == weak.Get() || !other.Get(); });
    }
    if (CurrencyAnimationBehaviour* done = weak.Get()) done->GetGameObject().GetWorld().Destroy(&done->GetGameObject());
    if (completion) completion();
  });
  animator->SetDelay(delay);
  animator->RunRewardTrackPoints();
}

float PointsFlyIns::TimeLeft() const {
  float longest = 0.0f;
  for (const auto& weak : *_animators) {
    if (const CurrencyAnimationBehaviour* animator = weak.Get()) {
      longest = std::max(longest, animator->GetAnimationTimeLeft());
    }
  }
  return longest;
}

// Counts list entries, including an expired one until the next sweep or StopAll.
size_t PointsFlyIns::Running() const { return _animators->size(); }

void PointsFlyIns::StopAll() {
  for (const auto& weak : *_animators) {
    if (CurrencyAnimationBehaviour* animator = weak.Get()) {
      animator->Cleanup();
      animator->GetGameObject().GetWorld().Destroy(&animator->GetGameObject());
    }
  }
  _animators->clear();
}

}  // namespace progression
