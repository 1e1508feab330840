/*
 * Turns clicks on two link buttons into callbacks set by the owner. Awake binds the buttons, and a
 * click reads the callback only when it happens, so SetupCallbacks may come later or replace them;
 * until then clicks do nothing.
 */
#include "ui/screens/social/gdpr_popup_view.h"

#include <utility>

namespace social {

void GDPRPopupView::Awake() {
  GenericPopupView::Awake();
  if (auto* button = privacyPolicyButton.Get()) button->AddListener([this] { OnPrivacyPolicyClicked(); });
  if (auto* button = termsOfServiceButton.Get()) button->AddListener([this] { OnTermsOfServiceClicked(); });
}

void GDPRPopupView::SetupCallbacks(Action onPrivacyPolicy, Action onTermsOfService) {
  _onPrivacyPolicy = std::move(onPrivacyPolicy);
  _onTermsOfService = std::move(onTermsOfService);
}

void GDPRPopupView::OnPrivacyPolicyClicked() {
  if (_onPrivacyPolicy) _onPrivacyPolicy();
}

void GDPRPopupView::OnTermsOfServiceClicked() {
  if (_onTermsOfService) _onTermsOfService();
}

}  // namespace social
