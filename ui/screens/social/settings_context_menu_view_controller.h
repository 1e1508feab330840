#pragma once

// SettingsContextMenuViewController is the context menu of a settings menu
// row: it lives from its presentation until its background is tapped; then
// it dismisses itself (its view is destroyed) and reports the marked option
// to the caller's closed action. No transitions. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/settings_context_menu_view.h"

namespace social {

class SettingsContextMenuViewController final
    : public framework::ViewControllerImplementation<SettingsContextMenuView> {
 public:
  using ClosedAction = std::function<void(int32_t index)>;

  // Builds the view from `viewTemplate` (a builder's name; throws std::invalid_argument as the base does) and
  // sets it up; `closed` may be empty.
  SettingsContextMenuViewController(engine::World& world, const std::string& viewTemplate, const std::string& title,
                                    const std::vector<std::string>& options, int32_t currentIndex, ClosedAction closed);

  void Present() override {}
  // Destroys the view.
  void Dismiss() override;
  // Dismisses the menu, then runs the caller's closed action with `index`.
  void Closed(int32_t index);

 private:
  // Fixed after construction.
  ClosedAction _menuClosed;
  // Lets the view's action tell whether the controller is still there.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace social
