/*
 * Builds gradients from two colour keys and two opaque alpha keys. The one-colour form hands its
 * text twice to the two-colour form, which makes both colour keys through GetColorKey.
 */
#include "core/gradient_extensions.h"

#include "platform/engine/html_color.h"

namespace core {

void FromHex(engine::Gradient& gradient, std::string_view hex) { FromHex(gradient, hex, hex); }

void FromHex(engine::Gradient& gradient, std::string_view hex_color1, std::string_view hex_color2) {
  gradient.SetKeys({GetColorKey(hex_color1, 0.0f), GetColorKey(hex_color2, 1.0f)},
                   {GetAlphaKey(1.0f, 0.0f), GetAlphaKey(1.0f, 1.0f)});
}

engine::GradientColorKey GetColorKey(std::string_view hex, float time) {
  return {engine::ParseHtmlColor(hex).value_or(engine::Color::Clear()), time};
}

}  // namespace core
