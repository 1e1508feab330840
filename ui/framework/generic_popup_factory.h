#pragma once

// GenericPopupFactory makes the values a generic popup is filled with: a
// style (title and text; the error style makes the popup play the error
// sound when presented), buttons with a label, an action, a colour style and
// a click sound, a close button (no text, style None) and the null button,
// which shows no button at all. The values are plain and immutable once
// made; the popup that receives them runs a button's action after its exit
// transition and never dismisses itself. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "assets/audio/button_sound_player.h"
#include "ui/framework/shared_screens.h"

namespace framework {

// The background colour of a popup button.
enum class GenericPopupButtonStyle : int32_t {
  kNone = 0,
  kGray = 1,
  kBlue = 2,
  kGreen = 3,
  kRed = 4,
  kOrange = 5,
};

// A popup filled with this style plays the error sound when presented.
struct ErrorPopupStyle : IGenericPopupStyle {
  ErrorPopupStyle() = default;
  ErrorPopupStyle(std::string title_, std::string text_) : title(std::move(title_)), text(std::move(text_)) {}
  const std::string& Title() const override { return title; }
  const std::string& Text() const override { return text; }
  std::string title;
  std::string text;
};

struct StyledAndSoundedPopupButtonData : IGenericPopupButtonData {
  StyledAndSoundedPopupButtonData() = default;
  StyledAndSoundedPopupButtonData(std::string text_, std::function<void()> action_, assets::ButtonSoundType sound_,
                                  GenericPopupButtonStyle style_)
      : text(std::move(text_)), action(std::move(action_)), sound(sound_), style(style_) {}
  const std::string& Text() const override { return text; }
  const std::function<void()>& Action() const override { return action; }
  std::string text;
  std::function<void()> action;
  assets::ButtonSoundType sound = assets::ButtonSoundType::kDefault;
  GenericPopupButtonStyle style = GenericPopupButtonStyle::kNone;
};

class GenericPopupFactory {
 public:
  // T is GenericPopupStyle or ErrorPopupStyle.
  template <typename T>
  static GenericPopupStylePtr CreatePopupStyle(std::string title, std::string text) {
    return std::make_shared<const T>(std::move(title), std::move(text));
  }
  static GenericPopupButtonPtr CreateConfirmButton(std::string text, std::function<void()> action,
                                                   GenericPopupButtonStyle style, assets::ButtonSoundType sound) {
    return std::make_shared<const StyledAndSoundedPopupButtonData>(std::move(text), std::move(action), sound, style);
  }
  // The same shape as a confirm button; the name tells the role.
  static GenericPopupButtonPtr CreateCancelButton(std::string text, std::function<void()> action,
                                                  GenericPopupButtonStyle style, assets::ButtonSoundType sound) {
    return CreateConfirmButton(std::move(text), std::move(action), style, sound);
  }
  static GenericPopupButtonPtr CreateCloseButton(std::function<void()> action, assets::ButtonSoundType sound) {
    return CreateConfirmButton("", std::move(action), GenericPopupButtonStyle::kNone, sound);
  }
  // No text and no action: no close button, and the back key does nothing.
  static GenericPopupButtonPtr CreateNullButton() { return std::make_shared<const GenericPopupButtonData>(); }
};

}  // namespace framework
