/*
 * Fills the popup's widgets from style and button values and routes each click through the exit
 * transition to its action. Awake hides the slots and wires the close button once; SetupButtons
 * may then run repeatedly, replacing slot listeners and the close action. Widgets are looked up at
 * each use and skipped when absent, so a template may leave some out.
 */
#include "ui/screens/shared/generic_popup_view.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

#include "platform/engine/world.h"

namespace shared {

using framework::GenericPopupButtonStyle;
using framework::StyledAndSoundedPopupButtonData;

void GenericPopupView::Awake() {
  MainCanvasView::Awake();
  for (size_t slot = 0; slot < buttons.size(); ++slot) Hide(slot);
  slot_listeners_.resize(buttons.size());
  // The template's wiring: for the view's whole life.
  if (framework::widgets::AnimatedButton* close = buttonClose.Get()) {
    close->AddListener([this] { OnCloseButton(); });
  }
}

void GenericPopupView::Hide(size_t slot) {
  const GenericPopupButton& button = buttons[slot];
  if (engine::GameObject* panel = button.panel.Get()) panel->SetActive(false);
  if (framework::widgets::AnimatedButton* widget = button.button.Get()) widget->GetGameObject().SetActive(false);
}

void GenericPopupView::SetupButtons(const framework::IGenericPopupStyle& style,
                                    const framework::GenericPopupButtonPtr& close_button,
                                    const std::vector<framework::GenericPopupButtonPtr>& button_values) {
  // Surplus on either side is dropped: with three slots and two values, count is 2 and the third
  // slot is hidden; with three values and two slots, the last value is ignored unchecked.
  const size_t count = std::min(buttons.size(), button_values.size());
  std::vector<const StyledAndSoundedPopupButtonData*> values(count);
  for (size_t i = 0; i < count; ++i) {
    // All used values are checked before any widget changes, so a throw leaves the view as it was.
    // A null value also fails the cast and throws.
    values[i] = dynamic_cast<const StyledAndSoundedPopupButtonData*>(button_values[i].get());
    if (!values[i]) {
      throw std::invalid_argument("Generic popup button " + std::to_string(i) + " is not a styled and sounded button");
    }
  }
  if (ui::Text* title = textTitle.Get()) title->SetText(style.Title());
  UpdateText(style.Text());
  slot_listeners_.resize(buttons.size());
  for (size_t slot = 0; slot < buttons.size(); ++slot) {
    // A second set-up replaces the first one's listener: one press, one action.
    slot_listeners_[slot].Reset();
    if (slot >= count) {
      Hide(slot);
      continue;
    }
    const StyledAndSoundedPopupButtonData& value = *values[slot];
    const GenericPopupButton& button = buttons[slot];
    if (ui::Text* label = button.text.Get()) label->SetText(value.text);
    if (engine::GameObject* panel = button.panel.Get()) panel->SetActive(true);
    if (framework::widgets::AnimatedButton* widget = button.button.Get()) {
      widget->GetGameObject().SetActive(true);
      widget->SetOnClickSoundType(value.sound);
      // The listener holds its own copy of the action, so the button value need not live until the
      // click.
      slot_listeners_[slot] = widget->OnClick.Subscribe([this, action = value.action] { TransitionExit(0.0, action); });
    }
    if (ui::Image* image = button.image.Get()) image->SetSprite(SpriteOf(value.style));
  }
  // Any kind of close button supplies the action, but only a styled one sets the sound. The
  // listener from Awake reads this field at each click, so it needs no new subscription.
  closeAction = close_button ? close_button->Action() : nullptr;
  const auto* styled_close = dynamic_cast<const StyledAndSoundedPopupButtonData*>(close_button.get());
  if (framework::widgets::AnimatedButton* close = buttonClose.Get(); close && styled_close) {
    close->SetOnClickSoundType(styled_close->sound);
  }
}

void GenericPopupView::UpdateText(const std::string& text) {
  if (ui::Text* message = textMessage.Get()) message->SetText(text);
}

void GenericPopupView::TransitionEnter(double delay, std::function<void()> completion) {
  framework::effects::FxActionPlayer* player = transitionEnter.Get();
  if (TransitionEnabled && player) {
    player->Play(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

void GenericPopupView::TransitionExit(double delay, std::function<void()> completion) {
  // There is no separate exit effect: the enter player runs backwards.
  framework::effects::FxActionPlayer* player = transitionEnter.Get();
  if (TransitionEnabled && player) {
    player->PlayReverse(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

void GenericPopupView::OnCloseButton() {
  // Without a close action even the exit transition is skipped, so the popup stays visible.
  if (closeAction) TransitionExit(0.0, closeAction);
}

const std::optional<ui::Sprite>& GenericPopupView::SpriteOf(GenericPopupButtonStyle style) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::optional<ui::Sprite> kNoSprite;
  switch (style) {
    case GenericPopupButtonStyle::kGray:
      return grayButtonImage;
    case GenericPopupButtonStyle::kBlue:
      return blueButtonImage;
    case GenericPopupButtonStyle::kGreen:
      return greenButtonImage;
    case GenericPopupButtonStyle::kRed:
      return redButtonImage;
    case GenericPopupButtonStyle::kOrange:
      return orangeButtonImage;
    case GenericPopupButtonStyle::kNone:
      break;
  }
  return kNoSprite;
}

void LoadingCircle::Update() {
  if (ui::RectTransform* rect = rectComponent.Get()) {
    // Scaling by frame time keeps the speed independent of frame rate: at 90 degrees per second, a
    // 0.02 s frame turns 1.8 degrees.
    rect->GetTransform().Rotate(engine::Vector3{0.0f, 0.0f, rotateSpeed * GetWorld().GetTime().DeltaTime()});
  }
}

}  // namespace shared
