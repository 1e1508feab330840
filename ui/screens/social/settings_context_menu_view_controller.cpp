/*
 * Joins the option menu's view to its caller: the view's closed callback leads to Closed, which
 * takes the menu down and then passes the index on. A shared_ptr must own the controller by the
 * time the menu closes, because Closed calls shared_from_this.
 */
#include "ui/screens/social/settings_context_menu_view_controller.h"

#include <memory>
#include <utility>

namespace social {

SettingsContextMenuViewController::SettingsContextMenuViewController(engine::World& world,
                                                                     const std::string& viewTemplate,
                                                                     const std::string& title,
                                                                     const std::vector<std::string>& options,
                                                                     int32_t currentIndex, ClosedAction closed)
    : ViewControllerImplementation(world, viewTemplate), _menuClosed(std::move(closed)) {
  if (SettingsContextMenuView* view = TView()) {
    // The weak token does the job of weak_from_this, which is still empty while the constructor
    // runs.
    view->Setup(title, options, currentIndex, [this, alive = std::weak_ptr<bool>(_alive)](int32_t index) {
      if (!alive.expired()) Closed(index);
    });
  }
}

void SettingsContextMenuViewController::Dismiss() {
  if (SettingsContextMenuView* view = TView()) view->Destroy();
}

void SettingsContextMenuViewController::Closed(int32_t index) {
  // The presenter lets go of the menu when it is dismissed: keep it until the caller has its answer.
  const std::shared_ptr<framework::ViewController> keep = shared_from_this();
  DismissViewController();
  if (_menuClosed) _menuClosed(index);
}

}  // namespace social
