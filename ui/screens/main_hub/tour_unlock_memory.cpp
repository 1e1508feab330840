/*
 * Keeps one string among the player's lifetime events: construction seeds it, and later calls
 * compare against it or overwrite it.
 */
#include "ui/screens/main_hub/tour_unlock_memory.h"

#include <cassert>
#include <optional>

namespace main_hub {

namespace {

// Runs in the constructor's initialiser list, so the cache must hold its player before a memory is
// built.
const metagame::Player& PlayerOf(const metagame::IPlayerCacheReadonly& player_cache) {
  assert(player_cache.GetPlayer());
  return *player_cache.GetPlayer();
}

}  // namespace

TourUnlockMemory::TourUnlockMemory(const metagame::IPlayerCacheReadonly& player_cache,
                                   const metagame::IToursConfig& tours_config, engine::Preferences& preferences)
    : _lifetimeEvents(PlayerOf(player_cache), preferences) {
  const std::optional<metagame::TourConfig> highest = player_cache.HighestUnlockedTour(tours_config);
  InitSavedValue(highest ? highest->TourId() : std::string());
}

void TourUnlockMemory::InitSavedValue(const std::string& highest_unlocked_tour_id) {
  // Seeding with an empty id leaves the value empty, so the next construction seeds again, with
  // the tour that is highest by then.
  if (_lifetimeEvents.GetStringData(_kLastSeen).empty()) MarkLastSeen(highest_unlocked_tour_id);
}

bool TourUnlockMemory::LastSeenOtherThan(const std::string& tour_id) const {
  const std::string stored = _lifetimeEvents.GetStringData(_kLastSeen);
  return !stored.empty() && stored != tour_id;
}

void TourUnlockMemory::MarkLastSeen(const std::string& tour_id) { _lifetimeEvents.SetStringData(_kLastSeen, tour_id); }

}  // namespace main_hub
