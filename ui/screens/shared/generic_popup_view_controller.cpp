/*
 * Connects the popup interface to its view: the three set-up forms all end in Setup, which fills
 * the view and notes whether the popup is an error. Present later uses that note to choose the
 * sound, so set-up has to come first. Each call looks the view up again and skips it when there is
 * none.
 */
#include "ui/screens/shared/generic_popup_view_controller.h"

#include <cassert>
#include <typeinfo>
#include <utility>

#include "ui/framework/generic_popup_factory.h"

namespace shared {

GenericPopupViewController::GenericPopupViewController(
    engine::World& world, const std::string& view_template,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player)
    : ViewControllerImplementation<GenericPopupView>(world, view_template), audio_player_(std::move(audio_player)) {}

void GenericPopupViewController::Setup(const framework::GenericPopupStylePtr& style,
                                       const framework::GenericPopupButtonPtr& close_button,
                                       const std::vector<framework::GenericPopupButtonPtr>& buttons) {
  assert(style);
  // May throw for an unsuitable button value; the sound style below then keeps its earlier value.
  if (GenericPopupView* view = TView()) view->SetupButtons(*style, close_button, buttons);
  // Exactly the error style: a type derived from it is not one. Through a reference: typeid of `*style` would
  // call the pointer's operator* inside the operand.
  const framework::IGenericPopupStyle& shown = *style;
  // Assigned on every set-up, so filling the same popup again with a plain style turns the error
  // sound off.
  sound_style_ = typeid(shown) == typeid(framework::ErrorPopupStyle) ? SoundStyle::kError : SoundStyle::kNone;
}

void GenericPopupViewController::SetupSingleButton(framework::GenericPopupStylePtr style,
                                                   framework::GenericPopupButtonPtr main_button,
                                                   framework::GenericPopupButtonPtr close_button) {
  Setup(style, close_button, {std::move(main_button)});
}

void GenericPopupViewController::SetupTwoButtons(framework::GenericPopupStylePtr style,
                                                 framework::GenericPopupButtonPtr left_button,
                                                 framework::GenericPopupButtonPtr right_button,
                                                 framework::GenericPopupButtonPtr close_button) {
  // List order is slot order: left goes to slot 0, right to slot 1.
  Setup(style, close_button, {std::move(left_button), std::move(right_button)});
}

void GenericPopupViewController::SetupMultipleButtons(framework::GenericPopupStylePtr style,
                                                      framework::GenericPopupButtonPtr close_button,
                                                      std::vector<framework::GenericPopupButtonPtr> buttons) {
  Setup(style, close_button, buttons);
}

void GenericPopupViewController::UpdateText(const std::string& text) {
  if (GenericPopupView* view = TView()) view->UpdateText(text);
}

void GenericPopupViewController::SetupTransition(bool enabled) {
  // Read when a transition starts, so set it before Present for the enter effect; it governs the
  // exit as well.
  if (GenericPopupView* view = TView()) view->TransitionEnabled = enabled;
}

void GenericPopupViewController::Present() {
  if (GenericPopupView* view = TView()) view->TransitionEnter(0.0, nullptr);
  // Independent of the transition: the sound starts at once, even with transitions off.
  if (sound_style_ == SoundStyle::kError && audio_player_) audio_player_->PlayErrorMessage();
}

void GenericPopupViewController::Back() {
  // Sharing the close button's path means a popup without a close action ignores the back key too.
  if (GenericPopupView* view = TView()) view->OnCloseButton();
}

}  // namespace shared
