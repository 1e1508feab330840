/*
 * Runs a tutorial highlight from request to animation. Each highlight call stores its target,
 * hides what was showing and starts a wait routine; when the target has held still, the routine
 * raises `_targetHasStopped` and fixes the hand's destination. That flag gates the per-frame Step,
 * which moves the hand, fades the darkening, places a pending bubble and refreshes the holes.
 * Disable lowers the flag and stops the routine, so it must run before a new wait begins. Targets
 * are held weakly and looked up again at each use, so one that is destroyed midway is skipped.
 */
#include "ui/screens/onboarding/tutorial_overlay_view.h"

#include <cassert>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace onboarding {
namespace {

// Takes a possibly null component and calls SetActive only on a real change, so the per-frame
// callers do not switch an object to the state it already has.
void SetObjectActive(engine::Component* component, bool active) {
  if (component && component->GetGameObject().ActiveSelf() != active) component->GetGameObject().SetActive(active);
}

bool Same(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3::Distance(a, b) < TutorialOverlayView::kStoppedEpsilon;
}

bool Same(engine::Vector2 a, engine::Vector2 b) {
  return engine::Vector2::Distance(a, b) < TutorialOverlayView::kStoppedEpsilon;
}

}  // namespace

// Only the hand's colour changes here. The hand object and the darkening follow at the next Step,
// which reads `_visible`, and that happens only while a highlight is showing.
void TutorialOverlayView::SetVisible(bool visible) {
  _visible = visible;
  if (ui::Image* hand = _handImage.Get()) {
    hand->SetColor(visible ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  }
}

void TutorialOverlayView::EnableCoachDialog() { SetObjectActive(_coachDialog.Get(), true); }

bool TutorialOverlayView::HideCoachDialog() {
  CoachDialogView* bubble = _coachDialog.Get();
  if (!bubble || !bubble->GetGameObject().ActiveSelf()) return false;
  bubble->GetGameObject().SetActive(false);
  return true;
}

void TutorialOverlayView::AddAsSubview(framework::View* parent_view) {
  MainCanvasView::AddAsSubview(parent_view);
  // The base placement has to come first: the 3 is added to the depth the camera has after
  // stacking, not to the one it had before.
  if (engine::Camera* camera = Camera()) camera->SetDepth(camera->Depth() + 3.0f);
}

// The dark image is not touched. With Step halted it keeps its last opacity, so going from one
// highlight to the next does not flash the screen bright.
void TutorialOverlayView::Disable() {
  SetHandActive(false);
  SetObjectActive(_targetMask.Get(), false);
  SetObjectActive(_targetMaskSub.Get(), false);
  SetObjectActive(_coachDialog.Get(), false);
  // The per-frame step would bring the hand and the holes straight back.
  _targetHasStopped = false;
  if (_waitRoutine) {
    StopRoutine(_waitRoutine);
    _waitRoutine = {};
  }
}

// A set handle is not enough: the routine clears it only when it runs to its end, and leaves it
// set when it stops early for lack of a target.
bool TutorialOverlayView::Waiting() const { return _waitRoutine && GetWorld().IsRoutineRunning(_waitRoutine); }

void TutorialOverlayView::HighlightTransform(ui::RectTransform* target, engine::Vector3 handOffset, HandState handState,
                                             float handRotation) {
  Disable();
  // Emptied so that UpdateMasks cannot reopen the holes of the previous highlight.
  _targetImage = nullptr;
  _targetImageSub = nullptr;
  HandSetup(target, handOffset, handState, handRotation);
}

void TutorialOverlayView::HighlightImage(ui::Image* target, engine::Vector3 handOffset, HandState handState,
                                         float handRotation) {
  HighlightTransform(target ? ui::RectTransform::Of(target->GetGameObject()) : nullptr, handOffset, handState,
                     handRotation);
  // Set after HighlightTransform, which clears it. The wait reads it only after several frame
  // ends, so the assignment is in time. A null image gives a null rectangle, and the wait then
  // ends without showing a thing.
  _targetImage = target;
  _overlayDestTransparency = _highlightMaximumOppacity;
}

void TutorialOverlayView::HighlightImages(ui::Image* target, ui::Image* subTarget, engine::Vector3 handOffset,
                                          HandState handState, float handRotation) {
  HighlightImage(target, handOffset, handState, handRotation);
  // Must follow HighlightImage, which clears the second image on its way through
  // HighlightTransform.
  _targetImageSub = subTarget;
}

void TutorialOverlayView::HandSetup(ui::RectTransform* target, engine::Vector3 handOffset, HandState handState,
                                    float handRotation) {
  _handTarget = target;
  _handOffset = handOffset;
  _handRotation = handRotation;
  const bool tapping = handState == HandState::Tapping;
  // An asked offset of (40, -100) becomes (40, 150) for a tapping hand.
  if (tapping) _handOffset = _handOffset + kTappingHandOffset;
  if (ui::Image* hand = _handImage.Get()) hand->SetSprite(tapping ? _handTapping : _handPointing);
  // Stops the wait of an earlier highlight, so that two routines never run for one view.
  Disable();
  // An object that is inactive, itself or through a parent, gets no wait, and activating it later
  // does not start one: the highlight has to be requested again.
  if (GetGameObject().ActiveInHierarchy()) _waitRoutine = StartRoutine(WaitTargetToStop());
}

engine::Routine TutorialOverlayView::WaitTargetToStop() {
  _targetHasStopped = false;
  int32_t stoppedFrames = 0;
  const ui::RectTransform* target = _handTarget.Get();
  // Without a target there is nothing to point at: nothing shows.
  if (!target) co_return;
  engine::Vector3 position = target->GetTransform().Position();
  engine::Vector2 size = target->Size();
  co_await engine::WaitEndOfFrame{};
  while (true) {
    // Looked up again after every suspension, since the target may have been destroyed in between.
    target = _handTarget.Get();
    if (!target) co_return;
    const engine::Vector3 nowPosition = target->GetTransform().Position();
    const engine::Vector2 nowSize = target->Size();
    if (Same(nowPosition, position) && Same(nowSize, size)) {
      if (++stoppedFrames >= kStoppedFramesToShowHand) break;
    } else {
      // One moving frame discards the whole count; the still frames must be consecutive.
      stoppedFrames = 0;
    }
    // Each frame is compared with the one before it, not with the start, so a target may travel
    // any distance before it settles.
    position = nowPosition;
    size = nowSize;
    co_await engine::WaitEndOfFrame{};
  }
  _targetHasStopped = true;
  SetHandActive(true);
  // A rectangle highlight has no `_targetImage`, so this line turns off a dark image left by an
  // earlier image highlight.
  SetObjectActive(_highlightMask.Get(), _targetImage.Get() != nullptr && _highlightMaskActive);
  UpdateMasks();
  HandAnimationSetup();
  _waitRoutine = {};
}

void TutorialOverlayView::HandAnimationSetup() {
  const ui::RectTransform* target = _handTarget.Get();
  ui::RectTransform* hand = _hand.Get();
  if (target && hand) {
    const engine::Vector3 at = target->GetTransform().Position();
    // With the target at (100, 200) and an offset of (40, -100), the hand heads for (140, 100).
    // Later moves of the target do not change this point.
    _handDestPosition = {at.x + _handOffset.x, at.y + _handOffset.y, 0.0f};
    const engine::Vector3 from = hand->GetTransform().Position();
    const engine::Vector2 d{_handDestPosition.x - from.x, _handDestPosition.y - from.y};
    _handDist = d.Magnitude();
    // A hand already there has no direction to go.
    _handDir = _handDist > 0.0f ? d / _handDist : engine::Vector2::Zero();
  }
  SetHandActive(true);
}

void TutorialOverlayView::Update() { Step(GetWorld().GetTime().DeltaTime()); }

void TutorialOverlayView::Step(float deltaSeconds) {
  // While the wait runs or after Disable, nothing below may run, because it would switch the hand
  // and the holes on again.
  if (!_targetHasStopped) return;
  ui::RectTransform* hand = _hand.Get();
  if (hand && _handTarget.Get() && _handDist > 0.0f) {
    // The step is a share of what is left: 120 units away at 0.02 s per frame moves 24 and leaves
    // 96. A frame of 0.1 s or longer uses up the whole distance and places the hand exactly on its
    // destination.
    const float s = _handDist * _interpolationSpeed * deltaSeconds;
    _handDist -= s;
    engine::Transform& transform = hand->GetTransform();
    if (_handDist <= 0.0f) {
      transform.SetPosition(_handDestPosition);
    } else {
      transform.SetPosition(transform.Position() + engine::Vector3{s * _handDir.x, s * _handDir.y, 0.0f});
    }
  }
  if (hand) {
    engine::Transform& transform = hand->GetTransform();
    engine::Vector3 euler = transform.EulerAngles();
    float r = _handRotation - euler.z;
    const float threshold = _interpolationSpeed * deltaSeconds;
    // The comparison is signed. A turn of +90 at 0.02 s per frame is scaled by 0.2 to 18 degrees,
    // while a negative difference or a small remainder is applied whole.
    if (r > threshold) r *= threshold;
    euler.z += r;
    transform.SetEulerAngles(euler);
  }
  SetHandActive(_visible);

  // Towards 0.75 the opacity runs 0, 0.075, 0.1425 and so on, by frame count and not by elapsed
  // time. Being invisible stores 0, so the fade starts over when the overlay is shown again.
  const float a = _visible ? _overlayTransparency * (1.0f - _alphaInterpolationSpeed) +
                                 _overlayDestTransparency * _alphaInterpolationSpeed
                           : 0.0f;
  _overlayTransparency = a;
  if (ui::Image* dark = _highlightMask.Get()) dark->SetColor({0.0f, 0.0f, 0.0f, a});

  CoachDialogView* bubble = _coachDialog.Get();
  // Setup is repeated each frame until the bubble reports it complete, and the bubble's visibility
  // is brought in line with the overlay's.
  if (const ui::RectTransform* at = _messagePosition.Get(); at && bubble && !bubble->SetupComplete()) {
    bubble->Setup(at->GetTransform().Position() + _messageOffset, _messageAnchorType, CanvasScaleFactor());
    SetObjectActive(bubble, _visible);
  }
  UpdateMasks();
}

void TutorialOverlayView::UpdateMasks() {
  if (ui::Image* source = _targetImage.Get()) TargetEnable(_targetMask.Get(), source);
  if (ui::Image* source = _targetImageSub.Get()) TargetEnable(_targetMaskSub.Get(), source);
}

void TutorialOverlayView::TargetEnable(ui::Image* mask, ui::Image* source) {
  if (!mask) return;
  if (!source || !source->IsActiveAndEnabled()) {
    SetObjectActive(mask, false);
    return;
  }
  SetObjectActive(mask, true);
  mask->SetSprite(source->GetSprite());
  mask->SetType(source->GetType());
  mask->SetFillAmount(source->FillAmount());
  mask->SetFillMethod(source->GetFillMethod());
  mask->SetPreserveAspect(source->PreserveAspect());
  ui::RectTransform* to = ui::RectTransform::Of(mask->GetGameObject());
  const ui::RectTransform* from = ui::RectTransform::Of(source->GetGameObject());
  if (!to || !from) return;
  to->SetSizeDelta(from->Size());
  to->SetPivot(from->Pivot());
  engine::Transform& placed = to->GetTransform();
  const engine::Transform& origin = from->GetTransform();
  // World values are used because the mask and its source need not share a parent.
  placed.SetPositionAndRotation(origin.Position(), origin.Rotation());
  placed.SetLocalScale(origin.LossyScale());
}

void TutorialOverlayView::SetDarkBackgroundMaskActiveState(bool state) {
  _highlightMaskActive = state;
  // Takes effect at once, even with no highlight showing; the stored value is what the next wait
  // reads when it ends.
  SetObjectActive(_highlightMask.Get(), state);
}

void TutorialOverlayView::DisplayMessage(const std::string& message, ui::RectTransform* position,
                                         engine::Vector3 offset, DialogAnchorType anchorType) {
  assert(position != nullptr);
  if (!position) return;
  _messagePosition = position;
  _messageAnchorType = anchorType;
  _messageOffset = offset;
  if (CoachDialogView* bubble = _coachDialog.Get()) {
    bubble->SetMessage(message);
    bubble->Setup(position->GetTransform().Position() + offset, anchorType, CanvasScaleFactor());
    SetObjectActive(bubble, true);
  }
  if (framework::effects::FxActionPlayer* transition = _coachDialogTransitions.Get()) {
    if (transition->IsPlaying()) transition->Complete();
    transition->Play(0.0, [] {});
  }
}

void TutorialOverlayView::HideMessage() {
  framework::effects::PlayOrComplete(_coachDialogTransitions, true, 0.0,
                                     [self = engine::Weak<TutorialOverlayView>(this)] {
                                       TutorialOverlayView* view = self.Get();
                                       if (!view) return;
                                       view->_messagePosition = nullptr;
                                       SetObjectActive(view->_coachDialog.Get(), false);
                                     });
}

void TutorialOverlayView::SetHandActive(bool active) { SetObjectActive(_hand.Get(), active); }

// Falls back to 1 without a canvas or with a factor that is not positive, so the bubble's Setup is
// always given a positive scale.
float TutorialOverlayView::CanvasScaleFactor() const {
  const ui::Canvas* canvas = Canvas();
  const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
  return factor > 0.0f ? factor : 1.0f;
}

}  // namespace onboarding
