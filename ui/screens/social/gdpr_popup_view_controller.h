#pragma once

// GDPRPopupViewController is the consent popup that start-up's consent step
// shows: a generic popup (SetupSingleButton keeps only its main button, and
// an exactly ErrorPopupStyle style plays the error sound when it shows)
// whose two links open the privacy policy and the terms of service in the
// system browser and leave it open. The back key does nothing: only its
// button, whose owner dismisses and destroys it, closes it. Frame-loop only.

#include <memory>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "platform/engine/world.h"
#include "ui/screens/shared/generic_popup_view_controller.h"
#include "ui/screens/social/gdpr_popup_view.h"

namespace social {

class GDPRPopupViewController final : public shared::GenericPopupViewController {
 public:
  // Builds the view from `viewTemplate`; throws std::invalid_argument for an
  // unknown template or one without a GDPRPopupView. `audioPlayer` may be null.
  GDPRPopupViewController(engine::World& world, const std::string& viewTemplate,
                          std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer);

  // The enter transition and the error sound as the generic popup plays them, then the links.
  void Present() override;
  void Back() override {}
  void TermsOfServiceClick();
  void PrivacyPolicyClick();

 private:
  GDPRPopupView* GdprView() const { return static_cast<GDPRPopupView*>(TView()); }
};

}  // namespace social
