#pragma once

// GenericPopupView is the view of the one confirmation and error popup: a
// title, a message, a close button and a fixed number of button slots (the
// template's), each with a label, a button, a background image and the
// panel that frames it. Every slot is hidden when the view wakes. A set-up
// fills the texts and the first min(slots, values) slots, each from a
// StyledAndSoundedPopupButtonData (label, click sound, background sprite by
// style, a click that runs the exit transition and then the value's
// action); the other slots are hidden. The close button and the back key run
// the exit transition and then the close action; the null button leaves
// both without effect. Transitions play the enter effect forwards or in
// reverse while TransitionEnabled is set, and otherwise call their
// completion at once. The popup never dismisses itself. LoadingCircle spins
// a rectangle, the busy mark of popups and screens. Frame-loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/widgets/animated_button.h"

namespace shared {

// One button slot of the template.
struct GenericPopupButton {
  engine::Weak<ui::Text> text;
  engine::Weak<framework::widgets::AnimatedButton> button;
  engine::Weak<ui::Image> image;
  engine::Weak<engine::GameObject> panel;
};

class GenericPopupView : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> textTitle;
  engine::Weak<ui::Text> textMessage;
  engine::Weak<framework::widgets::AnimatedButton> buttonClose;
  std::vector<GenericPopupButton> buttons;
  std::optional<ui::Sprite> blueButtonImage;
  std::optional<ui::Sprite> redButtonImage;
  std::optional<ui::Sprite> greenButtonImage;
  std::optional<ui::Sprite> orangeButtonImage;
  std::optional<ui::Sprite> grayButtonImage;
  engine::Weak<framework::effects::FxActionPlayer> transitionEnter;

  // ---- State ----
  // Run by the close button and the back key after the exit transition; empty for none.
  std::function<void()> closeAction;
  bool TransitionEnabled = false;

  // Fills the view (see the paragraph on top); a later call replaces what an
  // earlier one set. Throws std::invalid_argument "Generic popup button <i> is
  // not a styled and sounded button" (changing nothing) for a slot value of
  // another kind. A null close button is the null button. REQUIRES: style is
  // not null.
  void SetupButtons(const framework::IGenericPopupStyle& style, const framework::GenericPopupButtonPtr& close_button,
                    const std::vector<framework::GenericPopupButtonPtr>& button_values);
  void UpdateText(const std::string& text);
  // Plays the enter effect forwards after `delay` seconds and then calls
  // `completion` (when given); without transitions calls it at once.
  void TransitionEnter(double delay, std::function<void()> completion);
  // The same in reverse.
  void TransitionExit(double delay, std::function<void()> completion);
  // The close button's click: the exit transition, then the close action.
  void OnCloseButton();

  // The sprite of a style; none for None.
  const std::optional<ui::Sprite>& SpriteOf(framework::GenericPopupButtonStyle style) const;

 protected:
  void Awake() override;

 private:
  void Hide(size_t slot);

  // Frame-loop state: the listener each slot's button got from the last set-up.
  std::vector<engine::Subscription> slot_listeners_;
};

class LoadingCircle : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> rectComponent;
  // Degrees per second about the z axis.
  float rotateSpeed = 0.0f;

 protected:
  void Update() override;
};

}  // namespace shared
