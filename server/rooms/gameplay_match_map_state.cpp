#include "server/rooms/gameplay_match_map_state.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace server::rooms {
namespace {

using Members = nlohmann::ordered_json::object_t;

// The room index a member name stands for, when it is one.
std::optional<int32_t> IndexOf(std::string_view name) {
  int32_t index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return index;
}

}  // namespace

GameplayMatchMapState::GameplayMatchMapState(nlohmann::ordered_json mapState)
    : map_state_(mapState.is_object() ? std::move(mapState) : nlohmann::ordered_json::object()) {
  size_t position = 0;
  for (const auto& [name, value] : map_state_.get_ref<const Members&>()) {
    // Only the name Start would write is that slot: "07" stays a member of its own.
    const auto index = IndexOf(name);
    if (index && std::to_string(*index) == name) positions_.emplace(*index, position);
    ++position;
  }
}

void GameplayMatchMapState::Set(int32_t roomIndex, const char* value) {
  Members& members = map_state_.get_ref<Members&>();
  const auto [position, added] = positions_.try_emplace(roomIndex, members.size());
  if (added) {
    // Appended without the object's own look-up, which compares every name.
    members.emplace_back(std::to_string(roomIndex), value);
  } else {
    (members.begin() + static_cast<std::ptrdiff_t>(position->second))->second = value;
  }
}

std::vector<int32_t> GameplayMatchMapState::GetFreeIndexes() const {
  std::vector<int32_t> free;
  for (const auto& [name, value] : map_state_.items()) {
    if (!value.is_string() || value.get<std::string>() != kReady) continue;
    // A member name that is no index (a hand-made table) is skipped.
    if (const auto index = IndexOf(name)) free.push_back(*index);
  }
  return free;
}

}  // namespace server::rooms
