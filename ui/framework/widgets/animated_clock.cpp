#include "ui/framework/widgets/animated_clock.h"

#include <memory>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"

namespace framework::widgets {
namespace {

void SetColors(const engine::Weak<ui::Image>& face, const engine::Weak<ui::Image>& hand, engine::Color color) {
  if (ui::Image* image = face.Get()) image->SetColor(color);
  if (ui::Image* image = hand.Get()) image->SetColor(color);
}

}  // namespace

// One endless sequence: the turn is a progress 0 to 1 laid on the angle
// reached by the ticks so far, so every tick goes on from the last one's end
// and the loops keep their time exactly.
void ClockTicker::Start(engine::World& world, std::vector<engine::Weak<ui::Image>> hands) {
  ui::Image* lead = hands.empty() ? nullptr : hands.front().Get();
  if (!lead) return;
  struct Progress {
    float start = 0.0f;
    int ticks = 0;
  };
  auto progress = std::make_shared<Progress>();
  progress->start = lead->GetTransform().LocalEulerAngles().z;
  ui::Tween turn = ui::TweenFloat(world, 0.0f, 1.0f, kTurnSeconds, [hands, progress](float p) {
                     const float angle = progress->start + kTurnDegrees * (static_cast<float>(progress->ticks) + p);
                     for (const engine::Weak<ui::Image>& hand : hands) {
                       if (ui::Image* image = hand.Get())
                         image->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
                     }
                   }).SetEase(ui::Ease::kOutBack);
  ui::Sequence tick = ui::Sequence::Create(world);
  tick.Append(turn).AppendInterval(kPauseSeconds);
  tick.SetLoops(-1, ui::LoopType::kRestart).SetDelay(kFirstDelaySeconds).SetLink(lead->GetGameObject());
  tick.OnStepComplete([progress] { ++progress->ticks; });
  tick.Play();
  tick_ = tick;
}

void AnimatedClock::SetColor(engine::Color color) { SetColors(_clockImage, _pointerImage, color); }
void AnimatedClockWithShadow::SetColor(engine::Color color) { SetColors(_clockImage, _pointerImage, color); }

}  // namespace framework::widgets
