#pragma once

// IExpressionHandler is one player's emoji and speech bubbles as the end screens drive them: where the bubbles sit
// (anchored on a screen rectangle, the opponent's mirrored), what they are parented to, and the forfeit bubble. The
// match-flow screens implement it. Frame-loop only.

#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"

namespace match_flow {

// The bubble placement in a side's rectangle: the player's as laid out, the opponent's mirrored.
struct RectBubblePositionCalculator {
  engine::Weak<ui::RectTransform> characterTransform;
  bool mirrored = false;
};

class IExpressionHandler {
 public:
  virtual ~IExpressionHandler() = default;
  virtual void SetPositionCalculator(const RectBubblePositionCalculator& calculator) = 0;
  virtual void SetParent(engine::Transform& parent) = 0;
  virtual void SetupForfeitBubble(const engine::Sprite& sprite) = 0;
};

}  // namespace match_flow
