#pragma once

// OfferInfoViewController is the full-screen offer popup. Presented, it puts
// the wallet bar on itself, shows the offer's info layout inside it (one
// layout, however often it is presented), plays its entry and raises
// Presented. The layout's buy press goes to the bound purchase handler
// (nothing without one). Leaving by the player (the back button, the back
// key, the layout's close) raises Closed, plays the entry backwards, then
// raises Backed; an offer that expires or sells out, or a purchase that
// goes ahead, raises Backed at once, without Closed. On Backed the
// presenter dismisses and destroys the popup. The string's details open
// over the popup; the outfit's hand the popup over to the hub's preview,
// which presents the popup again when the player leaves it. Dismissed, it
// drops its subscriptions and its layout and takes the wallet bar off.
// Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "metagame/models/offer.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shop/offer_purchase_handler.h"
#include "ui/screens/shop/offer_screens.h"

namespace shop {

class OfferInfoView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // Raised by the back button (bound in the template to OnBackPressed).
  core::Event<> BackPressed;
  void OnBackPressed() { BackPressed.Raise(); }

  void TransitionEnter(double delay, Action onComplete);
  void TransitionExit(double delay, Action onComplete);
};

// REQUIRES: every reference outlives the popup.
struct OfferInfoServices {
  IOfferScreens& screens;
  // Presents the outfit preview and the popup again after it.
  framework::IViewController& hub;
  // May be null.
  shared::IWalletViewController* wallet;
  engine::Weak<main_hub::MainHubCamera> camera;
};

class OfferInfoViewController final : public framework::ViewControllerImplementation<OfferInfoView>,
                                      public main_hub::IOfferInfoViewController {
 public:
  // Builds the view from `viewTemplate` (throws as the base does).
  // REQUIRES: `offer` outlives the popup.
  OfferInfoViewController(engine::World& world, const std::string& viewTemplate, const metagame::IOffer& offer,
                          OfferInfoServices services);

  // The buy press goes to `purchaseHandler` (null: nowhere).
  void Bind(std::shared_ptr<IOfferPurchaseHandler> purchaseHandler);
  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }

  // ---- main_hub::IOfferInfoViewController ----
  void SetCallbacks(main_hub::PopupAction closed, main_hub::PopupAction presented,
                    main_hub::PopupAction backed) override;
  // The hub's handler is the shop's (the screen factory makes it); another kind buys nothing.
  void SetPurchaseHandler(std::shared_ptr<main_hub::IOfferPurchaseHandler> purchaseHandler) override;

  core::Event<> Backed;
  core::Event<> Closed;
  core::Event<> Presented;

  const metagame::IOffer& Offer() const { return _offer; }
  // The attached info layout, null while not presented.
  const std::shared_ptr<OfferViewController>& Layout() const { return _offerVc; }

 private:
  void Close();
  void Return();
  void RequestPurchase();
  void OpenStringDetails(const std::string& stringId);
  void OpenSkinDetails(const std::string& skinId);

  // Fixed after construction.
  const metagame::IOffer& _offer;
  const OfferInfoServices _services;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  core::Subscription _backPressed;
  // Frame-loop state.
  std::shared_ptr<OfferViewController> _offerVc;
  std::shared_ptr<IOfferPurchaseHandler> _purchaseHandler;
  std::vector<core::Subscription> _subscriptions;
  std::vector<core::Subscription> _callbacks;
  bool _closing = false;
};

}  // namespace shop
