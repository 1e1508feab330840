#pragma once

// TourUnlockMemory remembers, per player and across launches, the last tour
// whose unlock celebration the player saw: the tour id under the player's
// lifetime event "last_tour_unlock_seen". The first memory built for a
// player takes the highest tour already unlocked, so tours unlocked before
// the install are never celebrated. Tour ids compare as exact strings, never
// by tour number. Frame-loop only.

#include <string>

#include "metagame/caches/player_cache.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"

namespace main_hub {

class TourUnlockMemory {
 public:
  static constexpr const char* _kLastSeen = "last_tour_unlock_seen";

  // Stores the highest unlocked tour's id when nothing is stored yet (an
  // empty id when the player reached no tour). REQUIRES: player_cache has a
  // player; it and `preferences` outlive this object.
  TourUnlockMemory(const metagame::IPlayerCacheReadonly& player_cache, const metagame::IToursConfig& tours_config,
                   engine::Preferences& preferences);

  // MarkLastSeen(`highest_unlocked_tour_id`) when nothing is stored; otherwise nothing.
  void InitSavedValue(const std::string& highest_unlocked_tour_id);
  // True when a tour is stored and it is not `tour_id` (an empty stored value counts as equal).
  bool LastSeenOtherThan(const std::string& tour_id) const;
  // Stores `tour_id` and saves the preferences at once.
  void MarkLastSeen(const std::string& tour_id);

 private:
  // Fixed after construction.
  metagame::PlayerLifetimeEvents _lifetimeEvents;
};

}  // namespace main_hub
