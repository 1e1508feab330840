/*
 * Ties two monitors and the hub's camera to the showing of the tab. The base presentation runs
 * Present within the view-opening measurement, and Dismiss later undoes Present's steps in reverse
 * order.
 */
#include "ui/screens/shop/locked_shop_view_controller.h"

#include <utility>

namespace shop {

LockedShopViewController::LockedShopViewController(engine::World& world, const std::string& viewTemplate,
                                                   LockedShopServices services)
    : main_hub::TabBarItemViewController<LockedShopView>(world, viewTemplate), _services(std::move(services)) {}

std::string LockedShopViewController::GetName() { return _services.texts.GetLocalizedString("tab_shop_label", {}); }

std::optional<engine::Sprite> LockedShopViewController::GetIcon() {
  const LockedShopView* view = TView();
  // Without a view there is no icon to give, so the result is empty.
  return view ? view->GetIcon() : std::nullopt;
}

void LockedShopViewController::PresentImplementation() {
  _services.viewOpeningMonitor.Start(kMonitorSource);
  TabBarItemViewController<LockedShopView>::PresentImplementation();
  _services.viewOpeningMonitor.Complete();
}

void LockedShopViewController::Present() {
  _services.fpsMonitor.Start(kMonitorSource);
  SetCameraActive(false);
}

void LockedShopViewController::Dismiss() {
  SetCameraActive(true);
  _services.fpsMonitor.Complete();
}

void LockedShopViewController::SetCameraActive(bool active) {
  // The camera is held weakly; once it is gone the switch is skipped and the measurements still
  // run.
  if (main_hub::MainHubCamera* camera = _services.camera.Get()) camera->SetCameraActive(active);
}

}  // namespace shop
