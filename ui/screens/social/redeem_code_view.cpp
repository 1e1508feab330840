/*
 * Runs the code entry popup and the reward popup, both of which only report to the actions given
 * in their setup. In the first, each change of the field is upper-cased, written back and tested
 * for blankness, which decides the button form on show; a click then hands the field's text to the
 * redeem action. Loading is shown and hidden from outside, apart from Setup, which starts with it
 * hidden. In the second, the coin and gem forms share one path and differ in the text they fill
 * and show.
 */
#include "ui/screens/social/redeem_code_view.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <utility>

#include "ui/framework/widgets/keyboard_lift.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/social/redemption_code_localization_keys.h"

namespace social {

namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

// Every code point White_Space, so a no-break or ideographic space counts as blank too.
bool IsBlank(const std::string& text) {
  // Malformed UTF-8 becomes the replacement character, which is not white space, so such text does
  // not count as blank.
  const icu::UnicodeString code =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Steps by code point, so a character stored as a surrogate pair is tested whole. Empty text
  // skips the loop and counts as blank.
  for (int32_t i = 0; i < code.length(); i = code.moveIndex32(i, 1)) {
    if (!u_isUWhiteSpace(code.char32At(i))) return false;
  }
  return true;
}

}  // namespace

// ---- RedeemCodeView ----

void RedeemCodeView::Awake() {
  MainCanvasView::Awake();
  if (auto* button = _redeemCodeButton.Get()) button->AddListener([this] { OnRedeemCodeClick(); });
  if (auto* button = _cancelButton.Get()) button->AddListener([this] { OnCancelClicked(); });
}

void RedeemCodeView::Setup(CodeAction redeemCallback, Action cancelCallback) {
  HideLoading();
  engine::World& world = GetWorld();
  const std::string title = economy::Localized(world, RedemptionCodeLocalizationKeys::RedeemCodeTitle);
  economy::SetText(_redeemCodeTitle, title);
  economy::SetText(_redeemCodeInputPlaceholder, title);
  const std::string apply = economy::Localized(world, RedemptionCodeLocalizationKeys::ButtonApply);
  economy::SetText(_redeemCodeButtonText, apply);
  economy::SetText(_redeemCodeDisabledButtonText, apply);
  _redeemCodeCallback = std::move(redeemCallback);
  _cancelCallback = std::move(cancelCallback);
  if (ui::InputField* field = _redeemCodeInputField.Get()) {
    _valueChanged =
        field->OnValueChanged.Subscribe([this](const std::string& text) { OnRedeemCodeValueChanged(text); });
    // The subscription reports only later changes, so the handler is run once by hand to set the
    // buttons for the text already in the field.
    OnRedeemCodeValueChanged(field->GetText());
  }
}

void RedeemCodeView::OnRedeemCodeValueChanged(const std::string& text) {
  const std::string code = economy::ToUpperLocalized(GetWorld(), text);
  // Written back without notifying, as a notifying write would call this handler again from within
  // itself. Typing "ab1" leaves "AB1" in the field.
  if (ui::InputField* field = _redeemCodeInputField.Get()) field->SetTextWithoutNotify(code);
  const bool blank = IsBlank(code);
  // The two forms are separate buttons and exactly one is to show. Only the enabled one has a
  // click listener.
  economy::SetVisible(_redeemCodeDisabledButton, blank);
  economy::SetVisible(_redeemCodeButton, !blank);
}

void RedeemCodeView::OnRedeemCodeClick() {
  // Sent as typed: a code is not trimmed.
  if (_redeemCodeCallback) {
    // The text comes from the field, so it is already upper-cased, with any surrounding spaces
    // kept. Without a field the action gets an empty string.
    _redeemCodeCallback(_redeemCodeInputField.Get() ? _redeemCodeInputField.Get()->GetText() : std::string());
  }
}

void RedeemCodeView::OnCancelClicked() { Call(_cancelCallback); }
void RedeemCodeView::ShowLoading() { economy::SetVisible(_loading, true); }
void RedeemCodeView::HideLoading() { economy::SetVisible(_loading, false); }

void RedeemCodeView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void RedeemCodeView::TransitionExit(double delay, Action completion) {
  // The exit uses the same player as the enter, told apart only by the flag.
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void RedeemCodeView::Update() {
  MainCanvasView::Update();
  // Applied every frame, because the keyboard can come, go or change height while the popup is
  // open.
  framework::widgets::KeyboardLift::Apply(GetWorld(), _screenRect.Get(), _popupAdjustableWindow.Get());
}

// ---- RedeemCodeRewardView ----

void RedeemCodeRewardView::Awake() {
  MainCanvasView::Awake();
  if (auto* button = _collectButton.Get()) button->AddListener([this] { OnCollectClicked(); });
}

void RedeemCodeRewardView::SetupForCoins(std::optional<ui::Sprite> picture, int32_t coins, Action action) {
  Show(std::move(picture), coins, false, std::move(action));
}

void RedeemCodeRewardView::SetupForGems(std::optional<ui::Sprite> picture, int32_t gems, Action action) {
  Show(std::move(picture), gems, true, std::move(action));
}

// For 50 gems, `_txtGems` reads "50" and is shown while `_txtCoins` is hidden. Both visibilities
// are set each time, so a view used before for the other currency switches over fully.
void RedeemCodeRewardView::Show(std::optional<ui::Sprite> picture, int32_t amount, bool gems, Action action) {
  _callback = std::move(action);
  if (ui::Image* image = _image.Get()) image->SetSprite(std::move(picture));
  economy::SetText(gems ? _txtGems : _txtCoins, std::to_string(amount));
  economy::SetVisible(_txtGems, gems);
  economy::SetVisible(_txtCoins, !gems);
}

void RedeemCodeRewardView::OnCollectClicked() { Call(_callback); }

void RedeemCodeRewardView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
  // Passes no completion, so the caller's runs from the enter clip alone and not twice.
  framework::effects::PlayOrComplete(_contentTransition, false, delay, nullptr);
}

void RedeemCodeRewardView::TransitionExit(double delay, Action completion) {
  // The content clip takes no part in the exit.
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

}  // namespace social
