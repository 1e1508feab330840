/*
 * Forwards each request for a popup style or button to the framework's static factory, so that
 * callers can depend on an interface instead of on static functions. It keeps no state; the one
 * decision made here is which style class to create.
 */
#include "match/front_end/generic_popup_factory.h"

#include <utility>

namespace front_end {

using framework::GenericPopupFactory;

// Only the error kind is tested, so any other value, even one outside the enumeration, gives the
// normal style.
framework::GenericPopupStylePtr DefaultGenericPopupFactory::CreatePopupStyle(GenericPopupStyleKind kind,
                                                                             const std::string& title,
                                                                             const std::string& text) {
  if (kind == GenericPopupStyleKind::kErrorPopupStyle) {
    return GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(title, text);
  }
  return GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(title, text);
}

// The action is taken by value and moved on, which avoids a second copy of what it captured. The
// label is only passed through by reference.
framework::GenericPopupButtonPtr DefaultGenericPopupFactory::CreateConfirmButton(const std::string& label,
                                                                                 std::function<void()> action,
                                                                                 GenericPopupButtonStyle style,
                                                                                 assets::ButtonSoundType sound) {
  return GenericPopupFactory::CreateConfirmButton(label, std::move(action), style, sound);
}

framework::GenericPopupButtonPtr DefaultGenericPopupFactory::CreateCancelButton(const std::string& label,
                                                                                std::function<void()> action,
                                                                                GenericPopupButtonStyle style,
                                                                                assets::ButtonSoundType sound) {
  return GenericPopupFactory::CreateCancelButton(label, std::move(action), style, sound);
}

// Takes neither label nor colour, so only the action and the sound are passed on.
framework::GenericPopupButtonPtr DefaultGenericPopupFactory::CreateCloseButton(std::function<void()> action,
                                                                               assets::ButtonSoundType sound) {
  return GenericPopupFactory::CreateCloseButton(std::move(action), sound);
}

framework::GenericPopupButtonPtr DefaultGenericPopupFactory::CreateNullButton() {
  return GenericPopupFactory::CreateNullButton();
}

}  // namespace front_end
