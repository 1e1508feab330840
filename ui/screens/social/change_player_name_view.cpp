/*
 * Keeps the name field valid while the player types and shows the one confirm button that fits.
 * Awake wires the buttons, and Setup then supplies the actions they run, so a click before Setup
 * does nothing. Each change of the field passes through OnValueChanged, which cleans and cuts the
 * text, writes it back and updates the buttons from its length and the starting name. Whether the
 * popup is paid is fixed in Setup and read at each button update.
 */
#include "ui/screens/social/change_player_name_view.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <utility>

#include "core/string_formatter.h"
#include "ui/framework/widgets/keyboard_lift.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

namespace {

// Invalid UTF-8 bytes become U+FFFD, which is neither letter nor number, so CleanName drops them
// like any other symbol.
icu::UnicodeString Utf16(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

void Call(const std::function<void()>& action) {
  if (action) action();
}

// Visibility and interactability change together, so a hidden button cannot be clicked either.
void ShowButton(const engine::Weak<framework::widgets::AnimatedButton>& button, bool shown) {
  if (framework::widgets::AnimatedButton* b = button.Get()) {
    b->GetGameObject().SetActive(shown);
    b->SetInteractable(shown);
  }
}

}  // namespace

// ---- Name rules ----

std::string ChangePlayerNameView::CleanName(std::string_view text) {
  // Trimming first changes nothing the filter keeps: white space is neither letter nor number.
  const icu::UnicodeString in = Utf16(text);
  icu::UnicodeString out;
  // Steps by code point, not by unit, so a surrogate pair is classified as the one character it
  // encodes.
  for (int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
    const UChar32 c = in.char32At(i);
    if ((U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0) out.append(c);
  }
  return Utf8(out);
}

std::string ChangePlayerNameView::CutName(std::string_view text) {
  return core::StringFormatter::FirstUnits(text, MaxNameLength);
}

// ---- View ----

void ChangePlayerNameView::Awake() {
  MainCanvasView::Awake();
  if (ui::InputField* field = _nameInput.Get()) {
    framework::widgets::KeyboardLift::ShowKeyboardInputLineOnNewerDevices(GetWorld(), *field);
  }
  // Free and paid confirm share one handler; the price is dealt with by the action given to Setup.
  for (const auto* button : {&_confirmButton, &_paidConfirmButton}) {
    if (auto* b = button->Get()) b->AddListener([this] { ChangeName(); });
  }
  if (auto* button = _cancelButton.Get()) button->AddListener([this] { Cancel(); });
}

void ChangePlayerNameView::Setup(const std::string& playerName, NameAction changeName, Action cancel, int32_t gemCost) {
  // Set before OnValueChanged runs below, since UpdateConfirmButtons picks the free or the paid
  // pair by it.
  _isPaid = gemCost > 0;
  _startingName = CutName(playerName);
  _changeName = std::move(changeName);
  _cancel = std::move(cancel);
  if (ui::InputField* field = _nameInput.Get()) {
    field->SetTextWithoutNotify(_startingName);
    _valueChanged = field->OnValueChanged.Subscribe([this](const std::string& text) { OnValueChanged(text); });
  }
  // Called by hand because the text was set without notifying; otherwise the buttons would keep
  // their template state until the first keystroke.
  OnValueChanged(_startingName);
  // Reads the field back, as OnValueChanged may have cleaned it; passing the starting name would
  // undo that.
  SetupInputField(_nameInput.Get() ? _nameInput.Get()->GetText() : _startingName);
  if (_isPaid) EnableGemsLabel();
  const std::string cost = std::to_string(gemCost);
  economy::SetText(_paidGemsLabel, cost);
  economy::SetText(_disabledPaidGemsLabel, cost);
  economy::SetText(_description,
                   economy::Localized(GetWorld(), "change_name_description", MinNameLength, MaxNameLength));
}

void ChangePlayerNameView::OnValueChanged(const std::string& text) {
  // Cleaning comes first so that dropped characters use up none of the ten units: "a-b-c-d-e-f-g"
  // gives "abcdefg", while cutting first would leave "abcde".
  const std::string name = CutName(CleanName(text));
  // Without notifying: this is the listener, and the cleaned text is final.
  if (ui::InputField* field = _nameInput.Get()) field->SetTextWithoutNotify(name);
  // Counted in UTF-16 units, the same measure as the cut, so an accented letter in one code unit
  // counts once though it takes two bytes in UTF-8.
  const int32_t length = Utf16(name).length();
  if (length < MinNameLength || length > MaxNameLength) {
    UpdateConfirmButtons(false);
  } else {
    UpdateConfirmButtons(name != _startingName || _allowSameName);
  }
}

// Exactly one of the four conditions holds for any input. A paid popup with a name too short shows
// only the disabled paid button.
void ChangePlayerNameView::UpdateConfirmButtons(bool enabled) {
  ShowButton(_confirmButton, !_isPaid && enabled);
  economy::SetVisible(_disabledConfirmButton, !_isPaid && !enabled);
  ShowButton(_paidConfirmButton, _isPaid && enabled);
  economy::SetVisible(_disabledPaidConfirmButton, _isPaid && !enabled);
}

void ChangePlayerNameView::EnableFreeChangesSubtitle() {
  economy::SetVisible(_subtitle, false);
  economy::SetVisible(_freeChangesSubtitle, true);
}

// Swaps the confirm texts for prices on both the live and the disabled button. No method here
// swaps them back.
void ChangePlayerNameView::EnableGemsLabel() {
  economy::SetVisible(_confirmLabel, false);
  economy::SetVisible(_disabledConfirmLabel, false);
  economy::SetVisible(_paidGemsLabel, true);
  economy::SetVisible(_disabledPaidGemsLabel, true);
}

void ChangePlayerNameView::SetupInputField(const std::string& text) {
  if (ui::InputField* field = _nameInput.Get()) {
    field->SetTextWithoutNotify(text);
    field->ActivateInputField();
  }
}

void ChangePlayerNameView::ChangeName() {
  // Sends the field's text as it stands, already cleaned by the last change, or an empty string
  // when the field is gone.
  if (_changeName) _changeName(_nameInput.Get() ? _nameInput.Get()->GetText() : std::string());
}

void ChangePlayerNameView::Cancel() { Call(_cancel); }

void ChangePlayerNameView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_enterEffect, false, delay, std::move(completion));
}

void ChangePlayerNameView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_enterEffect, true, delay, std::move(completion));
}

void ChangePlayerNameView::Update() {
  MainCanvasView::Update();
  // Applied every frame, so the window follows the keyboard as it opens and closes.
  framework::widgets::KeyboardLift::Apply(GetWorld(), _screenRect.Get(), _adjustableWindow.Get());
}

}  // namespace social
