/*
 * Shows a titled list of options and tracks a single marked index. Setup spawns the options and
 * gives each a callback that leads back to ButtonClick through a weak handle. ButtonClick moves
 * the mark, and a background tap sends the current index to the closed callback. Setup appends to
 * the option list without clearing it, so list positions assume one Setup per menu.
 */
#include "ui/screens/social/settings_context_menu_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace social {

// ---- SettingsContextMenuButtonView ----

void SettingsContextMenuButtonView::Setup(int32_t index, const std::string& text, bool selected, Click click,
                                          bool last) {
  economy::SetText(_txTitle, text);
  _buttonClick = std::move(click);
  _buttonIndex = index;
  if (ui::Button* button = _button.Get()) {
    // The listener holds a weak handle, so a tap that comes after the option is gone does nothing.
    button->AddListener([self = engine::Weak<SettingsContextMenuButtonView>(this)] {
      SettingsContextMenuButtonView* option = self.Get();
      if (option && option->_buttonClick) option->_buttonClick(option->_buttonIndex);
    });
  }
  SelectedSet(selected);
  if (!last) {
    if (ui::Image* image = _buttonImage.Get()) image->SetSprite(std::nullopt);
  }
}

void SettingsContextMenuButtonView::SelectedSet(bool selected) {
  economy::SetColor(_txTitle, selected ? kSelectedTextColor : kDeselectedTextColor);
  if (ui::Image* mark = _imgSelected.Get()) mark->GetGameObject().SetActive(selected);
}

// ---- SettingsContextMenuView ----

void SettingsContextMenuView::Setup(const std::string& title, const std::vector<std::string>& options,
                                    int32_t currentIndex, Closed closed) {
  economy::SetText(_title, title);
  _closed = std::move(closed);
  _curSelected = currentIndex;
  if (ui::Button* background = _background.Get()) {
    background->AddListener([self = engine::Weak<SettingsContextMenuView>(this)] {
      if (SettingsContextMenuView* menu = self.Get()) menu->CloseMenu();
    });
  }
  // A template without a holder gets its options directly under the menu's own object.
  engine::GameObject* parent = _buttonHolder.Get() ? _buttonHolder.Get() : &GetGameObject();
  const engine::Weak<SettingsContextMenuView> self(this);
  for (size_t i = 0; i < options.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    auto* option = GetWorld().Instantiate<SettingsContextMenuButtonView>(_optionTemplate, parent);
    if (!option) continue;
    option->GetGameObject().SetName("SettingsMenuOption" + std::to_string(i));
    _btList.emplace_back(option);
    option->Setup(
        index, options[i], index == currentIndex,
        [self](int32_t clicked) {
          if (SettingsContextMenuView* menu = self.Get()) menu->ButtonClick(clicked);
        },
        i + 1 == options.size());
  }
}

SettingsContextMenuButtonView* SettingsContextMenuView::OptionAt(int32_t index) const {
  // An index outside the list gives null, so a starting index that fits no option simply leaves
  // nothing marked.
  if (index < 0 || static_cast<size_t>(index) >= _btList.size()) return nullptr;
  return _btList[static_cast<size_t>(index)].Get();
}

void SettingsContextMenuView::CloseMenu() {
  // Once: a second tap while the menu goes must not apply the choice again.
  Closed closed = std::exchange(_closed, nullptr);
  // The action may destroy this view, so it runs from a local and no member is touched after it.
  if (closed) closed(_curSelected);
}

void SettingsContextMenuView::ButtonClick(int32_t index) {
  // Unmark first, then mark: tapping the option that is already marked must leave it marked. With
  // 2 marked and 0 tapped, option 2 is cleared, the index becomes 0 and option 0 lights up.
  if (SettingsContextMenuButtonView* marked = OptionAt(_curSelected)) marked->SelectedSet(false);
  _curSelected = index;
  if (SettingsContextMenuButtonView* option = OptionAt(index)) option->SelectedSet(true);
}

}  // namespace social
