/*
 * Runs a row of score markers with an objective line: builds it from a template, lights it goal by
 * goal and fades it in and out. Rebuild fills the row and sets the score to zero, and the scoring
 * methods then index into it by _currentScore. A marker may carry a ScoreMarkerItem, which swaps
 * an image's colour, a ScoreMarkerView, which has a ball to animate, or both. IncrementScore
 * lights either kind at once, while IncreaseScore animates the views and, on the last marker,
 * plays the row's exit before it reports back.
 */
#include "match/front_end/tutorial/score_marker_group_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_shortcuts.h"

namespace front_end {

namespace {

// Out-quint, which the platform's curves lack: a fast start that comes to rest gently.
float OutQuint(float t) {
  // The clamp keeps inputs outside 0 to 1 at the curve's ends. At t = 0.5, u is 0.5 and the result
  // 1 - 0.03125 = 0.96875, so nearly all the movement is over by half time.
  const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
  return 1.0f - u * u * u * u * u;
}

void SetGradient(CustomGradient* gradient, engine::Color start, engine::Color end) {
  if (gradient) gradient->SetColors(engine::Color32::From(start), engine::Color32::From(end));
}

}  // namespace

void ScoreMarkerItem::SetOn(bool isOn) {
  isOn_ = isOn;
  if (_markImage) _markImage->SetColor(isOn ? _onColor : _offColor);
}

void ScoreMarkerGroupView::Initialize(int32_t markersCount, const std::string& objective) {
  SetObjective(objective);
  Rebuild(markersCount);
}

void ScoreMarkerGroupView::IncrementScore() {
  // More increments than markers would read past the row.
  if (_currentScore >= _maxScore) return;
  const auto index = static_cast<size_t>(_currentScore++);
  if (index < markers_.size()) markers_[index]->SetOn(true);
  if (ScoreMarkerView* view = views_[index]) view->SetOnNoAnimation();
}

void ScoreMarkerGroupView::SetObjective(const std::string& objective) {
  if (_objective) _objective->SetText(objective);
}

void ScoreMarkerGroupView::SetMaxScore(int32_t maxScore) { Rebuild(maxScore); }

void ScoreMarkerGroupView::Rebuild(int32_t count) {
  // Both sequences are stopped before the row changes, as a running exit would go on to recolour
  // the new markers.
  _fade.Kill();
  _out.Kill();
  engine::GameObject& root = _markersRoot ? *_markersRoot : GetGameObject();
  // Detached first, so the container is empty at once although destruction waits for the frame's end.
  while (root.ChildCount() > 0) {
    engine::GameObject* child = root.Children().front();
    child->GetTransform().SetParent(nullptr);
    GetWorld().Destroy(child);
  }
  markers_.clear();
  views_.clear();
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* marker = GetWorld().Instantiate(_itemTemplate, &root);
    auto* item = marker ? marker->GetComponent<ScoreMarkerItem>() : nullptr;
    auto* view = marker ? marker->GetComponent<ScoreMarkerView>() : nullptr;
    // One of the two components is enough. A template with neither ends the loop, and the row
    // keeps the markers built so far.
    if (!item && !view) {
      GetWorld().GetConsole().LogError("Score marker template '" + _itemTemplate + "' builds no marker");
      if (marker) GetWorld().Destroy(marker);
      break;
    }
    if (item) {
      item->SetOn(false);
      markers_.push_back(item);
    }
    if (view) view->SetOff();
    // Pushed even when null, so that an index into views_ is the marker's place in the row. Users
    // of views_ therefore check each entry.
    views_.push_back(view);
  }
  _currentScore = 0;
  // Taken from what was built, not from `count`, so a score below _maxScore is a valid index into
  // views_.
  _maxScore = static_cast<int32_t>(views_.size());
}

void ScoreMarkerGroupView::ResetScore() {
  // Stopped first, so that the exit cannot repaint the colours restored below.
  _out.Kill();
  _currentScore = 0;
  if (_objective) _objective->SetColor(_initialObjectiveColor);
  for (size_t i = 0; i < views_.size(); ++i) {
    if (i < markers_.size()) markers_[i]->SetOn(false);
    if (ScoreMarkerView* view = views_[i]) {
      view->SetOff();
      SetGradient(view->BallGradient(), _initialBallStartColor, _initialBallEndColor);
    }
  }
  // Equal end colours make both gradients flat, which is also what UpdateOutAnimation gives at t =
  // 0.
  SetGradients(_backgroundStartColor, _backgroundStartColor);
  if (ui::Image* glow = _glow.Get()) {
    glow->GetGameObject().GetTransform().SetLocalScale(_glowStartScale);
    glow->SetColor(_glowStartColor);
    glow->GetGameObject().SetActive(false);
  }
  SetAlpha(1.0f);
}

void ScoreMarkerGroupView::SetScore(int32_t score) {
  // With three markers, a score of 5 becomes 3 and -2 becomes 0, which keeps the loop inside
  // views_.
  _currentScore = std::clamp(score, 0, _maxScore);
  for (int32_t i = 0; i < _currentScore; ++i) {
    if (ScoreMarkerView* view = views_[static_cast<size_t>(i)]) view->SetOnNoAnimation();
  }
}

