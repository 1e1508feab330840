#pragma once

// Gradients from HTML-style colour texts (see engine::ParseHtmlColor): a text
// that does not parse stands for transparent black. Stateless.

#include <string_view>

#include "platform/engine/gradient.h"

namespace core {

// FromHex(gradient, hex, hex): one colour throughout.
void FromHex(engine::Gradient& gradient, std::string_view hex);

// Sets `gradient` to the colour of `hex_color1` at time 0 and of `hex_color2`
// at time 1, with alpha 1 at both times.
void FromHex(engine::Gradient& gradient, std::string_view hex_color1, std::string_view hex_color2);

// A colour key of the colour of `hex` at `time`.
engine::GradientColorKey GetColorKey(std::string_view hex, float time);

// An alpha key of `alpha` at `time`.
inline engine::GradientAlphaKey GetAlphaKey(float alpha, float time) { return {alpha, time}; }

}  // namespace core
