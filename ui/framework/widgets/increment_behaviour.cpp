/*
 * Animates texts and images between two recorded states, the one they had at the start and an
 * enlarged one. Update turns key releases into starts and stops; LateUpdate blends each pair by
 * the eased time and reverses direction at the end of a cycle. Stopping hands the targets to short
 * tweens that lead back to the recorded start.
 */
#include "ui/framework/widgets/increment_behaviour.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_shortcuts.h"

namespace framework::widgets {
namespace {

engine::Transform& TransformOf(const ui::Graphic& graphic) { return graphic.GetGameObject().GetTransform(); }

// Each colour channel is clamped to 1, so 0.9 raised by 0.25 gives 1, and the alpha is kept.
engine::Color Brightened(engine::Color c, float by) {
  return {std::clamp(c.r + by, 0.0f, 1.0f), std::clamp(c.g + by, 0.0f, 1.0f), std::clamp(c.b + by, 0.0f, 1.0f), c.a};
}

}  // namespace

// Both lists are filled in the same order, because LateUpdate pairs them by index. Null entries
// are skipped in both.
void IncrementBehaviour::StartPlaying() {
  _direction = AnimationDirection::Forward;
  _playing = true;
  _timeElapsed = 0.0f;
  _initialState.clear();
  _finalState.clear();
  for (ui::Text* text : _textGraphics) {
    if (text == nullptr) continue;
    const engine::Vector3 scale = TransformOf(*text).LocalScale();
    _initialState.push_back({text, nullptr, nullptr, scale, text->Color()});
    _finalState.push_back({text, nullptr, nullptr, scale * scaleFactor, Brightened(text->Color(), brightnessFactor)});
    ++_targetCount;
  }
  for (ui::Image* image : _spriteGraphics) {
    if (image == nullptr) continue;
    const engine::Vector3 scale = TransformOf(*image).LocalScale();
    _initialState.push_back({nullptr, image, nullptr, scale, image->Color()});
    _finalState.push_back({nullptr, image, nullptr, scale * scaleFactor, image->Color()});
    ++_targetCount;
  }
}

// Clearing the playing flag keeps LateUpdate from writing over the tweens. Images get only a scale
// tween, as their colour never changed.
void IncrementBehaviour::StopPlaying() {
  _timeElapsed = 0.0f;
  _playing = false;
  for (const Properties& initial : _initialState) {
    if (initial.Text != nullptr) {
      ui::TweenScale(TransformOf(*initial.Text), initial.Scale, kStopSeconds).SetEase(ui::Ease::kOutBack);
      ui::TweenColor(*initial.Text, initial.Color, kStopSeconds).SetEase(ui::Ease::kOutBack);
    } else if (initial.Image != nullptr) {
      ui::TweenScale(TransformOf(*initial.Image), initial.Scale, kStopSeconds).SetEase(ui::Ease::kOutBack);
    }
  }
}

void IncrementBehaviour::Update() {
  const engine::Input& input = GetWorld().GetInput();
  if (input.GetKeyUp(engine::KeyCode::kS)) {
    StartPlaying();
  } else if (input.GetKeyUp(engine::KeyCode::kT)) {
    StopPlaying();
  }
}

void IncrementBehaviour::LateUpdate() {
  if (!_playing) return;
  // The fraction rises from 0 to 1 going forward and falls from 1 to 0 going back. The cycle
  // duration must be above zero, since it divides.
  const float x = _direction == AnimationDirection::Forward ? _timeElapsed / cycleDuration
                                                            : (cycleDuration - _timeElapsed) / cycleDuration;
  // A curve that overshoots is cut to the range 0 to 1, so the targets stay between their two
  // states.
  const float a = engine::mathf::Clamp01(easeCurve.Evaluate(x));
  if (_targetCount > 0) {
    for (size_t i = 0; i < _initialState.size(); ++i) {
      const Properties& from = _initialState[i];
      const Properties& to = _finalState[i];
      if (from.Text != nullptr) {
        TransformOf(*from.Text).SetLocalScale(engine::Vector3::LerpUnclamped(from.Scale, to.Scale, a));
        from.Text->SetColor(engine::Color::Lerp(from.Color, to.Color, a));
      } else if (from.Image != nullptr) {
        TransformOf(*from.Image).SetLocalScale(engine::Vector3::LerpUnclamped(from.Scale, to.Scale, a));
      }
    }
  }
  // Checked after drawing, so the end of a cycle is shown before the turn. Time beyond the cycle's
  // end is dropped.
  if (_timeElapsed >= cycleDuration) {
    _timeElapsed = 0.0f;
    _direction = _direction == AnimationDirection::Forward ? AnimationDirection::Backward : AnimationDirection::Forward;
  }
  _timeElapsed += GetWorld().GetTime().DeltaTime();
}

}  // namespace framework::widgets
