#pragma once

// The tutorial's row of goal markers under an objective line, built from a
// marker template into its container (the old markers detached and
// destroyed first). The in-match tutorial steps use Initialize and
// IncrementScore, which turn the markers on without animation; a marker's
// root holds a ScoreMarkerItem (its mark image takes the on or the off
// colour), a ScoreMarkerView (the animated marker), or both.
//
// The in-match overlay uses the animated operations: SetMaxScore, ResetScore,
// AnimateIn, IncreaseScore. An increase that lights the last marker plays its
// lighting, then the out animation (the balls and texts recoloured, the
// balls pulsed one after another, the row faded out), and only then calls
// back; any other increase calls back at once and lights its marker behind.
// An increase past the last marker lights nothing and calls back at once; a
// row of 0 or fewer markers is empty. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "match/front_end/presentation/custom_gradient.h"
#include "match/front_end/tutorial/score_marker_view.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/tween_sequence.h"

namespace ui {
class Text;
}  // namespace ui

namespace front_end {

class ScoreMarkerItem final : public engine::Component {
 public:
  // Not owned; null: nothing is coloured.
  void SetMarkImage(ui::Image* image) { _markImage = image; }
  void SetColors(engine::Color on, engine::Color off) {
    _onColor = on;
    _offColor = off;
  }
  void SetOn(bool isOn);
  bool IsOn() const { return isOn_; }

 private:
  ui::Image* _markImage = nullptr;
  engine::Color _onColor = engine::Color::White();
  engine::Color _offColor = engine::Color(1, 1, 1, 0.3f);
  bool isOn_ = false;
};

class ScoreMarkerGroupView final : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.5f;
  // The out animation's colour part and the pause after it.
  static constexpr float kOutColorSeconds = 0.5f;
  static constexpr float kOutPauseSeconds = 0.2f;
  static constexpr float kOutFadeSeconds = 0.25f;

  // ---- Template fields of the animated row ----
  engine::Weak<ui::CanvasGroup> _canvasGroup;
  engine::Weak<CustomGradient> _background;
  engine::Weak<CustomGradient> _arrow;
  engine::Weak<ui::Image> _glow;
  engine::Color _initialObjectiveColor = engine::Color::White();
  engine::Color _targetObjectiveColor = engine::Color::White();
  engine::Color _initialBallStartColor = engine::Color::White();
  engine::Color _initialBallEndColor = engine::Color::White();
  engine::Color _targetBallColor = engine::Color::White();
  engine::Vector3 _ballExpandedTargetScale{1.2f, 1.2f, 1.2f};
  float _ballExpandDuration = 0.15f;
  engine::Vector3 _ballShrinkTargetScale{0.0f, 0.0f, 0.0f};
  float _ballShrinkDuration = 0.2f;
  float _delayBetweenBallShrink = 0.1f;
  engine::Color _backgroundStartColor = engine::Color::White();
  engine::Color _backgroundTargetStartColor = engine::Color::White();
  engine::Color _backgroundTargetEndColor = engine::Color::White();
  engine::Vector3 _glowStartScale{1.0f, 1.0f, 1.0f};
  engine::Color _glowStartColor = engine::Color::White();

  // The world template of one marker, the markers' container (null: this
  // object) and the objective text (may be null).
  void Setup(std::string itemTemplate, engine::GameObject* markersRoot, ui::Text* objective) {
    _itemTemplate = std::move(itemTemplate);
    _markersRoot = markersRoot;
    _objective = objective;
  }

  // ---- The in-match tutorial's steps ----
  // The objective set, the old markers removed, `markersCount` new ones off.
  void Initialize(int32_t markersCount, const std::string& objective);
  // Turns the next marker on without animation; nothing once all are on.
  void IncrementScore();

  // ---- The animated row ----
  void SetObjective(const std::string& objective);
  // Score 0 and `maxScore` markers, all off (none for 0 or less).
  void SetMaxScore(int32_t maxScore);
  // Score 0, the markers off with the start colours, the row's gradients and glow reset, the row opaque.
  void ResetScore();
  // Lights the first `score` markers (clamped to the row) without animation.
  void SetScore(int32_t score);
  void IncreaseScore(std::function<void()> onComplete);
  void AnimateIn(float delayBeforeAnimation, std::function<void()> onComplete);
  void AnimateOut(float delayBeforeFade, std::function<void()> onComplete);
  void SetAlpha(float alpha);
  // Null past the row or for a marker without a ScoreMarkerView.
  ScoreMarkerView* GetScoreMarkerViewAt(int32_t index) const;
  // The out animation's colour part at `t` (0 to 1).
  void UpdateOutAnimation(float t);

  int32_t ScoredCount() const { return _currentScore; }
  int32_t MaxScore() const { return _maxScore; }
  float Timeline() const { return _timeline; }
  // The markers that hold a ScoreMarkerItem, in goal order.
  const std::vector<ScoreMarkerItem*>& Markers() const { return markers_; }

 private:
  // Replaces the markers by `count` new ones, each off.
  void Rebuild(int32_t count);
  // The ball pulses, marker after marker.
  void UpdateOutAnimation2();
  void SetGradients(engine::Color arrowEnd, engine::Color backgroundEnd);

  std::string _itemTemplate;
  engine::GameObject* _markersRoot = nullptr;
  ui::Text* _objective = nullptr;
  std::vector<ScoreMarkerItem*> markers_;
  std::vector<ScoreMarkerView*> views_;
  int32_t _currentScore = 0;
  int32_t _maxScore = 0;
  float _timeline = 0.0f;
  ui::Sequence _fade;
  ui::Sequence _out;
};

}  // namespace front_end
