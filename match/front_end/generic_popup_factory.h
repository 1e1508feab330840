#pragma once

// IGenericPopupFactory makes the values a generic popup is set up with: its
// style (title and text, normal or error) and its buttons (label, action,
// colour, click sound; a close button without text; the null button, which
// shows nothing). DefaultGenericPopupFactory makes them with the
// framework's GenericPopupFactory, the values the generic popup takes.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/audio/button_sound_player.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/framework/shared_screens.h"

namespace front_end {

// One colour enumeration for every popup button.
using GenericPopupButtonStyle = framework::GenericPopupButtonStyle;

enum class GenericPopupStyleKind : int32_t {
  kGenericPopupStyle = 0,
  // Plays the error sound when shown.
  kErrorPopupStyle = 1,
};

class IGenericPopupFactory {
 public:
  virtual ~IGenericPopupFactory() = default;
  virtual framework::GenericPopupStylePtr CreatePopupStyle(GenericPopupStyleKind kind, const std::string& title,
                                                           const std::string& text) = 0;
  virtual framework::GenericPopupButtonPtr CreateConfirmButton(const std::string& label, std::function<void()> action,
                                                               GenericPopupButtonStyle style,
                                                               assets::ButtonSoundType sound) = 0;
  virtual framework::GenericPopupButtonPtr CreateCancelButton(const std::string& label, std::function<void()> action,
                                                              GenericPopupButtonStyle style,
                                                              assets::ButtonSoundType sound) = 0;
  // No text, style None.
  virtual framework::GenericPopupButtonPtr CreateCloseButton(std::function<void()> action,
                                                             assets::ButtonSoundType sound) = 0;
  // Null: no button is shown for it.
  virtual framework::GenericPopupButtonPtr CreateNullButton() = 0;
};

class DefaultGenericPopupFactory final : public IGenericPopupFactory {
 public:
  // A GenericPopupStyle or an ErrorPopupStyle.
  framework::GenericPopupStylePtr CreatePopupStyle(GenericPopupStyleKind kind, const std::string& title,
                                                   const std::string& text) override;
  framework::GenericPopupButtonPtr CreateConfirmButton(const std::string& label, std::function<void()> action,
                                                       GenericPopupButtonStyle style,
                                                       assets::ButtonSoundType sound) override;
  framework::GenericPopupButtonPtr CreateCancelButton(const std::string& label, std::function<void()> action,
                                                      GenericPopupButtonStyle style,
                                                      assets::ButtonSoundType sound) override;
  framework::GenericPopupButtonPtr CreateCloseButton(std::function<void()> action,
                                                     assets::ButtonSoundType sound) override;
  // A GenericPopupButtonData with no text and no action.
  framework::GenericPopupButtonPtr CreateNullButton() override;
};

}  // namespace front_end
