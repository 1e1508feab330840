/*
 * Runs two looping sequences side by side, one for the circle and one for the hand, and uses the
 * values remembered in Awake as the fixed starting point of every run. The circle's grow and fade
 * are separate tweens started from its loop, so stopping means killing four handles, not two.
 */
#include "match/front_end/tutorial/gameplay_tap_to_move_indicator.h"

#include "platform/ui/tween_shortcuts.h"

namespace front_end {

void GameplayTapToMoveIndicator::Awake() {
  if (ui::Image* circle = _outterCircle.Get()) {
    _startingOutterCircleScale = circle->GetGameObject().GetTransform().LocalScale();
  }
  if (engine::GameObject* text = _tapToMoveText.Get()) {
    _startingTapToMoveTextPosition = text->GetTransform().LocalPosition();
  }
}

void GameplayTapToMoveIndicator::Animate() {
  // The old loops go first; otherwise they would keep driving the same circle and hand alongside
  // the new ones.
  StopSequences();
  const bool mirrored = GetGameObject().GetTransform().Position().z < 0.0f;
  if (engine::GameObject* text = _tapToMoveText.Get()) {
    const engine::Vector3 start = _startingTapToMoveTextPosition;
    // Works from the remembered position, not the current one, so repeated calls don't flip the
    // depth back: a start z of 2 gives -2 each time on the negative side.
    text->GetTransform().SetLocalPosition({start.x, start.y, mirrored ? -start.z : start.z});
    text->GetTransform().SetLocalEulerAngles(mirrored ? engine::Vector3{90.0f, 0.0f, 0.0f}
                                                      : engine::Vector3{90.0f, 180.0f, 0.0f});
  }

  engine::World& world = GetWorld();
  constexpr float kLead = 0.25f;
  _outterCircleSequence = ui::Sequence::Create(world);
  _outterCircleSequence.AppendInterval(kLead);
  _outterCircleSequence.AppendCallback([this] { Reset(); });
  if (ui::Image* circle = _outterCircle.Get()) {
    _outterCircleSequence.Append(ui::TweenAlpha(*circle, 0.8f, 0.5f));
    // Appended tweens would run one after the other; starting both here lets the circle grow and
    // fade together during the 1 s interval that follows.
    _outterCircleSequence.AppendCallback([this] {
      ui::Image* pulsing = _outterCircle.Get();
      if (!pulsing) return;
      _pulseScale = ui::TweenScale(pulsing->GetGameObject().GetTransform(), _finalScale, 1.0f);
      _pulseFade = ui::TweenAlpha(*pulsing, 0.0f, 1.0f);
    });
  } else {
    _outterCircleSequence.AppendInterval(0.5f);
  }
  _outterCircleSequence.AppendInterval(1.0f);
  _outterCircleSequence.SetLoops(-1).SetEase(ui::Ease::kInOutSine);
  _outterCircleSequence.SetLink(GetGameObject());

  _handRotatorSequence = ui::Sequence::Create(world);
  _handRotatorSequence.AppendInterval(kLead);
  if (engine::GameObject* hand = _handRotator.Get()) {
    _handRotatorSequence.Append(ui::TweenLocalRotation(hand->GetTransform(), _finalHandRotationAngleInDegrees, 0.5f));
    _handRotatorSequence.Append(ui::TweenLocalRotation(hand->GetTransform(), engine::Vector3{}, 0.5f));
  } else {
    _handRotatorSequence.AppendInterval(1.0f);
  }
  // Pads the hand's cycle to 0.25 + 0.5 + 0.5 + 0.5 = 1.75 s, matching the circle's 0.25 + 0.5 +
  // 1; a change to one must be made in the other.
  _handRotatorSequence.AppendInterval(0.5f);
  _handRotatorSequence.SetLoops(-1).SetEase(ui::Ease::kInOutSine);
  _handRotatorSequence.SetLink(GetGameObject());
}

void GameplayTapToMoveIndicator::Reset() {
  if (ui::Image* circle = _outterCircle.Get()) {
    engine::Color color = circle->Color();
    color.a = 0.0f;
    circle->SetColor(color);
    circle->GetGameObject().GetTransform().SetLocalScale(_startingOutterCircleScale);
  }
  if (engine::GameObject* hand = _handRotator.Get()) hand->GetTransform().SetLocalEulerAngles(engine::Vector3{});
}

void GameplayTapToMoveIndicator::StopSequences() {
  _outterCircleSequence.Kill();
  _handRotatorSequence.Kill();
  _pulseScale.Kill();
  _pulseFade.Kill();
}

}  // namespace front_end
