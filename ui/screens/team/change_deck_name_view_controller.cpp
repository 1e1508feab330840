/*
 * Cleans a deck name while it is typed, checks its length and sends the confirmed name to the
 * player client. A change in the field runs through OnValueChanged, which writes the cleaned text
 * back and picks the confirm button to show. Confirming trims the end and hands the name to the
 * controller's ChangeName, which closes the popup at once for an unchanged name and otherwise
 * waits for the reply. Setup has to run first, since it supplies the callbacks behind confirm and
 * cancel.
 */
#include "ui/screens/team/change_deck_name_view_controller.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <utility>

#include "core/string_formatter.h"
#include "ui/framework/widgets/keyboard_lift.h"
#include "ui/screens/economy/card_parts.h"

namespace team {

namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

icu::UnicodeString Utf16(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The masks cover every letter and number category, so "队" and "٣" pass. Tabs, punctuation and
// symbols fail, and the plain space is the one blank let through.
bool IsLetterDigitOrSpace(UChar32 c) { return c == u' ' || (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0; }

// Without trailing white space.
icu::UnicodeString TrimEnd(icu::UnicodeString text) {
  int32_t end = text.length();
  while (end > 0) {
    // Steps back by whole code points, so a surrogate pair is tested as one character and never
    // cut in half.
    const int32_t previous = text.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(text.char32At(previous))) break;
    end = previous;
  }
  text.truncate(end);
  return text;
}

}  // namespace

// ---- Name rules ----

std::string ChangeDeckNameView::PreProcessName(std::string_view text) {
  if (text.empty()) return {};
  // The order matters: "a # b" has two adjacent spaces once the "#" is gone, so spaces are
  // collapsed after the filter. The cut comes last, so dropped characters use up none of the 13
  // units.
  return TruncateAfterMaxSize(RemoveInvalidSpaces(RemoveInvalidCharacters(text)));
}

std::string ChangeDeckNameView::RemoveInvalidCharacters(std::string_view text) {
  // The conversion turns malformed bytes into U+FFFD, a symbol, which the filter below then drops.
  const icu::UnicodeString in = Utf16(text);
  icu::UnicodeString out;
  for (int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
    const UChar32 c = in.char32At(i);
    if (IsLetterDigitOrSpace(c)) out.append(c);
  }
  return Utf8(out);
}

std::string ChangeDeckNameView::RemoveInvalidSpaces(std::string_view text) {
  if (text == " ") return {};
  std::string collapsed;
  collapsed.reserve(text.size());
  // Going byte by byte is enough here, because in UTF-8 the byte of a space never occurs inside a
  // longer sequence.
  for (const char c : text) {
    if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') continue;
    collapsed.push_back(c);
  }
  const icu::UnicodeString in = Utf16(collapsed);
  int32_t start = 0;
  while (start < in.length() && u_isUWhiteSpace(in.char32At(start))) start = in.moveIndex32(start, 1);
  // One trailing space survives, as the next key may begin a second word; PostProcessName removes
  // it at confirm.
  return Utf8(in.tempSubString(start));
}

std::string ChangeDeckNameView::TruncateAfterMaxSize(std::string_view text) {
  return core::StringFormatter::FirstUnits(text, MaxNameLength);
}

std::string ChangeDeckNameView::PostProcessName(std::string_view text) { return Utf8(TrimEnd(Utf16(text))); }

bool ChangeDeckNameView::HasValidLength(std::string_view text) {
  // Measured without the trailing space, so the button's state matches the name that confirming
  // would send.
  const int32_t length = TrimEnd(Utf16(text)).length();
  return length >= MinNameLength && length <= MaxNameLength;
}

// ---- ChangeDeckNameView ----

void ChangeDeckNameView::Awake() {
  MainCanvasView::Awake();
  if (ui::InputField* field = _nameInput.Get()) {
    framework::widgets::KeyboardLift::ShowKeyboardInputLineOnNewerDevices(GetWorld(), *field);
  }
  if (auto* button = _confirmButton.Get()) button->AddListener([this] { OnConfirmClicked(); });
  if (auto* button = _cancelButton.Get()) button->AddListener([this] { OnCancelClicked(); });
}

void ChangeDeckNameView::Setup(const std::string& name, int32_t deckNumber, NameAction changeName, Action cancel) {
  _changeName = std::move(changeName);
  _cancel = std::move(cancel);
  // Called directly before the subscription exists, so the prefilled name is cleaned and the
  // confirm state set without any typing.
  OnValueChanged(name);
  if (ui::InputField* field = _nameInput.Get()) {
    _valueChanged = field->OnValueChanged.Subscribe([this](const std::string& text) { OnValueChanged(text); });
    field->ActivateInputField();
  }
  engine::World& world = GetWorld();
  economy::SetText(_title, economy::Localized(world, "change_deck_name_title", deckNumber));
  economy::SetText(_description, economy::Localized(world, "change_name_description", MinNameLength, MaxNameLength));
}

void ChangeDeckNameView::OnValueChanged(const std::string& text) {
  const std::string cleaned = PreProcessName(text);
  // Without notifying: this is the listener, and the cleaned text is final.
  if (ui::InputField* field = _nameInput.Get()) field->SetTextWithoutNotify(cleaned);
  UpdateConfirmButton(HasValidLength(cleaned));
}

// Exactly one of the two buttons is meant to show. ChangeName also uses this to withdraw confirm
// while sending and to offer it again after a refusal.
void ChangeDeckNameView::UpdateConfirmButton(bool enabled) {
  economy::SetVisible(_confirmButton, enabled);
  economy::SetVisible(_confirmButtonDisabled, !enabled);
}

void ChangeDeckNameView::OnConfirmClicked() {
  ui::InputField* field = _nameInput.Get();
  if (!field) return;
  const std::string name = PostProcessName(field->GetText());
  field->SetTextWithoutNotify(name);
  if (_changeName) _changeName(name);
}

void ChangeDeckNameView::OnCancelClicked() { Call(_cancel); }

void ChangeDeckNameView::TransitionEnter(Action completion) {
  if (auto* effect = _enterEffect.Get()) {
    effect->Play(0.0, std::move(completion));
  } else {
    Call(completion);
  }
}

void ChangeDeckNameView::TransitionExit(Action completion) {
  if (auto* effect = _enterEffect.Get()) {
    effect->PlayReverse(0.0, std::move(completion));
  } else {
    // The completion must run even without an effect, because ClosePopup dismisses the popup from
    // it.
    Call(completion);
  }
}

void ChangeDeckNameView::Update() {
  MainCanvasView::Update();
  // Repeated every frame, since the keyboard can appear or change height after the popup has
  // opened.
  framework::widgets::KeyboardLift::Apply(GetWorld(), _screenRect.Get(), _popupWindow.Get());
}

// ---- ChangeDeckNameViewController ----

ChangeDeckNameViewController::ChangeDeckNameViewController(engine::World& world, const std::string& viewTemplate,
                                                           std::shared_ptr<metagame::IPlayerClient> playerClient,
                                                           framework::ISceneWireframe& wireframe)
    : ViewControllerImplementation(world, viewTemplate),
      _playerClient(std::move(playerClient)),
      _wireframe(wireframe) {}

void ChangeDeckNameViewController::Setup(const std::string& currentName, int32_t deckId) {
  _currentName = currentName;
  _deckId = deckId;
  ChangeDeckNameView* view = TView();
  if (!view) return;
  // The callbacks hold a raw `this`; the weak handle expires together with the controller, so each
  // checks it before touching a member.
  const std::weak_ptr<bool> alive = _alive;
  // Deck ids count from 0 and the title from 1, so deck 0 is shown as number 1.
  view->Setup(
      currentName, deckId + 1,
      [this, alive](const std::string& name) {
        if (!alive.expired()) ChangeName(name);
      },
      [this, alive] {
        if (!alive.expired()) ClosePopup();
      });
}

void ChangeDeckNameViewController::ChangeName(const std::string& name) {
  // The name arrives trimmed, so "Main " typed over "Main" counts as unchanged and sends nothing.
  if (name == _currentName) {
    ClosePopup();
    return;
  }
  // Hidden before the request goes out, so an immediate second tap cannot send the name again.
  if (ChangeDeckNameView* view = TView()) view->UpdateConfirmButton(false);
  const std::weak_ptr<bool> alive = _alive;
  _playerClient->ChangeDeckName(
      _deckId, name,
      [this, alive] {
        if (!alive.expired()) ClosePopup();
      },
      [this, alive] {
        // Refused: the popup stays open with the typed text, so the player can correct it and
        // confirm again.
        ChangeDeckNameView* view = alive.expired() ? nullptr : TView();
        if (!view) return;
        _wireframe.ShowMessage(economy::Localized(view->GetWorld(), kInvalidNameKey), nullptr);
        view->UpdateConfirmButton(true);
      });
}

void ChangeDeckNameViewController::ClosePopup() {
  ChangeDeckNameView* view = TView();
  // Cancel, Back and an accepted rename can all arrive here; the flag is never reset, so the exit
  // plays and dismisses once.
  if (!view || _closing) return;
  _closing = true;
  const std::weak_ptr<bool> alive = _alive;
  view->TransitionExit([this, alive] {
    if (alive.expired()) return;
    // Dismissing may release the last other owner of this controller, so a local reference keeps
    // it alive until the call returns.
    const auto keep = shared_from_this();
    DismissViewController();
  });
}

void ChangeDeckNameViewController::Present() {
  if (ChangeDeckNameView* view = TView()) view->TransitionEnter(nullptr);
}

void ChangeDeckNameViewController::Dismiss() { Destroy(); }

}  // namespace team
