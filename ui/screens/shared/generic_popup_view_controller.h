#pragma once

// GenericPopupViewController fills a GenericPopupView from a style value and
// button values made by GenericPopupFactory and shows it. Present plays the
// enter transition and, for a popup filled with exactly an ErrorPopupStyle,
// the error sound; Dismiss does nothing; the back key acts as a press of the
// close button. A popup is built per use and its owner dismisses and
// destroys it (the popup never does). Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "platform/engine/world.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/generic_popup_view.h"

namespace shared {

class GenericPopupViewController : public framework::ViewControllerImplementation<GenericPopupView>,
                                   public framework::IGenericPopupViewController {
 public:
  enum class SoundStyle : int32_t { kNone = 0, kError = 1 };

  // Builds a copy of `view_template` (a builder's name) in the root scene.
  // `audio_player` plays the error sound; null: none. Throws
  // std::invalid_argument for an unknown template or one without a
  // GenericPopupView, building nothing.
  GenericPopupViewController(engine::World& world, const std::string& view_template,
                             std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player);

  // Each throws as GenericPopupView::SetupButtons does. REQUIRES: style is not null.
  void SetupSingleButton(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr main_button,
                         framework::GenericPopupButtonPtr close_button) override;
  void SetupTwoButtons(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr left_button,
                       framework::GenericPopupButtonPtr right_button,
                       framework::GenericPopupButtonPtr close_button) override;
  void SetupMultipleButtons(framework::GenericPopupStylePtr style, framework::GenericPopupButtonPtr close_button,
                            std::vector<framework::GenericPopupButtonPtr> buttons) override;
  void UpdateText(const std::string& text) override;
  void SetupTransition(bool enabled) override;

  void Present() override;
  void Dismiss() override {}
  void Back() override;

  // ---- Test hooks ----
  SoundStyle GetSoundStyle() const { return sound_style_; }

 private:
  void Setup(const framework::GenericPopupStylePtr& style, const framework::GenericPopupButtonPtr& close_button,
             const std::vector<framework::GenericPopupButtonPtr>& buttons);

  // Fixed after construction.
  const std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player_;

  // Frame-loop state.
  SoundStyle sound_style_ = SoundStyle::kNone;
};

}  // namespace shared
