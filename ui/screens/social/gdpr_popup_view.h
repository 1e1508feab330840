#pragma once

// The consent popup's view: the generic popup's with two link buttons, to
// the privacy policy and to the terms of service. Frame-loop only.

#include <functional>

#include "platform/engine/weak.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/shared/generic_popup_view.h"

namespace social {

class GDPRPopupView : public shared::GenericPopupView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::widgets::AnimatedButton> privacyPolicyButton;
  engine::Weak<framework::widgets::AnimatedButton> termsOfServiceButton;

  void SetupCallbacks(Action onPrivacyPolicy, Action onTermsOfService);
  void OnPrivacyPolicyClicked();
  void OnTermsOfServiceClicked();

 protected:
  void Awake() override;

 private:
  Action _onPrivacyPolicy;
  Action _onTermsOfService;
};

}  // namespace social
