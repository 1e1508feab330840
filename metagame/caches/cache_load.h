#pragma once

// The load step every cache shares: a payload is read into a copy of the
// cache's state and the copy replaces the state only once the whole payload
// has read, so a load that throws leaves the cache as it was (and the caller
// notifies nobody, as the exception skips its notification).

#include <string>
#include <string_view>
#include <utility>

#include "core/json/json_object_extensions.h"

namespace metagame {

// Reads into a copy of `state` with read(State&) and commits it on success.
template <typename State, typename Read>
void LoadAside(State& state, Read&& read) {
  State next = state;
  std::forward<Read>(read)(next);
  state = std::move(next);
}

// The member under `key` as core::Get<T>; throws core::JsonInvalidCastError
// naming `what` when the member is missing, where Get would give a default.
template <typename T>
T GetRequired(const core::Json& object, std::string_view key, std::string_view what) {
  if (!object.contains(key)) {
    throw core::JsonInvalidCastError(std::string(what) + ": missing " + std::string(key));
  }
  return core::Get<T>(object, key);
}

}  // namespace metagame
