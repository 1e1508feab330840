#pragma once

// Shared reading steps of the metagame records, on top of the core's typed
// getters: the JSON kinds that the getters leave to the caller (a member that
// must be an array or an object, an element that must be an object). Each
// failure is the core's JsonInvalidCastError, so callers catch one family.

#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace metagame {

// The array under `key`; throws JsonInvalidCastError when it is missing, null
// or no array.
const core::Json& RequireArray(const core::Json& object, std::string_view key);
// `element` itself; throws JsonInvalidCastError naming `what` when it is no object.
const core::Json& RequireObjectElement(const core::Json& element, std::string_view what);
// The object under `key`; throws JsonInvalidCastError when it is missing,
// null or no object.
const core::Json& RequireObjectMember(const core::Json& object, std::string_view key);
// The required array under `key`, each element a number (or numeric text)
// converted to double, a null element 0. Throws core::JsonError otherwise.
std::vector<double> ReadNumbers(const core::Json& object, std::string_view key);
// The member under `key` when it is present and not null, else nullptr.
const core::Json* FindOptional(const core::Json& object, std::string_view key);
// The object under `key`, or an empty object when it is missing or null;
// throws JsonInvalidCastError when it is another kind.
const core::Json& ObjectMemberOrEmpty(const core::Json& object, std::string_view key);

// Sets `key` in an ordered map: a new key goes last, a present one keeps its
// place and takes the new value.
template <typename Map, typename Value>
void InsertOrAssign(Map& map, const typename Map::key_type& key, Value&& value) {
  auto it = map.find(key);
  if (it == map.end()) {
    map.emplace(key, std::forward<Value>(value));
  } else {
    it->second = std::forward<Value>(value);
  }
}

}  // namespace metagame
