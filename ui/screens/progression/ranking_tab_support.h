#pragma once

// What the two ranking tabs of the league hub do alike: the screens they
// open over the hub (a profile, a bag popup, the divisions ladder), each
// dismissed and destroyed by its close action; the tooltip beside a pressed
// row; and the picture requests, recorded for cancelling. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/progression/ranking_static_view_cell.h"
#include "ui/screens/shared/profile_tooltip_view.h"

namespace progression {

// The key's text without arguments.
std::string Localized(metagame::IMetagameLocalization& texts, std::string_view key);

// The hub that shows `tab`, or null when the tab is in none.
std::shared_ptr<framework::ViewController> HubOf(const main_hub::ITabBarItemViewController& tab);
// An action that dismisses `screen` from `hub` and destroys it; nothing
// once either is gone.
std::function<void()> DismissAndDestroy(std::weak_ptr<framework::ViewController> hub,
                                        std::weak_ptr<framework::IViewController> screen);
// Presents `screen` over the hub of `tab`; nothing without a hub or screen.
void PresentOverHub(const main_hub::ITabBarItemViewController& tab, const framework::ViewControllerPtr& screen);
// The profile hub of `player_id` on its first tab over the tab's hub.
void OpenProfile(const main_hub::ITabBarItemViewController& tab, IProgressionViewControllerFactory& factory,
                 const std::string& player_id);

// A pressed row: the own row hides the tooltip; another opens it beside the
// row with `view_profile` (and a play button when `can_play`, but never a
// play action), and the same row again closes it.
void ToggleProfileTooltip(shared::ProfileTooltipView* tooltip, bool own_row, bool can_play, engine::Transform& row,
                          std::function<void()> view_profile);

// The picture of `url` for `view` (no time-out), its id recorded in
// `canceler` when the client can cancel it.
void RequestPicture(const std::shared_ptr<metagame::IPictureClient>& client, core::RequestCanceler& canceler,
                    const std::string& url, engine::GameObject* view, PictureAction on_picture);

}  // namespace progression
