#pragma once

// TourButtonsStateHandler decides the extra button of the tour selection
// screen and its cards, first match wins: none during the metagame wrap-up
// tutorial; the free entry while the season pass is on and the player holds
// an unexpired free-entry ticket; the free-coins video when the ads service
// offers one for the player's coins; the next free entry's countdown while
// the season pass is on; else none. Reads its sources at every call;
// frame-loop only.

#include "metagame/caches/player_cache.h"
#include "metagame/caches/tickets_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/premium_config.h"
#include "services/i_ads.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"

namespace progression {

class TourButtonsStateHandler final : public main_hub::ITourButtonsStateHandler {
 public:
  // REQUIRES: every reference outlives the handler.
  TourButtonsStateHandler(const metagame::IPlayerCacheReadonly& player, const metagame::ITicketsCacheReadonly& tickets,
                          const metagame::IPremiumConfig& premium, services::IAds& ads,
                          metagame::ITutorialCacheReadonly& tutorial)
      : _player(player), _tickets(tickets), _premium(premium), _ads(ads), _tutorial(tutorial) {}

  main_hub::FreeButtonState GetState() const override;

 private:
  // Fixed after construction.
  const metagame::IPlayerCacheReadonly& _player;
  const metagame::ITicketsCacheReadonly& _tickets;
  const metagame::IPremiumConfig& _premium;
  services::IAds& _ads;
  metagame::ITutorialCacheReadonly& _tutorial;
};

}  // namespace progression
