#pragma once

// The tap-to-move feedback: TapToMoveFeedbackDeployer places one effect
// object (made from its template on first use, then reused) on the ground at
// a tap the match carried out, kMinYToAppearAboveGround high, and plays it;
// GameplayTapToMoveFeedback is that effect: the arrows, then after a delay
// the lingering tap, then after another delay both hidden. A tap while an
// earlier one still plays cuts the earlier sequence short without its
// remaining steps. Frame-loop only.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/tween_sequence.h"

namespace ui {
class ClipPlayer;
}

namespace front_end {

class GameplayTapToMoveFeedback final : public engine::Component {
 public:
  void Animate();
  // Hides both effects.
  void Reset();

  // Scene values.
  ui::ClipPlayer* _lingeringTapEffect = nullptr;
  ui::ClipPlayer* _arrowsEffect = nullptr;
  float _delayBeforeLingeringEffect = 0.0f;
  float _delayBeforeRemovingLingeringEffect = 0.0f;

 protected:
  void Awake() override { Reset(); }
  void OnDestroy() override;

 private:
  ui::Sequence _tweener;
};

class TapToMoveFeedbackDeployer final : public engine::Component {
 public:
  void Animate(engine::Vector3 worldPosition);

  GameplayTapToMoveFeedback* Instance() const { return _tapToMoveFeedback.Get(); }

  // Scene values: the world template of the effect (its hierarchy holds a
  // GameplayTapToMoveFeedback) and the height it is shown at.
  std::string _tapToMovePrefab;
  float kMinYToAppearAboveGround = 0.1f;

 private:
  engine::Weak<GameplayTapToMoveFeedback> _tapToMoveFeedback;
};

}  // namespace front_end
