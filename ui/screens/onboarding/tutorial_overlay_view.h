#pragma once

// TutorialOverlayView darkens the screen except for one or two holes shaped
// like a control's images, and brings a pointing or tapping hand next to the
// control once it has held still, with an optional coach bubble beside a
// chosen point. A highlight starts a wait: the hand and the darkening appear
// only after three frame ends in a row at which the target's world position
// and size were unchanged (the start frame counted); a new highlight or
// Disable stops the old wait, and on an inactive object no wait starts, so
// nothing shows. Then, each frame while the object is active, the hand
// glides towards a destination fixed when the wait ended, slowing as it
// arrives, turns towards its rotation, the darkening fades towards its goal
// (a tenth of the difference per frame; 0 at once while invisible) and the
// hole masks copy their source images (a missing or inactive source leaves
// its hole off). A rectangle highlight never shows the dark image; the
// dark-background switch holds for every later highlight until changed.
// The view template sets every reference; a missing one skips its piece.
// Frame-loop only.

#include <cstdint>
#include <string>

#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/onboarding/coach_dialog_view.h"

namespace onboarding {

class TutorialOverlayView final : public framework::MainCanvasView {
 public:
  enum class HandState : int32_t { Pointing = 0, Tapping = 1 };

  // A tapping hand sits this much higher than asked, so its finger, not its
  // wrist, lands on the target.
  static constexpr engine::Vector3 kTappingHandOffset{0.0f, 250.0f, 0.0f};
  // Frame ends in a row at which the target must not have moved.
  static constexpr int32_t kStoppedFramesToShowHand = 3;
  // Below this distance two positions or sizes count as the same.
  static constexpr float kStoppedEpsilon = 0.00001f;

  bool Visible() const { return _visible; }
  // The hand turns opaque white (true) or transparent black (false); the
  // per-frame step hides the hand and the darkening while invisible.
  void SetVisible(bool visible);
  void EnableCoachDialog();
  // Whether the bubble was shown (it is hidden now).
  bool HideCoachDialog();
  // The base placement; then the own camera, when there is one, goes 3 deeper.
  void AddAsSubview(framework::View* parent_view) override;
  void Setup() { Disable(); }
  // Hides the hand, both masks and the bubble and stops a running wait.
  void Disable();

  // A rectangle: the hand only. Clears the hole images.
  void HighlightTransform(ui::RectTransform* target, engine::Vector3 handOffset, HandState handState,
                          float handRotation);
  // An image: its hole and the hand on its rectangle; darkens towards 0.75.
  void HighlightImage(ui::Image* target, engine::Vector3 handOffset, HandState handState, float handRotation);
  // Two images: two holes and the hand on the first.
  void HighlightImages(ui::Image* target, ui::Image* subTarget, engine::Vector3 handOffset, HandState handState,
                       float handRotation);
  void SetDarkBackgroundMaskActiveState(bool state);
  // Shows the bubble with `message` at `position`'s world position +
  // `offset` and plays its show transition. REQUIRES: position != nullptr.
  void DisplayMessage(const std::string& message, ui::RectTransform* position, engine::Vector3 offset,
                      DialogAnchorType anchorType);
  // Plays the bubble's transition backwards; at its end the bubble goes.
  void HideMessage();

  // The per-frame step (Update runs it with the frame's time).
  void Step(float deltaSeconds);

  // ---- Template fields ----
  engine::Weak<ui::Image> _highlightMask;
  engine::Weak<ui::Image> _targetMask;
  engine::Weak<ui::Image> _targetMaskSub;
  engine::Weak<CoachDialogView> _coachDialog;
  engine::Weak<framework::effects::FxActionPlayer> _coachDialogTransitions;
  engine::Weak<ui::RectTransform> _hand;
  engine::Weak<ui::Image> _handImage;
  engine::Sprite _handPointing;
  engine::Sprite _handTapping;

  // ---- Test hooks ----
  bool TargetHasStopped() const { return _targetHasStopped; }
  float OverlayTransparency() const { return _overlayTransparency; }
  float OverlayDestTransparency() const { return _overlayDestTransparency; }
  engine::Vector3 HandDestPosition() const { return _handDestPosition; }
  bool Waiting() const;
  // What the holes are cut for, and the hand's offset from its target.
  ui::Image* TargetImage() const { return _targetImage.Get(); }
  ui::Image* TargetImageSub() const { return _targetImageSub.Get(); }
  engine::Vector3 HandOffset() const { return _handOffset; }
  // What the hand points at; null before the first highlight.
  ui::RectTransform* HandTarget() const { return _handTarget.Get(); }

 protected:
  void Update() override;

 private:
  void HandSetup(ui::RectTransform* target, engine::Vector3 handOffset, HandState handState, float handRotation);
  void HandAnimationSetup();
  void UpdateMasks();
  static void TargetEnable(ui::Image* mask, ui::Image* source);
  engine::Routine WaitTargetToStop();
  void SetHandActive(bool active);
  float CanvasScaleFactor() const;

  // Fixed after construction: the motion's constants.
  const float _interpolationSpeed = 10.0f;
  const float _alphaInterpolationSpeed = 0.1f;
  const float _highlightMaximumOppacity = 0.75f;

  // Frame-loop state.
  engine::Vector3 _handDestPosition;
  engine::Vector2 _handDir;
  float _handDist = 0.0f;
  engine::Vector3 _handOffset;
  float _handRotation = 0.0f;
  engine::Weak<ui::RectTransform> _handTarget;
  bool _highlightMaskActive = true;
  DialogAnchorType _messageAnchorType = DialogAnchorType::Center;
  engine::Vector3 _messageOffset;
  engine::Weak<ui::RectTransform> _messagePosition;
  float _overlayDestTransparency = 0.0f;
  float _overlayTransparency = 0.0f;
  bool _targetHasStopped = false;
  engine::Weak<ui::Image> _targetImage;
  engine::Weak<ui::Image> _targetImageSub;
  bool _visible = true;
  engine::RoutineHandle _waitRoutine;
};

}  // namespace onboarding
