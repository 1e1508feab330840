#pragma once

// TutorialOverlayViewController is the controller of the tutorial overlay:
// never presented, its view is laid over a hub's view as a subview, and it
// starts disabled. Callers describe one highlight with a prepare operation
// and the config's with-operations, then Display it; each Display replaces
// the previous highlight. TutorialOverlayConfig is a value: every With…
// sets its fields on the value it is called on and returns a copy of it.
// A config whose view is gone displays nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/coach_dialog_view.h"
#include "ui/screens/onboarding/tutorial_overlay_view.h"

namespace onboarding {

// The template's name in the view bundle.
inline constexpr const char* kTutorialOverlayViewTemplate = "TutorialOverlayView";

class TutorialOverlayViewController final : public framework::ViewControllerImplementation<TutorialOverlayView> {
 public:
  class TutorialOverlayConfig {
   public:
    enum class TargetKind : int32_t { Transform = 0, Image = 1, ImageAndSubImage = 2 };
    using HandState = TutorialOverlayView::HandState;

    static constexpr const char* kMessageWithoutPositionError =
        "TutorialOverlayConfig: a message needs a message position";

    TutorialOverlayConfig(ui::RectTransform* handTarget, TutorialOverlayView* view);
    TutorialOverlayConfig(ui::Image* maskTarget, TutorialOverlayView* view);
    TutorialOverlayConfig(ui::Image* maskTarget, ui::Image* maskSubTarget, TutorialOverlayView* view);

    TutorialOverlayConfig WithHandOffset(engine::Vector3 handOffset);
    TutorialOverlayConfig WithHandState(HandState handState);
    // Whole degrees about the screen axis.
    TutorialOverlayConfig WithHandRotation(int32_t handRotation);
    TutorialOverlayConfig WithMessage(std::string message);
    TutorialOverlayConfig WithMessagePosition(ui::RectTransform* messagePosition, engine::Vector3 messageOffset,
                                              DialogAnchorType messageAnchorType);
    // `function` applied to a copy when `condition` holds; else an unchanged copy.
    TutorialOverlayConfig WithCondition(bool condition,
                                        const std::function<TutorialOverlayConfig(TutorialOverlayConfig)>& function);
    // Starts the highlight by kind, then shows the message or hides the
    // bubble. Throws std::logic_error kMessageWithoutPositionError for a
    // message without a position (changing nothing).
    void Display() const;

    // ---- Reads ----
    TargetKind Kind() const { return _targetKind; }
    engine::Vector3 HandOffset() const { return _handOffset; }
    HandState GetHandState() const { return _handState; }
    float HandRotation() const { return _handRotation; }
    const std::string& Message() const { return _message; }
    engine::Vector3 MessageOffset() const { return _messageOffset; }
    DialogAnchorType MessageAnchorType() const { return _messageAnchorType; }

   private:
    engine::Weak<ui::RectTransform> _handTarget;
    engine::Weak<ui::Image> _maskTarget;
    engine::Weak<ui::Image> _maskSubTarget;
    TargetKind _targetKind;
    engine::Vector3 _handOffset;
    HandState _handState = HandState::Pointing;
    float _handRotation = 0.0f;
    std::string _message;
    engine::Weak<ui::RectTransform> _messagePosition;
    bool _hasMessagePosition = false;
    engine::Vector3 _messageOffset;
    DialogAnchorType _messageAnchorType = DialogAnchorType::Center;
    engine::Weak<TutorialOverlayView> _view;
  };

  // Builds the view from `view_template`, then Disable. Throws
  // std::invalid_argument for an unknown template or one without its view.
  TutorialOverlayViewController(engine::World& world, const std::string& view_template);

  void Present() override {}
  void Dismiss() override {}

  // False without a view.
  bool Visible() const;
  void SetVisible(bool visible);
  void Disable();
  void ShowCoachDialog();
  // Whether the bubble was shown (it is hidden now).
  bool HideCoachDialog();
  void SetDarkBackgroundMaskActiveState(bool state);

  TutorialOverlayConfig PrepareHighlightTransform(ui::RectTransform* target);
  TutorialOverlayConfig PrepareHighlightImage(ui::Image* target);
  TutorialOverlayConfig PrepareHighlightImages(ui::Image* target, ui::Image* subTarget);
};

using TutorialOverlayConfig = TutorialOverlayViewController::TutorialOverlayConfig;

}  // namespace onboarding
