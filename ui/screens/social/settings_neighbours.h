#pragma once

// What the settings tab needs of the screens that later pieces build, as
// narrow interfaces: the profile hub that hosts the tab (it presents the
// tab's menus, popups and the bag screen, and can dismiss what it
// presents), and the screens the tab builds through the screen factory.
// Recording fakes live in testing/social. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/social/account_sync_popup_factory.h"
#include "ui/screens/social/redeem_code_view_controller.h"
#include "ui/screens/social/settings_context_menu_view_controller.h"

namespace social {

class ISettingsProfileHub {
 public:
  virtual ~ISettingsProfileHub() = default;
  // Presents `screen` over the hub. REQUIRES: nothing is presented over it.
  virtual void PresentOverHub(framework::ViewControllerPtr screen) = 0;
  // Dismisses whatever is presented over the hub (nothing when nothing is); destroys nothing.
  virtual void DismissPresentedOverHub() = 0;
};

// Each call a new, unpresented screen; null when the factory builds none.
class ISettingsScreens : public IAccountSyncPopupScreens {
 public:
  // From the template "SettingsContextMenu"; `closed` may be empty.
  virtual std::shared_ptr<SettingsContextMenuViewController> CreateSettingsContextMenuViewController(
      const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
      SettingsContextMenuViewController::ClosedAction closed) = 0;
  virtual std::shared_ptr<RedeemCodeViewController> CreateRedeemCodeViewController() = 0;
  virtual std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() = 0;
};

}  // namespace social
