/*
 * Makes one row template serve as a button, a toggle or a menu. The Setup overload called fixes
 * the type, stores value, options and callback, and hides parts the type does not use; ButtonClick
 * later branches on that type. A menu row stores the chosen index itself before its callback runs,
 * while a toggle's click leaves the value alone, so its owner changes it through SetToggleStatus.
 * Setup also records the colours that ButtonEnable restores, so it must run while the row has its
 * enabled look.
 */
#include "ui/screens/social/settings_button_view.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

namespace {

// Hides a part of the template that this kind of row does not use.
template <typename T>
void Remove(const engine::Weak<T>& part) {
  // Template parts are weak references, so one that is unset or already destroyed is skipped.
  if (T* live = part.Get()) live->GetGameObject().SetActive(false);
}

template <typename T>
void Show(const engine::Weak<T>& part, bool shown) {
  if (T* live = part.Get()) live->GetGameObject().SetActive(shown);
}

void SetInteractable(const engine::Weak<ui::Button>& button, bool interactable) {
  if (ui::Button* live = button.Get()) live->SetInteractable(interactable);
}

}  // namespace

// Listeners are added here and not in Setup, so setting a row up again swaps the callback without
// making one tap count twice.
void SettingsButtonView::Awake() {
  // The template's wiring: for the row's whole life.
  for (const engine::Weak<ui::Button>& part : {_btFull, _btToggle}) {
    if (ui::Button* button = part.Get()) {
      // The listener holds the row weakly, so a click that comes after the row is destroyed does
      // nothing.
      button->AddListener([self = engine::Weak<SettingsButtonView>(this)] {
        if (SettingsButtonView* row = self.Get()) row->ButtonClick();
      });
    }
  }
}

void SettingsButtonView::SetLabel(const std::string& label) { economy::SetText(_lbButtonText, label); }

void SettingsButtonView::SetArrowShown(bool shown) { Show(_imgPath, shown); }

// A part that is absent leaves its stored colour as it was, white at first.
void SettingsButtonView::CaptureEnabledColors() {
  if (ui::Image* visual = _imVisual.Get()) _btEnabledColor = visual->Color();
  if (ui::Text* label = _lbButtonText.Get()) _lbEnabledColor = label->Color();
}

void SettingsButtonView::Setup(const std::string& label, Callback callback) {
  _btOptions.clear();
  curValue = 0;
  _btType = ButtonType::Button;
  SetLabel(label);
  Remove(_lbToggleText);
  Remove(_lbOptionText);
  Remove(_imgToggleBg);
  Remove(_imgToggleBt);
  Show(_btToggle, false);
  _btCallback = std::move(callback);
  CaptureEnabledColors();
}

void SettingsButtonView::Setup(const std::string& label, const std::string& offText, const std::string& onText,
                               int32_t initialValue, Callback callback, bool onlyEnableToggle) {
  _btType = ButtonType::Toggle;
  curValue = initialValue;
  _btOptions = {offText, onText};
  _onlyEnableToggle = onlyEnableToggle;
  SetLabel(label);
  Remove(_lbOptionText);
  Show(_btFull, onlyEnableToggle);
  SetArrowShown(onlyEnableToggle);
  // Comes after the value, the texts and the only-enable flag are stored, because the redraw reads
  // all three.
  ButtonToggleSetup();
  _btCallback = std::move(callback);
  CaptureEnabledColors();
}

void SettingsButtonView::Setup(const std::string& label, std::vector<std::string> options, int32_t currentIndex,
                               Callback callback, MenuOpener opener) {
  _btOptions = std::move(options);
  curValue = currentIndex;
  _btType = ButtonType::Menu;
  SetLabel(label);
  // An index outside the list, such as -1 or 3 with three options, shows an empty text, while
  // curValue keeps the index as given.
  const bool known = currentIndex >= 0 && static_cast<size_t>(currentIndex) < _btOptions.size();
  economy::SetText(_lbOptionText, known ? _btOptions[static_cast<size_t>(currentIndex)] : std::string());
  Remove(_lbToggleText);
  Remove(_imgToggleBg);
  Remove(_imgToggleBt);
  Show(_btToggle, false);
  _btCallback = std::move(callback);
  _btContextMenuOpen = std::move(opener);
  CaptureEnabledColors();
}

