/*
 * Runs the popup's life from entry to exit, with Present and Dismiss as mirror halves. Present
 * builds the layout and rewires its events to private methods. Both ways out meet in Return, which
 * Close reaches after the exit transition and the offer's own events reach directly. Callbacks
 * that hold a bare `this` first test the `_alive` token, which expires with the controller.
 */
#include "ui/screens/shop/offer_info_view_controller.h"

#include <utility>

namespace shop {

void OfferInfoView::TransitionEnter(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(onComplete));
}

// Uses the same effect player as the entry; the `true` flag runs it in reverse.
void OfferInfoView::TransitionExit(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(onComplete));
}

OfferInfoViewController::OfferInfoViewController(engine::World& world, const std::string& viewTemplate,
                                                 const metagame::IOffer& offer, OfferInfoServices services)
    : ViewControllerImplementation(world, viewTemplate), _offer(offer), _services(services) {
  // Kept in its own member, not in `_subscriptions`, so Dismiss leaves it in place and the back
  // button still works when the popup is presented again.
  _backPressed = TView()->BackPressed.Subscribe([this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) Close();
  });
}

void OfferInfoViewController::Bind(std::shared_ptr<IOfferPurchaseHandler> purchaseHandler) {
  _purchaseHandler = std::move(purchaseHandler);
}

void OfferInfoViewController::SetPurchaseHandler(std::shared_ptr<main_hub::IOfferPurchaseHandler> purchaseHandler) {
  // A failed cast yields null, and binding null also replaces a handler set earlier. Present is
  // where Succeeded gets subscribed, so a handler bound while the popup is shown is not listened
  // to until the next Present.
  Bind(std::dynamic_pointer_cast<IOfferPurchaseHandler>(std::move(purchaseHandler)));
}

void OfferInfoViewController::SetCallbacks(main_hub::PopupAction closed, main_hub::PopupAction presented,
                                           main_hub::PopupAction backed) {
  // Calling this again replaces the earlier callbacks instead of adding to them.
  _callbacks.clear();
  for (auto [event, action] : {std::pair{&Closed, std::move(closed)}, std::pair{&Presented, std::move(presented)},
                               std::pair{&Backed, std::move(backed)}}) {
    if (action) _callbacks.push_back(event->Subscribe(std::move(action)));
  }
}

void OfferInfoViewController::Present() {
  OfferInfoView* view = TView();
  if (!view) return;
  // Lets a popup that was closed once and is presented again be closed a second time.
  _closing = false;
  if (_services.wallet) _services.wallet->AddOnView(*view);
  // Made once per presentation and dropped in Dismiss, so a return from the
  // outfit preview never shows two layouts.
  if (!_offerVc) {
    _offerVc = _services.screens.CreateOfferInfoLayoutViewController(_offer);
    if (_offerVc) AttachViewController(_offerVc);
  }
  const std::weak_ptr<bool> alive = _alive;
  // Turns a member function into an event listener that forwards the event's arguments:
  // OpenedSkinDetails raised with "skin_red" ends in OpenSkinDetails("skin_red"). The token is
  // tested before `this` is touched.
  const auto guarded = [this, alive](auto action) {
    return [this, alive, action = std::move(action)](auto&&... args) {
      if (!alive.expired()) (this->*action)(std::forward<decltype(args)>(args)...);
    };
  };
  // A second Present without a Dismiss keeps the same layout; if the old subscriptions stayed, one
  // buy press would request two purchases.
  _subscriptions.clear();
  if (_offerVc) {
    _subscriptions.push_back(_offerVc->Clicked.Subscribe(guarded(&OfferInfoViewController::RequestPurchase)));
    _subscriptions.push_back(_offerVc->Expired.Subscribe(guarded(&OfferInfoViewController::Return)));
    _subscriptions.push_back(_offerVc->SoldOut.Subscribe(guarded(&OfferInfoViewController::Return)));
    _subscriptions.push_back(_offerVc->Closed.Subscribe(guarded(&OfferInfoViewController::Close)));
    _subscriptions.push_back(
        _offerVc->OpenedStringDetails.Subscribe(guarded(&OfferInfoViewController::OpenStringDetails)));
    _subscriptions.push_back(_offerVc->OpenedSkinDetails.Subscribe(guarded(&OfferInfoViewController::OpenSkinDetails)));
  }
  if (_purchaseHandler) {
    _subscriptions.push_back(_purchaseHandler->Succeeded().Subscribe(guarded(&OfferInfoViewController::Return)));
  }
  view->TransitionEnter(0.0, [this, alive] {
    if (!alive.expired()) Presented.Raise();
  });
}

void OfferInfoViewController::Close() {
  OfferInfoView* view = TView();
  if (_closing || !view) return;
  // Set before Closed is raised, so a listener that calls Back, or another back press during the
  // exit transition, finds the popup already closing and does nothing.
  _closing = true;
  Closed.Raise();
  view->TransitionExit(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) Return();
  });
}

void OfferInfoViewController::Return() {
  // The presenter destroys the popup from inside the event.
  const auto keep = shared_from_this();
  // The popup must be owned by a shared_ptr, or shared_from_this throws. `keep` also holds the
  // event itself, a member, until every listener has returned.
  Backed.Raise();
}

void OfferInfoViewController::RequestPurchase() {
  // A purchase that goes ahead closes the popup from inside the press: the
  // popup, its layout (raising the press) and the handler are held through it.
  const std::shared_ptr<framework::ViewController> self = shared_from_this();
  const std::shared_ptr<OfferViewController> layout = _offerVc;
  const std::shared_ptr<IOfferPurchaseHandler> handler = _purchaseHandler;
  // This may come back through Succeeded, Return and Backed to Dismiss, which clears `_offerVc`
  // while the layout's press is still on the stack.
  if (handler) handler->RequestPurchase();
}

void OfferInfoViewController::OpenStringDetails(const std::string& stringId) {
  if (framework::ViewControllerPtr popup = _services.screens.CreateConsumableSimpleInfoViewController(stringId)) {
    PresentViewController(popup);
  }
}

void OfferInfoViewController::OpenSkinDetails(const std::string& skinId) {
  // The preview's exit holds the popup: off the screen, nothing else does.
  const std::shared_ptr<framework::ViewController> self = shared_from_this();
  framework::IViewController& hub = _services.hub;
  const engine::Weak<main_hub::MainHubCamera> camera = _services.camera;
  framework::ViewControllerPtr preview =
      _services.screens.CreateSkinPreviewViewController(skinId, false, [self, &hub, camera] {
        // The camera is looked up when the preview ends, since it may have gone by then; the popup
        // is presented again either way.
        if (main_hub::MainHubCamera* live = camera.Get()) live->ShowMainMenuCamera();
        hub.PresentViewController(self);
      });
  // The preview is made before the popup is dismissed, so when none can be built the popup simply
  // stays on the screen.
  if (!preview) return;
  DismissViewController();
  hub.PresentViewController(preview);
}

// Undoes Present but keeps the purchase handler and the presenter's callbacks, so the popup can be
// presented again without being bound anew.
void OfferInfoViewController::Dismiss() {
  _subscriptions.clear();
  if (_offerVc) {
    DettachViewController(_offerVc);
    _offerVc.reset();
  }
  if (OfferInfoView* view = TView()) {
    if (_services.wallet) _services.wallet->RemoveFromView(*view);
  }
}

}  // namespace shop
