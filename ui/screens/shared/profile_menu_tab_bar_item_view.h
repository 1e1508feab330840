#pragma once

// ProfileMenuTabBarItemView is one tab button of a profile hub: a label and
// a press action on the hubs' plain tab look (selected: 76 high, white, blue
// label; unselected: 64 high, black at 0.4, white label), moved between over
// its animation time or at once. SelectInitial never animates; selecting the
// selected button or deselecting an unselected one changes nothing. A
// running change is stopped when the next one starts and when the button
// goes. Missing parts are skipped. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/tab_button_look.h"

namespace shared {

class ProfileMenuTabBarItemView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _rectTransform;
  engine::Weak<ui::Image> _image;
  engine::Weak<ui::Text> _label;
  engine::Weak<ui::Button> _button;
  float _animationTime = framework::widgets::TabButtonLook::kDefaultSeconds;

  // Shows `name`, keeps `callback` and binds the button's press (alone) to it,
  // so a re-used button never runs a stale action.
  void Setup(std::string name, std::function<void()> callback);
  void Select() { _look.Select(Parts()); }
  void SelectInitial() { _look.SelectInitial(Parts()); }
  void Deselect() { _look.Deselect(Parts()); }
  // Highlighted when `value`, else not; animated only when the state changes and `skipAnimation` is false.
  void SetActive(bool value, bool skipAnimation) { _look.SetActive(Parts(), value, skipAnimation); }
  bool IsSelected() const { return _look.IsSelected(); }
  // The press: the callback when there is one.
  void OnClick();

 protected:
  void OnDestroy() override { _look.Stop(); }

 private:
  framework::widgets::TabButtonLook::Parts Parts();

  // Frame-loop state.
  std::function<void()> _callback;
  framework::widgets::TabButtonLook _look;
};

}  // namespace shared