void ScoreMarkerGroupView::IncreaseScore(std::function<void()> onComplete) {
  // Past the last marker nothing lights; the caller still goes on.
  if (_currentScore >= _maxScore) {
    if (onComplete) onComplete();
    return;
  }
  ScoreMarkerView* marker = views_[static_cast<size_t>(_currentScore)];
  // Counted before any callback runs, so a callback that scores again gets the next marker. With
  // three markers, the first two calls report back at once and the third only after the marker's
  // animation and the row's fade.
  ++_currentScore;
  if (_currentScore == _maxScore) {
    auto out = [this, onComplete = std::move(onComplete)]() mutable { AnimateOut(0.0f, std::move(onComplete)); };
    if (marker) {
      marker->AnimateOnFull(std::move(out));
    } else {
      out();
    }
    return;
  }
  if (onComplete) onComplete();
  if (marker) marker->AnimateOnFull(nullptr);
}

void ScoreMarkerGroupView::AnimateIn(float delayBeforeAnimation, std::function<void()> onComplete) {
  _fade.Kill();
  engine::World& world = GetWorld();
  ui::Sequence sequence = ui::Sequence::Create(world);
  sequence.AppendInterval(std::max(0.0f, delayBeforeAnimation));
  // Without a canvas group there is no fade, but onComplete is still called after the delay.
  if (ui::CanvasGroup* group = _canvasGroup.Get()) sequence.Append(ui::TweenAlpha(*group, 1.0f, kFadeTime));
  if (onComplete) sequence.AppendCallback(std::move(onComplete));
  sequence.SetEase(ui::Ease::kInOutSine);
  sequence.SetLink(GetGameObject());
  _fade = sequence;
}

void ScoreMarkerGroupView::AnimateOut(float delayBeforeFade, std::function<void()> onComplete) {
  _out.Kill();
  engine::World& world = GetWorld();
  ui::Sequence sequence = ui::Sequence::Create(world);
  sequence.AppendInterval(std::max(0.0f, delayBeforeFade));
  sequence.AppendCallback([this] { _timeline = 0.0f; });
  sequence.Append(ui::TweenFloat(world, 0.0f, 1.0f, kOutColorSeconds, [this](float t) { UpdateOutAnimation(t); }));
  sequence.AppendInterval(kOutPauseSeconds);
  sequence.AppendCallback([this] { UpdateOutAnimation2(); });
  // The fade starts with the last marker's pulse.
  sequence.AppendInterval(_delayBetweenBallShrink * static_cast<float>(std::max(0, _maxScore - 1)));
  if (ui::CanvasGroup* group = _canvasGroup.Get()) sequence.Append(ui::TweenAlpha(*group, 0.0f, kOutFadeSeconds));
  if (onComplete) sequence.AppendCallback(std::move(onComplete));
  sequence.SetEase(ui::Ease::kInOutSine);
  // The callbacks above capture `this`, so the sequence is tied to this object's lifetime.
  sequence.SetLink(GetGameObject());
  _out = sequence;
}

void ScoreMarkerGroupView::UpdateOutAnimation(float t) {
  _timeline = t;
  // Both ends of the ball's gradient move to the same target, so the ball is one flat colour at t
  // = 1.
  const engine::Color ballStart = engine::Color::Lerp(_initialBallStartColor, _targetBallColor, t);
  const engine::Color ballEnd = engine::Color::Lerp(_initialBallEndColor, _targetBallColor, t);
  for (ScoreMarkerView* view : views_) {
    if (view) SetGradient(view->BallGradient(), ballStart, ballEnd);
  }
  if (_objective) _objective->SetColor(engine::Color::Lerp(_initialObjectiveColor, _targetObjectiveColor, t));
  SetGradients(engine::Color::Lerp(_backgroundStartColor, _backgroundTargetStartColor, t),
               engine::Color::Lerp(_backgroundStartColor, _backgroundTargetEndColor, t));
}

void ScoreMarkerGroupView::SetGradients(engine::Color arrowEnd, engine::Color backgroundEnd) {
  SetGradient(_arrow.Get(), _backgroundStartColor, arrowEnd);
  SetGradient(_background.Get(), _backgroundStartColor, backgroundEnd);
}

void ScoreMarkerGroupView::UpdateOutAnimation2() {
  engine::World& world = GetWorld();
  for (size_t i = 0; i < views_.size(); ++i) {
    ui::Image* ball = views_[i] ? views_[i]->Ball() : nullptr;
    // A marker without a ball is skipped but keeps its time slot, since the delay is worked out
    // from its index.
    if (!ball) continue;
    engine::Transform& transform = ball->GetGameObject().GetTransform();
    ui::Sequence pulse = ui::Sequence::Create(world);
    pulse.AppendInterval(_delayBetweenBallShrink * static_cast<float>(i));
    pulse.Append(ui::TweenScale(transform, _ballExpandedTargetScale, _ballExpandDuration));
    pulse.Append(ui::TweenScale(transform, _ballShrinkTargetScale, _ballShrinkDuration));
    pulse.SetEase(ui::EaseFunction(&OutQuint));
    pulse.SetLink(ball->GetGameObject());
  }
}

void ScoreMarkerGroupView::SetAlpha(float alpha) {
  if (ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

ScoreMarkerView* ScoreMarkerGroupView::GetScoreMarkerViewAt(int32_t index) const {
  // Null means an index outside the row or a marker that has no view.
  if (index < 0 || static_cast<size_t>(index) >= views_.size()) return nullptr;
  return views_[static_cast<size_t>(index)];
}

}  // namespace front_end
