/*
 * Binds a tab's label and press: Setup stores the caller's action and routes the button to
 * OnClick, while Parts looks up the live pieces afresh for each look change.
 */
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace shared {

void ProfileMenuTabBarItemView::Setup(std::string name, std::function<void()> callback) {
  _callback = std::move(callback);
  if (ui::Text* label = _label.Get()) label->SetText(std::move(name));
  if (ui::Button* button = _button.Get()) {
    // The listener reads _callback when pressed, so one left from an earlier Setup would run the
    // new action a second time.
    button->RemoveAllListeners();
    // Weak: the button may outlive this view.
    button->AddListener([self = engine::Weak<ProfileMenuTabBarItemView>(this)] {
      if (ProfileMenuTabBarItemView* view = self.Get()) view->OnClick();
    });
  }
}

void ProfileMenuTabBarItemView::OnClick() {
  if (_callback) _callback();
}

framework::widgets::TabButtonLook::Parts ProfileMenuTabBarItemView::Parts() {
  return {GetWorld(), _rectTransform.Get(), _image.Get(), _label.Get(), _animationTime};
}

}  // namespace shared
