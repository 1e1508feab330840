#pragma once

// TourCardData is one card of the tour carousel, built by the tour
// selection from the tours config and the player's trophies; FreeButtonState
// names which free-entry button shows. Plain values.

#include <cstdint>
#include <utility>

#include "metagame/models/tours_configs.h"

namespace main_hub {

enum class FreeButtonState : int32_t {
  AllHidden = 0,
  FreeEntryVisible = 1,
  FreeCoinsVisible = 2,
  FreeTicketsVisible = 3,
  NextFreeEntryVisible = 5,
};

struct TourCardData {
  TourCardData() = default;
  TourCardData(metagame::TourConfig tour, bool locked, bool relocked, int32_t awaiting_relock_tour_number,
               int32_t trophies_to_unlock, int32_t trophies_in_tour)
      : TourInfo(std::move(tour)),
        IsLocked(locked),
        IsRelocked(relocked),
        AwaitingRelockTourNumber(awaiting_relock_tour_number),
        TrophiesToUnlock(trophies_to_unlock),
        TrophiesInTour(trophies_in_tour) {}

  // This card's own tour is the first relocked one (it blocks the later ones).
  bool IsRelockDependency() const { return AwaitingRelockTourNumber == TourInfo.TourNumber(); }

  metagame::TourConfig TourInfo;
  bool IsLocked = false;
  bool IsRelocked = false;
  // The first relocked tour at or before this one; 0 when none.
  int32_t AwaitingRelockTourNumber = 0;
  int32_t TrophiesToUnlock = 0;
  int32_t TrophiesInTour = 0;
};

}  // namespace main_hub
