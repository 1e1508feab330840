/*
 * Ties a tab's label and button to one replaceable action; a press and ForceClick both go through
 * OnItemClick, which does nothing without a callback.
 */
#include "ui/screens/main_hub/tab_bar_item_view.h"

#include <utility>

namespace main_hub {

void TabBarItemView::Setup(std::string name, std::function<void()> callback) {
  _callback = std::move(callback);
  if (ui::Text* label = labelName.Get()) label->SetText(std::move(name));
  if (ui::Button* button = buttonClick.Get()) {
    // Without this a second Setup would leave two listeners, and one press would run the callback
    // twice.
    button->RemoveAllListeners();
    // Weak: the button may outlive this view.
    button->AddListener([self = engine::Weak<TabBarItemView>(this)] {
      if (TabBarItemView* view = self.Get()) view->OnItemClick();
    });
  }
}

void TabBarItemView::OnItemClick() {
  if (_callback) _callback();
}

void TabBarItemView::ForceClick() { OnItemClick(); }

}  // namespace main_hub
