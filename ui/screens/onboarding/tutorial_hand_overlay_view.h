#pragma once

// A canvas view with a hand that moves to a point or follows a screen
// element, and a coach speech bubble. A move runs on one clock: each frame
// the elapsed time grows by the frame's; while a fade lasts the hand fades
// in from transparent white, and while the move lasts the hand goes in a
// straight line from where it was to the destination (the element's world
// position, read each frame, or the point, plus the offset), arriving
// exactly at the end, when the completion runs once. A move of 0 s moves
// nothing and never completes. The view template sets every reference; a
// missing one skips its piece. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/screens/onboarding/coach_dialog_view.h"

namespace onboarding {

enum class HandImageType : int32_t { Drag = 0, Pressed = 1 };
enum class HandViewType : int32_t { Normal = 0, Flipped = 1 };

class TutorialHandOverlayView final : public framework::CanvasView {
 public:
  // Makes the chosen image the current hand, mirrored for Flipped, at
  // `position` + (offsetX, offsetY, 0) in local space.
  void SetHand(engine::Vector3 position, float offsetX, float offsetY, HandImageType handImageType,
               HandViewType handViewType);
  // Swaps to the chosen image where the current one is, shown as it was.
  void ChangeHand(HandImageType handImageType, HandViewType handViewType);
  void ShowHand();
  void HideHand();
  // A move to a fixed point; with fadeDuration > 0 the hand turns
  // transparent white at once and fades in.
  void MoveHand(engine::Vector3 targetPos, float offsetX, float offsetY, float moveDuration, float fadeDuration,
                std::function<void()> completion);
  // A move that follows `target`'s world position.
  void MoveHand(ui::RectTransform& target, float offsetX, float offsetY, float moveDuration, float fadeDuration,
                std::function<void()> completion);
  // Shows the bubble at `position` + (b + offsetX, offsetY, 0) (b =
  // CoachDialogView::AnchorOffset for Left, else 0), its tip at
  // (-AnchorOffset, 0, 0) for Left, else at 0; sets the message; runs
  // `openAnimOver` (may be empty) at once.
  void OpenDialog(engine::Vector3 position, float offsetX, float offsetY, const std::string& message,
                  DialogAnchorType anchorType, std::function<void()> openAnimOver);
  void CloseDialog();
  void HideDialog();
  void ShowDialog();

  // The per-frame step (Update runs it with the frame's time).
  void UpdateHandAnimation(float deltaSeconds);

  // ---- Template fields ----
  engine::Weak<ui::Image> _highlightMask;
  engine::Weak<ui::Image> _targetMask;
  engine::Weak<ui::Image> _targetMaskSub;
  engine::Weak<ui::Image> _handDrag;
  engine::Weak<ui::Image> _handPressed;
  engine::Weak<ui::RectTransform> _coachDialog;
  engine::Weak<ui::RectTransform> _coachDialogTip;
  engine::Weak<ui::Text> _coachDialogMessage;

  // ---- Test hooks ----
  ui::Image* CurrentHand() const { return _handImage.Get(); }

 protected:
  void Update() override;

 private:
  void StartMove(float offsetX, float offsetY, float moveDuration, float fadeDuration,
                 std::function<void()> completion);
  ui::Image* Select(HandImageType handImageType) const;
  void Mirror(HandViewType handViewType);
  void SetDialogShown(bool shown);

  // Frame-loop state.
  engine::Weak<ui::RectTransform> _hand;
  float _handAnimationCurrent = 0.0f;
  float _handAnimationFadeDuration = 0.0f;
  std::function<void()> _handAnimationMoveCompleted;
  float _handAnimationMoveDuration = 0.0f;
  engine::Vector3 _handAnimationOriginPos;
  engine::Weak<ui::RectTransform> _handAnimationTarget;
  engine::Vector3 _handAnimationTargetPos;
  engine::Vector3 _handAnimationTargetPosOffset;
  engine::Weak<ui::Image> _handImage;
};

}  // namespace onboarding
