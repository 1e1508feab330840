#pragma once

// IInboxMainHub is what the inbox screens ask of the main hub: the screen it
// presents now (a tab's page shows only while its hub is that screen), its
// initial tab, its presentation queue (a screen presented while another is
// up waits until that one is dismissed), its camera and wallet bar, the
// wallet's fly-ins, and the bag opening screen from the screen factory. The
// main hub implements it. Frame-loop only.

#include <memory>

#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"

namespace social {

class IInboxMainHub {
 public:
  virtual ~IInboxMainHub() = default;
  // The screen presented over the hub, or null.
  virtual framework::ViewControllerPtr PresentedViewController() const = 0;
  // Shows the hub's initial tab, dismissing what is presented over it.
  virtual void ShowInitialTab() = 0;
  // Presents at once, or queues behind the screen presented now.
  virtual void PresentViewController(framework::ViewControllerPtr view_controller) = 0;
  // Dismisses it and presents the next queued screen.
  virtual void DismissViewController(framework::ViewControllerPtr view_controller) = 0;
  virtual void SetCameraActive(bool active) = 0;
  virtual void SetWalletVisible(bool visible) = 0;
  virtual main_hub::ICurrencyAnimator& CurrencyAnimator() = 0;
  // A new bag opening screen, not presented.
  virtual std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() = 0;
};

}  // namespace social
