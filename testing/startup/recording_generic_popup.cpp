/*
 * Turns the three set-up calls of a generic popup into plain fields a test can read, all by way of
 * Fill, and writes each recorded call to the journal when there is one. Press and PressClose then
 * run the stored actions as a user's tap would. The factory numbers the popups it makes and passes
 * its journal on to them, so calls on several popups end up in one ordered list.
 */
#include "testing/startup/recording_generic_popup.h"

#include <cassert>
#include <utility>

namespace testing_startup {

namespace {

// Text and action are read for any button; style and sound exist only on the styled type, so other
// buttons keep the defaults and styled stays false.
RecordedPopupButton Record(const framework::IGenericPopupButtonData& data) {
  RecordedPopupButton button;
  button.text = data.Text();
  button.action = data.Action();
  if (const auto* styled = dynamic_cast<const framework::StyledAndSoundedPopupButtonData*>(&data)) {
    button.style = styled->style;
    button.sound = styled->sound;
    button.styled = true;
  }
  return button;
}

// A button counts as null when the pointer is empty, or when it has no text, no action and is not
// of the styled type. A styled button with an empty label is therefore still a real one.
bool IsNullButton(const framework::GenericPopupButtonPtr& button) {
  return !button || (button->Text().empty() && !button->Action() &&
                     !dynamic_cast<const framework::StyledAndSoundedPopupButtonData*>(button.get()));
}

}  // namespace

void RecordingGenericPopup::Destroy() {
  destroyed = true;
  Log("Destroy");
}

// Replaces everything from an earlier set-up, but leaves updates, transition and destroyed as they
// were. A null style gives an empty title and text.
void RecordingGenericPopup::Fill(const char* kind, const framework::GenericPopupStylePtr& style,
                                 const std::vector<framework::GenericPopupButtonPtr>& list,
                                 const framework::GenericPopupButtonPtr& close) {
  setup = kind;
  title = style ? style->Title() : "";
  text = style ? style->Text() : "";
  // A dynamic_cast of a null pointer gives null, so a missing style reads as no error style.
  errorStyle = dynamic_cast<const framework::ErrorPopupStyle*>(style.get()) != nullptr;
  buttons.clear();
  for (const framework::GenericPopupButtonPtr& button : list) {
    // Empty pointers are skipped, which shifts the indexes Press uses: with a null left button,
    // the right one is at index 0.
    if (button) buttons.push_back(Record(*button));
  }
  // Reset first, so a close button from an earlier set-up does not linger when this one has none.
  closeButton.reset();
  if (!IsNullButton(close)) closeButton = Record(*close);
}

void RecordingGenericPopup::SetupSingleButton(framework::GenericPopupStylePtr style,
                                              framework::GenericPopupButtonPtr main_button,
                                              framework::GenericPopupButtonPtr close_button) {
  Fill("single", style, {main_button}, close_button);
  Log("SetupSingleButton");
}

void RecordingGenericPopup::SetupTwoButtons(framework::GenericPopupStylePtr style,
                                            framework::GenericPopupButtonPtr left_button,
                                            framework::GenericPopupButtonPtr right_button,
                                            framework::GenericPopupButtonPtr close_button) {
  Fill("two", style, {left_button, right_button}, close_button);
  Log("SetupTwoButtons");
}

void RecordingGenericPopup::SetupMultipleButtons(framework::GenericPopupStylePtr style,
                                                 framework::GenericPopupButtonPtr close_button,
                                                 std::vector<framework::GenericPopupButtonPtr> list) {
  Fill("multiple", style, list, close_button);
  Log("SetupMultipleButtons");
}

void RecordingGenericPopup::UpdateText(const std::string& value) {
  // text holds the latest value and updates the whole history; the set-up text is not part of
  // updates.
  text = value;
  updates.push_back(value);
  Log("UpdateText");
}

void RecordingGenericPopup::Press(size_t index) const {
  assert(index < buttons.size() && !destroyed);
  // The copy also matters when the action sets this popup up again, as Fill clears the buttons and
  // with them the stored function.
  const std::function<void()> action = buttons[index].action;
  if (action) action();
}

void RecordingGenericPopup::PressClose() const {
  // A popup set up with a null close button fails here, so check closeButton first.
  assert(closeButton && !destroyed);
  const std::function<void()> action = closeButton->action;
  if (action) action();
}

std::vector<std::string> RecordingGenericPopup::Labels() const {
  std::vector<std::string> labels;
  for (const RecordedPopupButton& button : buttons) labels.push_back(button.text);
  return labels;
}

void RecordingGenericPopup::Log(const std::string& call) {
  if (journal_) journal_->push_back("popup" + std::to_string(number_) + "." + call);
}

std::shared_ptr<framework::IGenericPopupViewController>
RecordingBasicViewControllerFactory::CreateGenericPopupViewController() {
  // The size is read before the push, so numbering starts at 0 and matches the index in popups:
  // the first popup logs as popup0.
  popups.push_back(std::make_shared<RecordingGenericPopup>(static_cast<int>(popups.size()), journal_));
  if (journal_) journal_->push_back("factory.CreateGenericPopupViewController");
  return popups.back();
}

}  // namespace testing_startup
