#pragma once

// ParseHtmlColor reads an HTML-style colour text: "#RRGGBB", "#RRGGBBAA",
// "#RGB" or "#RGBA" (hex digits in either case; a short form repeats each
// digit, "#F80" is "#FF8800") or one of the basic colour names (red, cyan,
// blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver,
// grey, black, orange, brown, maroon, green, olive, navy, teal, aqua,
// magenta; any letter case). A form without alpha is opaque. Stateless and
// thread-safe.

#include <optional>
#include <string_view>

#include "platform/engine/color.h"

namespace engine {

// The colour of `text`, or nullopt when it is none of the forms above
// (surrounding white space, a missing "#" or another length included).
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
