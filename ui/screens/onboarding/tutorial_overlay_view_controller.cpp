/*
 * Turns a described highlight into calls on the overlay view. A prepare operation creates a config
 * bound weakly to the view, the with-operations fill in the hand and message, and Display passes
 * it all on: the highlight first, then the message. The controller's other methods forward to the
 * view and do nothing, or return false, when there is none.
 */
#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"

#include <stdexcept>
#include <utility>

namespace onboarding {

using Config = TutorialOverlayViewController::TutorialOverlayConfig;

// Each constructor fixes the kind, which decides in Display which target fields are read; the
// target fields it does not set stay empty.
Config::TutorialOverlayConfig(ui::RectTransform* handTarget, TutorialOverlayView* view)
    : _handTarget(handTarget), _targetKind(TargetKind::Transform), _view(view) {}

Config::TutorialOverlayConfig(ui::Image* maskTarget, TutorialOverlayView* view)
    : _maskTarget(maskTarget), _targetKind(TargetKind::Image), _view(view) {}

Config::TutorialOverlayConfig(ui::Image* maskTarget, ui::Image* maskSubTarget, TutorialOverlayView* view)
    : _maskTarget(maskTarget), _maskSubTarget(maskSubTarget), _targetKind(TargetKind::ImageAndSubImage), _view(view) {}

// In a chain the second call works on the copy returned by the first, so
// `base.WithHandOffset(a).WithHandState(b)` changes only the offset in `base` itself.
Config Config::WithHandOffset(engine::Vector3 handOffset) {
  _handOffset = handOffset;
  return *this;
}

Config Config::WithHandState(HandState handState) {
  _handState = handState;
  return *this;
}

Config Config::WithHandRotation(int32_t handRotation) {
  _handRotation = static_cast<float>(handRotation);
  return *this;
}

Config Config::WithMessage(std::string message) {
  _message = std::move(message);
  return *this;
}

Config Config::WithMessagePosition(ui::RectTransform* messagePosition, engine::Vector3 messageOffset,
                                   DialogAnchorType messageAnchorType) {
  _messagePosition = messagePosition;
  // Remembered separately from the weak reference, so that Display can tell a position that was
  // never given, which is an error, from one destroyed since, which is not.
  _hasMessagePosition = messagePosition != nullptr;
  _messageOffset = messageOffset;
  _messageAnchorType = messageAnchorType;
  return *this;
}

// The function gets a copy, so its changes appear only in the returned value and not in this
// config. An empty function counts as a condition that does not hold.
Config Config::WithCondition(bool condition, const std::function<Config(Config)>& function) {
  if (condition && function) return function(*this);
  return *this;
}

void Config::Display() const {
  // Checked before the view is touched, so a throw leaves the current highlight as it was. It
  // throws even when the view is already gone.
  if (!_message.empty() && !_hasMessagePosition) throw std::logic_error(kMessageWithoutPositionError);
  TutorialOverlayView* view = _view.Get();
  if (!view) return;
  switch (_targetKind) {
    case TargetKind::Transform:
      view->HighlightTransform(_handTarget.Get(), _handOffset, _handState, _handRotation);
      break;
    case TargetKind::Image:
      view->HighlightImage(_maskTarget.Get(), _handOffset, _handState, _handRotation);
      break;
    case TargetKind::ImageAndSubImage:
      view->HighlightImages(_maskTarget.Get(), _maskSubTarget.Get(), _handOffset, _handState, _handRotation);
      break;
  }
  // The message must come after the highlight: every highlight call runs the view's Disable, which
  // would hide a bubble shown earlier.
  if (!_message.empty()) {
    // A position destroyed since it was given places nothing.
    if (ui::RectTransform* position = _messagePosition.Get()) {
      view->DisplayMessage(_message, position, _messageOffset, _messageAnchorType);
    }
  } else {
    view->HideMessage();
  }
}

TutorialOverlayViewController::TutorialOverlayViewController(engine::World& world, const std::string& view_template)
    : ViewControllerImplementation<TutorialOverlayView>(world, view_template) {
  // Puts the freshly built view in its hidden state, whatever the template left switched on, until
  // the first Display.
  Disable();
}

bool TutorialOverlayViewController::Visible() const {
  const TutorialOverlayView* view = TView();
  return view && view->Visible();
}

void TutorialOverlayViewController::SetVisible(bool visible) {
  if (TutorialOverlayView* view = TView()) view->SetVisible(visible);
}

void TutorialOverlayViewController::Disable() {
  if (TutorialOverlayView* view = TView()) view->Disable();
}

void TutorialOverlayViewController::ShowCoachDialog() {
  if (TutorialOverlayView* view = TView()) view->EnableCoachDialog();
}

bool TutorialOverlayViewController::HideCoachDialog() {
  TutorialOverlayView* view = TView();
  return view && view->HideCoachDialog();
}

void TutorialOverlayViewController::SetDarkBackgroundMaskActiveState(bool state) {
  if (TutorialOverlayView* view = TView()) view->SetDarkBackgroundMaskActiveState(state);
}

// The parameter's type selects the config's constructor, so a null target still yields a config of
// the Transform kind.
Config TutorialOverlayViewController::PrepareHighlightTransform(ui::RectTransform* target) {
  return Config(target, TView());
}

Config TutorialOverlayViewController::PrepareHighlightImage(ui::Image* target) { return Config(target, TView()); }

Config TutorialOverlayViewController::PrepareHighlightImages(ui::Image* target, ui::Image* subTarget) {
  return Config(target, subTarget, TView());
}

}  // namespace onboarding
