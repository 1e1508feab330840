/*
 * Setup stores the widgets and the word and ties the button's click to Finished; it has to run
 * before Start, which writes the prompt only once.
 */
#include "match/front_end/placeholder/dumb_gameplay_view.h"

#include "services/localization_format.h"

namespace front_end {

namespace {

std::string Lower(const std::string& text) {
  return services::ApplyCaseRule(text, services::LocalizationPreprocess::AllLowerCase, "");
}

}  // namespace

void DumbGameplayView::Setup(ui::InputField* input, ui::Text* intro, ui::Button* button, std::string text) {
  _input = input;
  _intro = intro;
  _button = button;
  _text = std::move(text);
  // Without a button, an empty subscription replaces the one from an earlier Setup.
  click_ = button ? button->OnClick.Subscribe([this] { OnFinish(); }) : core::Subscription();
}

void DumbGameplayView::Start() {
  if (ui::Text* intro = _intro.Get()) intro->SetText("Type '" + _text + "' faster to win.");
}

void DumbGameplayView::Update() {
  ui::Button* button = _button.Get();
  if (!button) return;
  const ui::InputField* input = _input.Get();
  // For the word "Goal", typing "gOAL" enables the button and "goa" disables it again; a missing
  // input field keeps it disabled, even for an empty word.
  button->SetInteractable(input && Lower(input->GetText()) == Lower(_text));
}

void DumbGameplayView::HideEverything() {
  if (ui::Button* button = _button.Get()) button->GetGameObject().SetActive(false);
  if (ui::Text* intro = _intro.Get()) intro->GetGameObject().SetActive(false);
  if (ui::InputField* input = _input.Get()) input->GetGameObject().SetActive(false);
}

}  // namespace front_end
