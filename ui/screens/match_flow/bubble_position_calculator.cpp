/*
 * Turns a character in the 3D world, or a portrait rectangle, into the anchored position and scale
 * of its bubble. The world calculators project the character through the camera, shift the result
 * in screen pixels and convert it to reference units; the rectangle calculators step from the
 * portrait along its diagonal. The constructors write over the default layout records only the
 * fields that differ, so every other field keeps the value from the header. The targets are held
 * weakly and looked up again on each call, so a calculator that was not set up, or whose target
 * was destroyed, still answers with its fallback.
 */
#include "ui/screens/match_flow/bubble_position_calculator.h"

#include <algorithm>

#include "platform/engine/screen.h"
#include "platform/engine/world.h"

namespace match_flow {

namespace {

// The bubble anchor's offset from the portrait's position, in portrait sizes.
constexpr float kPortraitOffset = 0.14f;
// The depth at which the bubble has scale 1: at depth 30 the player's is 15 / 30 = 0.5, while the
// opponent's is 25 / 30, about 0.83.
constexpr float kPlayerScaleDepth = 15.0f;
constexpr float kOpponentScaleDepth = 25.0f;

}  // namespace

void WorldBubblePositionCalculator::Setup(engine::Camera* camera, engine::Transform& character, float height,
                                          engine::Vector2 referenceResolution) {
  _camera = camera;
  // The game object is kept rather than the transform; each calculation asks it for its current
  // transform.
  _characterTransform = &character.GetGameObject();
  _height = height;
  _referenceResolution = referenceResolution;
}

engine::Vector2 WorldBubblePositionCalculator::CalculateBubblePosition() {
  const engine::Camera* camera = _camera.Get();
  const engine::GameObject* character = _characterTransform.Get();
  if (!camera || !character) return {};
  const engine::Vector3 p = character->GetTransform().Position();
  const engine::Vector3 s = camera->WorldToScreenPoint(p);
  // _height replaces the world y and is not added to p.y, so the second point stays at that height
  // even when the character moves up or down.
  const engine::Vector3 t = camera->WorldToScreenPoint({p.x, _height, p.z});
  // _k stretches the projected height. With s.y = 200 and t.y = 600, 1.025 gives 610, just over
  // the top point, and 0.98 gives 592, just under it. _dxPixels is in screen pixels, so it must be
  // added before the conversion by f.
  const engine::Vector2 b{s.x + _dxPixels, s.y + (t.y - s.y) * _k};
  const engine::Screen& screen = camera->GetWorld().GetScreen();
  const auto width = static_cast<float>(screen.Width());
  const auto height = static_cast<float>(screen.Height());
  // The left and bottom edges count as on screen, the right and top ones as off: on a screen 1440
  // wide, x = 0 passes and x = 1440 does not.
  if (_offScreenFallback && (b.x < 0.0f || b.x >= width || b.y < 0.0f || b.y >= height)) {
    return {0.0f, height * 0.5f};
  }
  // The larger ratio wins. A 1080 x 1920 reference on a 1440 x 2960 screen gives max(0.75, 0.65) =
  // 0.75, so pixel (720, 1480) becomes (540, 1110).
  const float f = std::max(_referenceResolution.x / width, _referenceResolution.y / height);
  return b * f;
}

std::optional<float> WorldBubblePositionCalculator::CharacterDepth() const {
  const engine::Camera* camera = _camera.Get();
  const engine::GameObject* character = _characterTransform.Get();
  if (!camera || !character) return std::nullopt;
  // Without the lower bound a depth of 0 would divide by zero in the scale and a negative one
  // would turn the bubble over; at the bound the player's scale is 15 / 0.01 = 1500.
  return std::max(camera->WorldToScreenPoint(character->GetTransform().Position()).z, kMinDepth);
}

float GameplayPlayerBubblePositionCalculator::CalculateBubbleScale() {
  const std::optional<float> depth = CharacterDepth();
  return depth ? kPlayerScaleDepth / *depth : 1.0f;
}

GameplayOpponentBubblePositionCalculator::GameplayOpponentBubblePositionCalculator()
    : WorldBubblePositionCalculator(-50.0f, 1.005f) {
  // A pivot at x = 1 puts the bubble's right edge on the calculated point, so it extends to the
  // left, where the player's extends to the right.
  _emojiSetup->rootPivot = {1.0f, 0.0f};
  _emojiSetup->backgroundPivot = {1.0f, 0.0f};
  _emojiSetup->backgroundAnchorMax = {1.0f, 0.0f};
  _emojiSetup->backgroundAnchorMin = {1.0f, 0.0f};
  // The angle and the x offset both change sign from the defaults (-45 and -62), which moves the
  // triangle to the other side; changing only one would break the mirroring.
  _emojiSetup->triangleRotation = engine::Quaternion::Euler(0.0f, 0.0f, 45.0f);
  _emojiSetup->triangleAnchoredPosition = {62.0f, -57.0f, 0.0f};
  _speechSetup->speechPanelPivot = {1.0f, 0.0f};
  _speechSetup->backgroundPivot = {1.0f, 0.0f};
  _speechSetup->backgroundAnchoredPosition = {0.0f, 0.0f};
  _speechSetup->backgroundLocalScale = {-1.0f, 1.0f, 1.0f};
  _speechSetup->messageColor = {247, 101, 37, 255};
}

float GameplayOpponentBubblePositionCalculator::CalculateBubbleScale() {
  const std::optional<float> depth = CharacterDepth();
  return depth ? kOpponentScaleDepth / *depth : 1.0f;
}

engine::Vector2 RectBubblePositionCalculator::CalculateBubblePosition() {
  const ui::RectTransform* portrait = _characterTransform.Get();
  if (!portrait) return {};
  const engine::Vector2 a = portrait->AnchoredPosition();
  const engine::Vector2 size = portrait->Size();
  // With a portrait at (100, 200) sized 200 x 100 the step is (28, 14): side 1 gives (128, 214)
  // and side -1 gives (72, 186).
  return {a.x + _side * kPortraitOffset * size.x, a.y + _side * kPortraitOffset * size.y};
}

RectPlayerBubblePositionCalculator::RectPlayerBubblePositionCalculator() : RectBubblePositionCalculator(1.0f) {
  // Equal anchors at 0.5 measure the bubble's position from the middle of its parent instead of
  // the default bottom-left corner.
  _emojiSetup->rootAnchorMax = {0.5f, 0.5f};
  _emojiSetup->rootAnchorMin = {0.5f, 0.5f};
  _emojiSetup->backgroundAnchoredPosition = {0.0f, 0.0f};
  _speechSetup->rootAnchorMax = {0.5f, 0.5f};
  _speechSetup->rootAnchorMin = {0.5f, 0.5f};
}

RectOpponentBubblePositionCalculator::RectOpponentBubblePositionCalculator() : RectBubblePositionCalculator(-1.0f) {
  // The top-right pivot makes the bubble hang down and to the left of its point, in line with the
  // -1 side passed to the base.
  _emojiSetup->rootPivot = {1.0f, 1.0f};
  _emojiSetup->rootAnchorMax = {0.5f, 0.5f};
  _emojiSetup->rootAnchorMin = {0.5f, 0.5f};
  _emojiSetup->backgroundPivot = {1.0f, 1.0f};
  _emojiSetup->backgroundAnchorMax = {1.0f, 1.0f};
  _emojiSetup->backgroundAnchorMin = {1.0f, 1.0f};
  _emojiSetup->backgroundAnchoredPosition = {0.0f, 0.0f};
  _emojiSetup->triangleRotation = engine::Quaternion::Euler(0.0f, 0.0f, 135.0f);
  _emojiSetup->triangleAnchoredPosition = {62.0f, 57.0f, 0.0f};
  _speechSetup->rootPivot = {1.0f, 1.0f};
  _speechSetup->rootAnchorMax = {0.5f, 0.5f};
  _speechSetup->rootAnchorMin = {0.5f, 0.5f};
  _speechSetup->backgroundPivot = {1.0f, 1.0f};
  // Flipped on both axes, because this bubble is mirrored vertically as well as horizontally.
  _speechSetup->backgroundLocalScale = {-1.0f, -1.0f, 1.0f};
  _speechSetup->backgroundAnchoredPosition = {0.0f, 0.0f};
  _speechSetup->messagePivot = {1.0f, 1.0f};
  _speechSetup->messageAnchorMax = {1.0f, 1.0f};
  _speechSetup->messageAnchorMin = {1.0f, 1.0f};
  // Measured from the top-right anchor, so the default inset of 40 and 30 needs negative signs to
  // point inwards.
  _speechSetup->messageAnchoredPosition = {-40.0f, -30.0f};
  _speechSetup->messageColor = {247, 101, 37, 255};
}

}  // namespace match_flow
