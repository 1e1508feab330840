#pragma once

// Where a player's emoji or speech bubble stands and how large it is. EmojiBubbleSetup and SpeechBubbleSetup are the
// bubbles' layouts (pivots, anchors, positions, the triangle's turn, the text's colour), plain records whose fields
// start at the player's layout; IBubblePositionCalculator hands out the two setups of its placement and, each frame,
// the anchored position (overlay canvas units) and scale of the bubble. The calculators: beside the character in the
// 3D match view (player, opponent mirrored), above the character's head under the victory camera, beside a portrait
// rectangle (player, opponent mirrored), and the null one (at (0, 0), scale 1, a new default pair on each call).
// Each real calculator builds its two setups once; the getters answer those same records, so a caller's change to
// one shows at the next SetPositionCalculator. A calculator whose camera, character or rectangle is gone places at
// (0, 0) with scale 1. Frame-loop only.

#include <memory>
#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"

namespace match_flow {

struct EmojiBubbleSetup {
  engine::Vector2 backgroundAnchoredPosition{21.0f, 6.7f};
  engine::Vector2 backgroundAnchorMax{0.0f, 0.0f};
  engine::Vector2 backgroundAnchorMin{0.0f, 0.0f};
  engine::Vector2 backgroundPivot{0.0f, 0.0f};
  engine::Vector2 rootAnchoredPosition{0.0f, 0.0f};
  engine::Vector2 rootAnchorMax{0.0f, 0.0f};
  engine::Vector2 rootAnchorMin{0.0f, 0.0f};
  engine::Vector2 rootPivot{0.0f, 0.0f};
  engine::Vector3 triangleAnchoredPosition{-62.0f, -57.0f, 0.0f};
  engine::Quaternion triangleRotation = engine::Quaternion::Euler(0.0f, 0.0f, -45.0f);
};

struct SpeechBubbleSetup {
  engine::Vector2 backgroundAnchoredPosition{21.0f, 6.7f};
  engine::Vector3 backgroundLocalScale{1.0f, 1.0f, 1.0f};
  engine::Vector2 backgroundPivot{0.0f, 0.0f};
  engine::Vector2 messageAnchoredPosition{40.0f, 30.0f};
  engine::Vector2 messageAnchorMax{0.0f, 0.0f};
  engine::Vector2 messageAnchorMin{0.0f, 0.0f};
  engine::Color32 messageColor{59, 145, 248, 255};
  engine::Vector2 messagePivot{0.0f, 0.0f};
  engine::Vector2 rootAnchoredPosition{0.0f, 0.0f};
  engine::Vector2 rootAnchorMax{0.0f, 0.0f};
  engine::Vector2 rootAnchorMin{0.0f, 0.0f};
  engine::Vector2 rootPivot{0.0f, 0.0f};
  engine::Vector2 speechPanelAnchoredPosition{0.0f, 0.0f};
  engine::Vector2 speechPanelPivot{0.0f, 0.0f};
};

class IBubblePositionCalculator {
 public:
  virtual ~IBubblePositionCalculator() = default;
  // Never null.
  virtual std::shared_ptr<EmojiBubbleSetup> GetEmojiBubbleSetup() = 0;
  virtual std::shared_ptr<SpeechBubbleSetup> GetSpeechBubbleSetup() = 0;
  virtual engine::Vector2 CalculateBubblePosition() = 0;
  virtual float CalculateBubbleScale() = 0;
};

class NullBubblePositionCalculator final : public IBubblePositionCalculator {
 public:
  std::shared_ptr<EmojiBubbleSetup> GetEmojiBubbleSetup() override { return std::make_shared<EmojiBubbleSetup>(); }
  std::shared_ptr<SpeechBubbleSetup> GetSpeechBubbleSetup() override { return std::make_shared<SpeechBubbleSetup>(); }
  engine::Vector2 CalculateBubblePosition() override { return {}; }
  float CalculateBubbleScale() override { return 1.0f; }
  void SetReferenceResolution(engine::Vector2) {}
};

// The two setups a calculator builds once and hands out.
class BubblePositionCalculatorBase : public IBubblePositionCalculator {
 public:
  std::shared_ptr<EmojiBubbleSetup> GetEmojiBubbleSetup() override { return _emojiSetup; }
  std::shared_ptr<SpeechBubbleSetup> GetSpeechBubbleSetup() override { return _speechSetup; }

