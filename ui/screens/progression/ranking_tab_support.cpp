/*
 * Works out which hub a tab belongs to and runs screens, tooltips and picture requests against it.
 * Opening a profile chains the helpers: the factory builds the screen, its close callback is set
 * from weak pointers to hub and screen, and it is then presented. No state is kept here; the
 * caller's tooltip and canceler carry it between calls.
 */
#include "ui/screens/progression/ranking_tab_support.h"

#include <utility>

#include "ui/screens/main_hub/tab_bar_view_controller.h"

namespace progression {

std::string Localized(metagame::IMetagameLocalization& texts, std::string_view key) {
  return texts.GetLocalizedString(key, {});
}

std::shared_ptr<framework::ViewController> HubOf(const main_hub::ITabBarItemViewController& tab) {
  const std::shared_ptr<main_hub::ITabBarViewController> bar = tab.TabBarViewController();
  return bar ? bar->ViewController() : nullptr;
}

std::function<void()> DismissAndDestroy(std::weak_ptr<framework::ViewController> hub,
                                        std::weak_ptr<framework::IViewController> screen) {
  // Both pointers are held weakly because OpenProfile stores this action in the very screen it
  // closes; a strong pointer would make the screen own itself.
  return [hub = std::move(hub), screen = std::move(screen)] {
    const std::shared_ptr<framework::ViewController> presenter = hub.lock();
    // The locked pointer keeps the screen alive through Destroy, even if the hub drops its own
    // reference while dismissing.
    const framework::ViewControllerPtr shown = screen.lock();
    if (!presenter || !shown) return;
    presenter->DismissViewController(shown);
    shown->Destroy();
  };
}

void PresentOverHub(const main_hub::ITabBarItemViewController& tab, const framework::ViewControllerPtr& screen) {
  if (const std::shared_ptr<framework::ViewController> hub = HubOf(tab); hub && screen) {
    hub->PresentViewController(screen);
  }
}

void OpenProfile(const main_hub::ITabBarItemViewController& tab, IProgressionViewControllerFactory& factory,
                 const std::string& player_id) {
  const std::shared_ptr<social::IProfileHub> profile = factory.CreateProfilePopupHubViewController(player_id, 0);
  if (!profile) return;
  // The close action is set before presenting, so the screen can be closed from the moment it
  // shows.
  profile->SetCloseCallback(DismissAndDestroy(HubOf(tab), profile));
  PresentOverHub(tab, profile);
}

void ToggleProfileTooltip(shared::ProfileTooltipView* tooltip, bool own_row, bool can_play, engine::Transform& row,
                          std::function<void()> view_profile) {
  if (!tooltip) return;
  if (own_row) {
    tooltip->Hide();
    return;
  }
  tooltip->Setup(can_play, nullptr, std::move(view_profile));
  if (!tooltip->CellClicked(row)) tooltip->Hide();
}

void RequestPicture(const std::shared_ptr<metagame::IPictureClient>& client, core::RequestCanceler& canceler,
                    const std::string& url, engine::GameObject* view, PictureAction on_picture) {
  if (!client) return;
  const int32_t id = client->GetPicture(url, view, std::move(on_picture), 0);
  // 0: answered inside the call, nothing to cancel.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(client); cancelable && id != 0) {
    canceler.Add(cancelable, id);
  }
}

}  // namespace progression
