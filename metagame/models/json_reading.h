#pragma once

// Shared reading steps of the metagame records, on top of the core's typed
// getters: the JSON kinds that the getters leave to the caller (a member that
// must be an array or an object, an element that must be an object). Each
// failure is the core's JsonInvalidCastError, so callers catch one family.

#include <string_view>

#include "core/json/json_object_extensions.h"

namespace metagame {

// The array under `key`; throws JsonInvalidCastError when it is missing, null
// or no array.
const core::Json& RequireArray(const core::Json& object, std::string_view key);
// `element` itself; throws JsonInvalidCastError naming `what` when it is no object.
const core::Json& RequireObjectElement(const core::Json& element, std::string_view what);
// The member under `key` when it is present and not null, else nullptr.
const core::Json* FindOptional(const core::Json& object, std::string_view key);

}  // namespace metagame
