#pragma once

// The load step every cache shares: a payload is read into a copy of the
// cache's state and the copy replaces the state only once the whole payload
// has read, so a load that throws leaves the cache as it was (and the caller
// notifies nobody, as the exception skips its notification).

#include <utility>

namespace metagame {

// Reads into a copy of `state` with read(State&) and commits it on success.
template <typename State, typename Read>
void LoadAside(State& state, Read&& read) {
  State next = state;
  std::forward<Read>(read)(next);
  state = std::move(next);
}

}  // namespace metagame
