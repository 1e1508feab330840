#pragma once

// Typed tweens of the engine's transforms and of the interface's widgets:
// each reads its start value when it starts, targets the component (or
// transform) it animates, so TweenManager::Kill(&component) stops it, and is
// linked to that object, so it dies with it. Durations are seconds; the
// easing is the world's default until set. Frame-loop only.

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/ui/assets.h"
#include "platform/ui/tween.h"

namespace engine {
class World;
}

namespace ui {

class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

// How rotation tweens reach their end angles.
enum class RotateMode : uint8_t {
  kFast,       // the shortest way on each axis
  kBeyond360,  // exactly the angles given (-360 turns once backwards)
};

// ---- Transforms ----
Tween TweenPosition(engine::Transform& transform, engine::Vector3 end, float duration);
Tween TweenLocalPosition(engine::Transform& transform, engine::Vector3 end, float duration);
Tween TweenScale(engine::Transform& transform, float end, float duration);
Tween TweenScale(engine::Transform& transform, engine::Vector3 end, float duration);
Tween TweenScaleX(engine::Transform& transform, float end, float duration);
Tween TweenScaleY(engine::Transform& transform, float end, float duration);
// Local Euler angles in degrees.
Tween TweenLocalRotation(engine::Transform& transform, engine::Vector3 end_degrees, float duration,
                         RotateMode mode = RotateMode::kFast);
// A punch of the local scale (see TweenPunch).
Tween PunchScale(engine::Transform& transform, engine::Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

// ---- Rectangles ----
Tween TweenAnchoredPosition(RectTransform& rect, engine::Vector2 end, float duration);
Tween TweenAnchoredPositionX(RectTransform& rect, float end, float duration);
Tween TweenAnchoredPositionY(RectTransform& rect, float end, float duration);
Tween TweenSizeDelta(RectTransform& rect, engine::Vector2 end, float duration);

// ---- Widgets (images and texts are graphics) ----
Tween TweenColor(Graphic& graphic, engine::Color end, float duration);
// The colour's alpha alone.
Tween TweenAlpha(Graphic& graphic, float end, float duration);
Tween TweenAlpha(CanvasGroup& group, float end, float duration);
// Preferred width and height of a layout element.
Tween TweenPreferredSize(LayoutElement& element, engine::Vector2 end, float duration);

// ---- Materials ----
// A float of a material (kept alive by the tween); targeted at the material.
Tween TweenMaterialFloat(engine::World& world, MaterialPtr material, std::string key, float end, float duration);

}  // namespace ui
