#pragma once

// Parsing of JSON text that comes from outside (backend answers, pushes,
// stored files): the nesting depth is checked on the text before the parser
// builds anything, so deep input can neither exhaust memory through the
// parser nor drive the recursion of later serialisation or traversal.
// Stateless and thread-safe.

#include <optional>
#include <string_view>

#include "core/json/json_object_extensions.h"

namespace core {

// Why 64: the deepest document of the game (item tables with per-level physics) nests under 10.
inline constexpr int kMaxJsonDepth = 64;

// The value of `text`, or none when it is not JSON or nests deeper than `max_depth` arrays and objects.
std::optional<Json> ParseBoundedJson(std::string_view text, int max_depth = kMaxJsonDepth);

// The same, answering none as well when the value is not a JSON object.
std::optional<Json> ParseBoundedJsonObject(std::string_view text, int max_depth = kMaxJsonDepth);

}  // namespace core
