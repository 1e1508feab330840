/*
 * Connects the popup's two links to the world's URL opener: Present hands the view callbacks that
 * lead to the click methods, which open a page and leave the popup alone.
 */
#include "ui/screens/social/gdpr_popup_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/config/defines.h"
#include "platform/native/url_opener.h"

namespace social {

GDPRPopupViewController::GDPRPopupViewController(
    engine::World& world, const std::string& viewTemplate,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer)
    : GenericPopupViewController(world, viewTemplate, std::move(audioPlayer)) {
  // GdprView's static_cast relies on this check. The view is destroyed before the throw, as the
  // caller gets no controller to do it with.
  if (!dynamic_cast<GDPRPopupView*>(TView())) {
    Destroy();
    throw std::invalid_argument("View template without its view: " + viewTemplate);
  }
}

void GDPRPopupViewController::Present() {
  GenericPopupViewController::Present();
  // The callbacks hold a weak token, since a shared one would let the view keep its controller
  // alive. Without shared_ptr ownership the token is already expired and the links do nothing.
  const std::weak_ptr<void> alive = weak_from_this();
  if (GDPRPopupView* view = GdprView()) {
    view->SetupCallbacks(
        [this, alive] {
          if (!alive.expired()) PrivacyPolicyClick();
        },
        [this, alive] {
          if (!alive.expired()) TermsOfServiceClick();
        });
  }
}

void GDPRPopupViewController::TermsOfServiceClick() {
  if (GDPRPopupView* view = GdprView()) {
    native::UrlOpenerOf(view->GetWorld()).OpenURL(std::string(core::Defines::termsOfServiceURL));
  }
}

void GDPRPopupViewController::PrivacyPolicyClick() {
  if (GDPRPopupView* view = GdprView()) {
    native::UrlOpenerOf(view->GetWorld()).OpenURL(std::string(core::Defines::privacyPoliceURL));
  }
}

}  // namespace social
