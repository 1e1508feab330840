/*
 * Builds two separate looping sequences, one for the circle and one for the hand, whose parts add
 * up to the same length so that they stay in step. Animate first stops what is running, then
 * builds both anew; the circle's sequence also puts both parts back to their starting look in each
 * loop.
 */
#include "match/front_end/input/tap_to_move_indicator_tutorial.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/tween_shortcuts.h"

namespace front_end {
namespace {

// Why these: the pulse the tutorial's art was timed to (1.75 s a loop).
constexpr float kLeadInSeconds = 0.25f;
// Circle: 0.25 + 0.5 + 1.0 = 1.75 s. Hand: 0.25 + 2 * 0.5 + 0.5 = 1.75 s. A change to one sum
// needs the same change to the other, or the loops drift apart.
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeInAlpha = 0.8f;
constexpr float kGrowSeconds = 1.0f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kHandRestSeconds = 0.5f;

}  // namespace

void TapToMoveIndicatorTutorial::Awake() {
  // Keeps the scene's own scale before a loop grows the circle; ResetParts returns to it.
  if (_outterCircle) _startingOutterCircleScale = _outterCircle->GetTransform().LocalScale();
}

void TapToMoveIndicatorTutorial::Stop() {
  if (_outterCircleSequence.IsActive()) _outterCircleSequence.Kill();
  if (_handRotatorSequence.IsActive()) _handRotatorSequence.Kill();
}

void TapToMoveIndicatorTutorial::ResetParts() {
  if (_outterCircle) {
    engine::Color c = _outterCircle->Color();
    c.a = 0.0f;
    _outterCircle->SetColor(c);
    _outterCircle->GetTransform().SetLocalScale(_startingOutterCircleScale);
  }
  if (_handRotator) _handRotator->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

void TapToMoveIndicatorTutorial::Animate() {
  Stop();
  engine::World& world = GetWorld();
  _outterCircleSequence = ui::NewSequence(world);
  _outterCircleSequence.AppendInterval(kLeadInSeconds).AppendCallback([this] { ResetParts(); });
  if (_outterCircle) {
    _outterCircleSequence.Append(ui::TweenAlpha(*_outterCircle, kFadeInAlpha, kFadeInSeconds));
  } else {
    // Without a circle the same time still passes, so the loop keeps its length.
    _outterCircleSequence.AppendInterval(kFadeInSeconds);
  }
  _outterCircleSequence
      .AppendCallback([this] {
        if (!_outterCircle) return;
        // Growing and fading run side by side as tweens of their own, started from the callback.
        // The interval after it reserves their time in the loop.
        ui::TweenScale(_outterCircle->GetTransform(), _finalScale, kGrowSeconds)
            .SetLink(_outterCircle->GetGameObject());
        ui::TweenAlpha(*_outterCircle, 0.0f, kGrowSeconds).SetLink(_outterCircle->GetGameObject());
      })
      .AppendInterval(kGrowSeconds);
  _outterCircleSequence.SetLoops(-1).SetEase(ui::Ease::kInOutSine);

  _handRotatorSequence = ui::NewSequence(world);
  _handRotatorSequence.AppendInterval(kLeadInSeconds);
  if (_handRotator) {
    engine::Transform& hand = _handRotator->GetTransform();
    _handRotatorSequence.Append(ui::TweenLocalRotation(hand, _finalHandRotationAngleInDegrees, kTurnSeconds))
        .Append(ui::TweenLocalRotation(hand, engine::Vector3::Zero(), kTurnSeconds));
  } else {
    _handRotatorSequence.AppendInterval(2 * kTurnSeconds);
  }
  _handRotatorSequence.AppendInterval(kHandRestSeconds);
  _handRotatorSequence.SetLoops(-1).SetEase(ui::Ease::kInOutSine);
}

}  // namespace front_end
