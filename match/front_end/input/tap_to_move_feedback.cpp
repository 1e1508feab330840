/*
 * Runs the effect as one tween sequence rebuilt for each tap, whose callbacks switch the two
 * effect objects on and off. The deployer places the object before it starts the sequence. The
 * callbacks use the component itself, so OnDestroy kills a sequence that is still active.
 */
#include "match/front_end/input/tap_to_move_feedback.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"

namespace front_end {
namespace {

void Play(ui::ClipPlayer* effect) {
  if (!effect) return;
  effect->GetGameObject().SetActive(true);
  effect->Play();
}

void Hide(ui::ClipPlayer* effect) {
  if (effect) effect->GetGameObject().SetActive(false);
}

}  // namespace

void GameplayTapToMoveFeedback::Reset() {
  Hide(_lingeringTapEffect);
  Hide(_arrowsEffect);
}

void GameplayTapToMoveFeedback::OnDestroy() {
  if (_tweener.IsActive()) _tweener.Kill();
}

void GameplayTapToMoveFeedback::Animate() {
  if (_tweener.IsActive()) _tweener.Complete(false);
  // Complete(false) skips the callbacks still to come, the final hiding among them, so both
  // effects are hidden here.
  Reset();
  _tweener = ui::NewSequence(GetWorld());
  _tweener.AppendCallback([this] { Play(_arrowsEffect); })
      .AppendInterval(_delayBeforeLingeringEffect)
      .AppendCallback([this] { Play(_lingeringTapEffect); })
      .AppendInterval(_delayBeforeRemovingLingeringEffect)
      .AppendCallback([this] { Reset(); });
  _tweener.SetLink(GetGameObject());
}

void TapToMoveFeedbackDeployer::Animate(engine::Vector3 p) {
  if (!_tapToMoveFeedback) {
    engine::GameObject* made = GetWorld().Instantiate(_tapToMovePrefab);
    if (!made) return;
    _tapToMoveFeedback = made->GetComponentInChildren<GameplayTapToMoveFeedback>(true);
    if (!_tapToMoveFeedback) return;
  }
  GameplayTapToMoveFeedback* feedback = _tapToMoveFeedback.Get();
  // The tap's own height is dropped: with the default height, {-3, 0, 4} becomes {-3, 0.1, 4}.
  feedback->GetGameObject().GetTransform().SetPosition({p.x, kMinYToAppearAboveGround, p.z});
  feedback->Animate();
}

}  // namespace front_end