void SettingsButtonView::ButtonClick() {
  switch (_btType) {
    case ButtonType::Toggle: {
      const ui::Image* track = _imgToggleBg.Get();
      const bool trackShown = track && track->GetGameObject().ActiveSelf();
      // An ordinary toggle reacts only while its track is active. An only-enable toggle hides its
      // track when on, so the flag lets its taps through to the callback in that state too.
      if ((trackShown || _onlyEnableToggle) && _btCallback) _btCallback(*this);
      break;
    }
    case ButtonType::Menu: {
      if (!_btContextMenuOpen) break;
      const ui::Text* label = _lbButtonText.Get();
      MenuClosed closed = [self = engine::Weak<SettingsButtonView>(this)](int32_t index) {
        SettingsButtonView* row = self.Get();
        // A menu closed with an index outside the options, such as -1, changes nothing and runs no
        // callback.
        if (!row || index < 0 || static_cast<size_t>(index) >= row->_btOptions.size()) return;
        // Value and text are updated first, so the callback reads the new choice from the row. It
        // runs even when the same option is picked again.
        row->curValue = index;
        economy::SetText(row->_lbOptionText, row->_btOptions[static_cast<size_t>(index)]);
        if (row->_btCallback) row->_btCallback(*row);
      };
      _btContextMenuOpen(label ? label->GetText() : std::string(), _btOptions, curValue, std::move(closed));
      break;
    }
    case ButtonType::Button:
      if (_btCallback) _btCallback(*this);
      break;
  }
}

void SettingsButtonView::ButtonToggleSetup() {
  const bool on = curValue != 0;
  // With two options, value 0 picks the off text and any other value the on text; any other number
  // of options gives an empty text. The reference extends the life of the temporary string, so it
  // stays valid to the end of the method.
  const std::string& text = _btOptions.size() == 2 ? _btOptions[on ? 1 : 0] : std::string();
  economy::SetText(_lbToggleText, text);
  economy::SetColor(_lbToggleText, on ? kToggleOnTextColor : kToggleOffTextColor);
  economy::SetColor(_imgToggleBg, on ? kToggleOnTrackColor : kToggleOffTrackColor);
  // Only x differs between the two positions: the knob goes from -83 when off to 3 when on.
  if (ui::RectTransform* knob = _rectToggleBt.Get()) knob->SetAnchoredPosition(on ? kKnobOnPosition : kKnobOffPosition);
  if (_onlyEnableToggle) {
    // An only-enable toggle shows its track only while it is off: the tap turns it on, never off.
    Show(_imgToggleBg, !on);
    Show(_imgToggleBt, !on);
  }
}

void SettingsButtonView::ButtonEnable() {
  economy::SetColor(_imVisual, _btEnabledColor);
  economy::SetColor(_lbButtonText, _lbEnabledColor);
  SetInteractable(_btFull, true);
  SetInteractable(_btToggle, true);
  // A toggle's arrow was settled by Setup from the only-enable flag, so enabling and disabling
  // leave it alone.
  if (_btType != ButtonType::Toggle) SetArrowShown(true);
}

void SettingsButtonView::ButtonDisable() {
  economy::SetColor(_imVisual, kDisabledVisualColor);
  economy::SetColor(_lbButtonText, kDisabledLabelColor);
  SetInteractable(_btFull, false);
  SetInteractable(_btToggle, false);
  if (_btType != ButtonType::Toggle) SetArrowShown(false);
}

// Only this method records the state that ButtonEnabled reports; calling ButtonEnable or
// ButtonDisable directly changes the look and the taps but not the flag.
void SettingsButtonView::SetButtonEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled) {
    ButtonEnable();
  } else {
    ButtonDisable();
  }
}

// Redraws without running the callback, so a callback can call it on its own row without looping.
void SettingsButtonView::SetToggleStatus(bool on) {
  curValue = on ? 1 : 0;
  ButtonToggleSetup();
}

void SettingsButtonView::SetActive(bool active) { GetGameObject().SetActive(active); }

void SettingsButtonView::TransitionEnter(double delay, std::function<void()> completion) {
  // Without a player the completion runs before this call returns and the delay is not waited for,
  // so a caller must be ready for it at once.
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) {
    if (completion) completion();
    return;
  }
  player->Play(delay, std::move(completion));
}

}  // namespace social
