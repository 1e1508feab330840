#pragma once

// The settings tab's context menu: a title and one option per choice over
// a background button. Tapping an option only marks it; tapping the
// background closes the menu, reporting the marked option once.
// SettingsContextMenuButtonView is one option. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"

namespace social {

class SettingsContextMenuButtonView : public engine::Component {
 public:
  using Click = std::function<void(int32_t index)>;

  // Why these: the marked option's text stands out in blue, the others stay slate.
  static constexpr engine::Color kSelectedTextColor{97.0f / 255.0f, 165.0f / 255.0f, 248.0f / 255.0f, 1.0f};
  static constexpr engine::Color kDeselectedTextColor{72.0f / 255.0f, 98.0f / 255.0f, 112.0f / 255.0f, 1.0f};

  // ---- Template fields ----
  engine::Weak<ui::Image> _imgSelected;
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _buttonImage;
  engine::Weak<ui::Text> _txTitle;

  // Shows the text, makes the button run `click` with `index` and marks the option when `selected`; every option
  // but the last loses its button image's sprite (the separator under it).
  void Setup(int32_t index, const std::string& text, bool selected, Click click, bool last);
  void SelectedSet(bool selected);
  int32_t Index() const { return _buttonIndex; }

 private:
  // Frame-loop state.
  Click _buttonClick;
  int32_t _buttonIndex = 0;
};

class SettingsContextMenuView : public framework::RegularView {
 public:
  using Closed = std::function<void(int32_t index)>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Button> _background;
  engine::Weak<engine::GameObject> _buttonHolder;
  // The builder of one option.
  std::string _optionTemplate;

  // One option per text under the holder, option `currentIndex` marked; `closed` (may be empty) runs with the
  // marked index when the menu closes.
  void Setup(const std::string& title, const std::vector<std::string>& options, int32_t currentIndex, Closed closed);
  // Runs the closed action with the marked index, the first time only.
  void CloseMenu();
  // Marks the option at `index` instead of the marked one; the menu stays open.
  void ButtonClick(int32_t index);
  int32_t Selected() const { return _curSelected; }

 private:
  SettingsContextMenuButtonView* OptionAt(int32_t index) const;

  // Frame-loop state.
  std::vector<engine::Weak<SettingsContextMenuButtonView>> _btList;
  Closed _closed;
  int32_t _curSelected = 0;
};

}  // namespace social
