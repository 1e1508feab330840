#include "server/rooms/gameplay_match_map_state.h"

#include <charconv>

namespace server::rooms {

std::vector<int32_t> GameplayMatchMapState::GetFreeIndexes() const {
  std::vector<int32_t> free;
  for (const auto& [name, value] : map_state_.items()) {
    if (!value.is_string() || value.get<std::string>() != kReady) continue;
    int32_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // A member name that is no index (a hand-made table) is skipped.
    if (error == std::errc() && end == name.data() + name.size()) free.push_back(index);
  }
  return free;
}

}  // namespace server::rooms
