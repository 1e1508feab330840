/*
 * Keeps one current hand, an image and its rect that are always replaced together, and moves it on
 * a clock that StartMove resets and UpdateHandAnimation advances. SetHand or ChangeHand must pick
 * a hand before a move can show anything. A duration of zero marks the fade or the move as over,
 * and the two end independently. The bubble shares no state with the hand.
 */
#include "ui/screens/onboarding/tutorial_hand_overlay_view.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace onboarding {
namespace {

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

ui::Image* TutorialHandOverlayView::Select(HandImageType handImageType) const {
  return handImageType == HandImageType::Pressed ? _handPressed.Get() : _handDrag.Get();
}

void TutorialHandOverlayView::Mirror(HandViewType handViewType) {
  if (ui::RectTransform* hand = _hand.Get()) {
    // Writes the whole scale, so a hand flipped earlier returns to 1 on x when Normal is asked
    // for.
    hand->GetTransform().SetLocalScale({handViewType == HandViewType::Flipped ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
}

void TutorialHandOverlayView::SetHand(engine::Vector3 position, float offsetX, float offsetY,
                                      HandImageType handImageType, HandViewType handViewType) {
  ui::Image* image = Select(handImageType);
  _handImage = image;
  _hand = image ? ui::RectTransform::Of(image->GetGameObject()) : nullptr;
  // Mirror acts on the current hand, so it has to follow the assignment above.
  Mirror(handViewType);
  if (ui::RectTransform* hand = _hand.Get()) {
    hand->GetTransform().SetLocalPosition(position + engine::Vector3{offsetX, offsetY, 0.0f});
  }
}

void TutorialHandOverlayView::ChangeHand(HandImageType handImageType, HandViewType handViewType) {
  engine::Vector3 position;
  bool shown = false;
  if (ui::RectTransform* old = _hand.Get()) {
    // Position and visibility are read before the old hand is switched off. This also makes
    // swapping to the same image harmless: it is hidden here and restored below.
    position = old->GetTransform().LocalPosition();
    shown = old->GetGameObject().ActiveSelf();
    old->GetGameObject().SetActive(false);
  }
  ui::Image* image = Select(handImageType);
  _handImage = image;
  _hand = image ? ui::RectTransform::Of(image->GetGameObject()) : nullptr;
  if (ui::RectTransform* hand = _hand.Get()) {
    hand->GetTransform().SetLocalPosition(position);
    hand->GetGameObject().SetActive(shown);
  }
  Mirror(handViewType);
}

void TutorialHandOverlayView::ShowHand() {
  if (ui::RectTransform* hand = _hand.Get()) hand->GetGameObject().SetActive(true);
}

void TutorialHandOverlayView::HideHand() {
  if (ui::RectTransform* hand = _hand.Get()) hand->GetGameObject().SetActive(false);
}

void TutorialHandOverlayView::MoveHand(engine::Vector3 targetPos, float offsetX, float offsetY, float moveDuration,
                                       float fadeDuration, std::function<void()> completion) {
  // Clearing the target left by an earlier move makes the update use the fixed point.
  _handAnimationTarget = nullptr;
  _handAnimationTargetPos = targetPos;
  StartMove(offsetX, offsetY, moveDuration, fadeDuration, std::move(completion));
}

void TutorialHandOverlayView::MoveHand(ui::RectTransform& target, float offsetX, float offsetY, float moveDuration,
                                       float fadeDuration, std::function<void()> completion) {
  _handAnimationTarget = &target;
  // The fallback for a target that goes away during the move: the hand then heads for where the
  // target stood at the start.
  _handAnimationTargetPos = target.GetTransform().Position();
  StartMove(offsetX, offsetY, moveDuration, fadeDuration, std::move(completion));
}

void TutorialHandOverlayView::StartMove(float offsetX, float offsetY, float moveDuration, float fadeDuration,
                                        std::function<void()> completion) {
  const ui::RectTransform* hand = _hand.Get();
  // Starting from the current place lets a new move take over from an unfinished one without a
  // jump.
  _handAnimationOriginPos = hand ? hand->GetTransform().LocalPosition() : engine::Vector3{};
  _handAnimationTargetPosOffset = {offsetX, offsetY, 0.0f};
  _handAnimationMoveDuration = moveDuration;
  _handAnimationFadeDuration = fadeDuration;
  _handAnimationCurrent = 0.0f;
  // Replaces the completion of a move still under way, which is then not called.
  _handAnimationMoveCompleted = std::move(completion);
  if (ui::Image* image = _handImage.Get(); image && fadeDuration > 0.0f) image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
}

void TutorialHandOverlayView::Update() { UpdateHandAnimation(GetWorld().GetTime().DeltaTime()); }

void TutorialHandOverlayView::UpdateHandAnimation(float deltaSeconds) {
  _handAnimationCurrent += deltaSeconds;
  const float elapsed = _handAnimationCurrent;

  if (ui::Image* image = _handImage.Get()) {
    if (_handAnimationFadeDuration > 0.0f && _handAnimationFadeDuration >= elapsed) {
      // With a fade of 0.5 s, an elapsed time of 0.25 s gives an alpha of 0.5.
      image->SetColor({1.0f, 1.0f, 1.0f, elapsed / _handAnimationFadeDuration});
    } else if (_handAnimationFadeDuration > 0.0f) {
      image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
      // Ends the fade, so later frames leave the image's colour alone.
      _handAnimationFadeDuration = 0.0f;
    }
  }

  // Comes after the fade, so a fade longer than the move, or one without a move, still runs to its
  // end.
  if (_handAnimationMoveDuration <= 0.0f) return;
  const ui::RectTransform* target = _handAnimationTarget.Get();
  const engine::Vector3 destination =
      (target ? target->GetTransform().Position() : _handAnimationTargetPos) + _handAnimationTargetPosOffset;
  ui::RectTransform* hand = _hand.Get();
  if (elapsed < _handAnimationMoveDuration) {
    if (hand) {
      // From x = 0 to x = 100 over 2 s, the hand is at x = 25 after 0.5 s. A followed target that
      // moves changes the line's end, not its origin.
      hand->GetTransform().SetLocalPosition(
          Lerp(_handAnimationOriginPos, destination, elapsed / _handAnimationMoveDuration));
    }
    return;
  }
  // Without a hand the clock still runs and the completion is still called.
  if (hand) hand->GetTransform().SetLocalPosition(destination);
  _handAnimationMoveDuration = 0.0f;
  // The duration and the stored callback are cleared before the call, so a completion that starts
  // the next move keeps the values it sets.
  if (const std::function<void()> completed = std::exchange(_handAnimationMoveCompleted, nullptr)) completed();
}

void TutorialHandOverlayView::OpenDialog(engine::Vector3 position, float offsetX, float offsetY,
                                         const std::string& message, DialogAnchorType anchorType,
                                         std::function<void()> openAnimOver) {
  const bool left = anchorType == DialogAnchorType::Left;
  if (ui::RectTransform* dialog = _coachDialog.Get()) {
    const float b = left ? CoachDialogView::AnchorOffset : 0.0f;
    dialog->GetTransform().SetLocalPosition(position + engine::Vector3{b + offsetX, offsetY, 0.0f});
  }
  if (ui::RectTransform* tip = _coachDialogTip.Get()) {
    // The tip's shift is the opposite of the one given to the bubble for Left.
    tip->GetTransform().SetLocalPosition({left ? -CoachDialogView::AnchorOffset : 0.0f, 0.0f, 0.0f});
  }
  SetDialogShown(true);
  if (ui::Text* text = _coachDialogMessage.Get()) text->SetText(message);
  // Runs last, so the callback finds the bubble already shown with its message and may close it
  // again.
  if (openAnimOver) openAnimOver();
}

void TutorialHandOverlayView::CloseDialog() { SetDialogShown(false); }
void TutorialHandOverlayView::HideDialog() { SetDialogShown(false); }
void TutorialHandOverlayView::ShowDialog() { SetDialogShown(true); }

void TutorialHandOverlayView::SetDialogShown(bool shown) {
  if (ui::RectTransform* dialog = _coachDialog.Get()) dialog->GetGameObject().SetActive(shown);
}

}  // namespace onboarding