 protected:
  const std::shared_ptr<EmojiBubbleSetup> _emojiSetup = std::make_shared<EmojiBubbleSetup>();
  const std::shared_ptr<SpeechBubbleSetup> _speechSetup = std::make_shared<SpeechBubbleSetup>();
};

// Beside a character seen by a camera: b = (s.x + dx, s.y + (t.y - s.y) k) from the screen points s of the character
// and t of the point at `_height` above it, times f = max(reference w / screen w, reference h / screen h).
class WorldBubblePositionCalculator : public BubblePositionCalculatorBase {
 public:
  // Why: a character at or behind the camera plane has no depth to scale by; the smallest one keeps it finite.
  static constexpr float kMinDepth = 0.01f;

  // Fields the in-match overlay sets (Setup, or one by one).
  engine::Weak<engine::Camera> _camera;
  engine::Weak<engine::GameObject> _characterTransform;
  float _height = 0.0f;
  engine::Vector2 _referenceResolution{0.0f, 0.0f};

  // REQUIRES: `camera` and `character` outlive their use or are destroyed through the engine.
  void Setup(engine::Camera* camera, engine::Transform& character, float height, engine::Vector2 referenceResolution);
  engine::Vector2 CalculateBubblePosition() override;

 protected:
  // `offScreenFallback`: an anchor off the screen (b in pixels, before f) stands at (0, screen height / 2).
  WorldBubblePositionCalculator(float dxPixels, float k, bool offScreenFallback = false)
      : _dxPixels(dxPixels), _k(k), _offScreenFallback(offScreenFallback) {}
  // The character's depth in front of the camera, at least kMinDepth; none without camera or character.
  std::optional<float> CharacterDepth() const;

 private:
  const float _dxPixels;
  const float _k;
  const bool _offScreenFallback;
};

class GameplayPlayerBubblePositionCalculator final : public WorldBubblePositionCalculator {
 public:
  GameplayPlayerBubblePositionCalculator() : WorldBubblePositionCalculator(0.0f, 1.025f) {}
  // 15 / depth: the bubble shrinks as the character moves away.
  float CalculateBubbleScale() override;
};

class GameplayOpponentBubblePositionCalculator final : public WorldBubblePositionCalculator {
 public:
  GameplayOpponentBubblePositionCalculator();
  // 25 / depth.
  float CalculateBubbleScale() override;
};

class VictoryBubblePositionCalculator final : public WorldBubblePositionCalculator {
 public:
  VictoryBubblePositionCalculator() : WorldBubblePositionCalculator(0.0f, 0.98f, true) {}
  float CalculateBubbleScale() override { return 1.0f; }
};

// Beside a portrait: a ± 0.14 (w, h) from its anchored position a and size (w, h); scale 1.
class RectBubblePositionCalculator : public BubblePositionCalculatorBase {
 public:
  engine::Weak<ui::RectTransform> _characterTransform;

  void Setup(ui::RectTransform& portrait) { _characterTransform = &portrait; }
  engine::Vector2 CalculateBubblePosition() override;
  float CalculateBubbleScale() override { return 1.0f; }

 protected:
  explicit RectBubblePositionCalculator(float side) : _side(side) {}

 private:
  const float _side;
};

class RectPlayerBubblePositionCalculator final : public RectBubblePositionCalculator {
 public:
  RectPlayerBubblePositionCalculator();
};

class RectOpponentBubblePositionCalculator final : public RectBubblePositionCalculator {
 public:
  RectOpponentBubblePositionCalculator();
};

}  // namespace match_flow
