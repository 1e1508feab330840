#pragma once

// The screen factory's social and inbox hub over a main hub, for the screens
// it builds outside the social tab. Frame-loop only.

#include <memory>

#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/social/inbox_hub_view_controller.h"

namespace screens {

class ViewControllerFactory;

// The inbox hub ("InboxHubView") over `hub`, opening as `option` says. The hub
// is held weakly: an inbox kept past its hub presents nothing.
std::shared_ptr<social::InboxHubViewController> CreateInboxHubOverMainHub(
    ViewControllerFactory& factory, main_hub::MainHubViewController& hub,
    social::InboxHubViewController::TabOption option);

}  // namespace screens
