/*
 * Switches a marker between its unlit image and its lit group, either at once or through a tween
 * sequence of two halves. Both lightings go through AnimateOn, whose steps look the parts up again
 * each time and skip one that is gone. `_sequence` is the shared state: SetOff, SetOnNoAnimation
 * and AnimateOn kill it first, because a step still running would overwrite what they set.
 */
#include "match/front_end/tutorial/score_marker_view.h"

#include <utility>

#include "platform/ui/tween.h"

namespace front_end {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}

void SetAlphaKeepingColor(ui::Image* image, float alpha) {
  if (!image) return;
  engine::Color color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

}  // namespace

void ScoreMarkerView::SetOff() {
  _sequence.Kill();
  SetActive(_on.Get(), false);
  SetActive(_off.Get(), true);
}

void ScoreMarkerView::SetOn(AnimationStyle style, std::function<void()> onComplete) {
  switch (style) {
    case AnimationStyle::None:
      SetOnNoAnimation();
      break;
    case AnimationStyle::Full:
      AnimateOnFull(std::move(onComplete));
      break;
    case AnimationStyle::Partial:
      AnimateOnPartial(std::move(onComplete));
      break;
  }
}

void ScoreMarkerView::SetOnNoAnimation() {
  _sequence.Kill();
  SetActive(_on.Get(), true);
  SetActive(_off.Get(), false);
  SetActive(_smallGlow.Get(), false);
  SetActive(_bigGlow.Get(), false);
}

void ScoreMarkerView::AnimateOnFull(std::function<void()> onComplete) { AnimateOn(true, std::move(onComplete)); }

void ScoreMarkerView::AnimateOnPartial(std::function<void()> onComplete) {
  // Only the active flags change here; AnimateOn(false) then leaves the glows' colours and scales
  // alone.
  SetActive(_smallGlow.Get(), false);
  SetActive(_bigGlow.Get(), false);
  AnimateOn(false, std::move(onComplete));
}

void ScoreMarkerView::SetOnAlphaAndScale(float alpha, engine::Vector3 scale) {
  ui::CanvasGroup* on = _on.Get();
  if (!on) return;
  on->SetAlpha(alpha);
  on->GetGameObject().GetTransform().SetLocalScale(scale);
}

void ScoreMarkerView::AnimateOn(bool glows, std::function<void()> onComplete) {
  _sequence.Kill();
  // The set-up is the sequence's first step, done now so that the frame of the call already shows it.
  _timeline = 0.0f;
  // The unlit image stays active for now, so the ball fades in over it; the callback between the
  // halves removes it once the ball is opaque.
  SetActive(_on.Get(), true);
  SetOnAlphaAndScale(0.0f, kInitialBallScale);

  engine::World& world = GetWorld();
  ui::Sequence sequence = ui::Sequence::Create(world);
  sequence.Append(ui::TweenFloat(world, 0.0f, 1.0f, kLightingHalfSeconds, [this](float t) {
                    _timeline = t;
                    SetOnAlphaAndScale(t, engine::Vector3::Lerp(kInitialBallScale, kBallMinScale, t));
                  }).SetEase(ui::Ease::kInOutSine));
  sequence.AppendCallback([this] {
    SetActive(_off.Get(), false);
    // The timeline counts 0 to 1 in each half, so it starts over here.
    _timeline = 0.0f;
  });
  sequence.Append(ui::TweenFloat(world, 0.0f, 1.0f, kLightingHalfSeconds, [this, glows](float t) {
                    _timeline = t;
                    if (ui::CanvasGroup* on = _on.Get()) {
                      on->GetGameObject().GetTransform().SetLocalScale(
                          engine::Vector3::Lerp(kBallMinScale, engine::Vector3{1.0f, 1.0f, 1.0f}, t));
                    }
                    if (!glows) return;
                    if (ui::Image* small = _smallGlow.Get()) {
                      small->GetGameObject().GetTransform().SetLocalScale(
                          engine::Vector3::Lerp(engine::Vector3{1.0f, 1.0f, 1.0f}, kFinalSmallGlowScale, t));
                    }
                    SetAlphaKeepingColor(_smallGlow.Get(), 1.0f - t);
                    SetAlphaKeepingColor(_bigGlow.Get(), 0.5f * (1.0f - t));
                  }).SetEase(ui::Ease::kInQuart));
  // This curve bends the position in the whole sequence, on top of each half's own ease: the
  // half-way callback comes after about 0.13 s, not 0.5 s.
  sequence.SetEase(ui::Ease::kOutBack);
  // The steps capture `this`, so the sequence is tied to the marker's object.
  sequence.SetLink(GetGameObject());
  // The completion on the sequence's end, not as its last step: the out-back curve reaches the last step's time
  // at a third of the way and the callers wait for the whole lighting.
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  // Kept so that a later call can kill it and IsAnimating can ask it.
  _sequence = sequence;
}

}  // namespace front_end
