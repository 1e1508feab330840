#pragma once

// IMainHubPresenter is what the popup chooser asks of the hub: open one
// automatic popup. Every operation takes up to two callbacks. `callback`
// runs as soon as the presenter has the popup in hand (shown or queued);
// the chooser clears a request with it. `finishedPresentingCallback` runs
// exactly once when the popup and whatever it leads to are over, on every
// path, also the one that shows nothing. Either may be empty (none); the
// presenter checks before calling. The hub controller implements it.
// Frame-loop only.

#include <cstdint>
#include <functional>

#include "metagame/models/league_ranking.h"
#include "metagame/models/tours_configs.h"

namespace main_hub {

class IMainHubPresenter {
 public:
  using Callback = std::function<void()>;

  virtual ~IMainHubPresenter() = default;
  virtual void PresentRating(Callback callback, Callback finishedPresentingCallback) = 0;
  // The celebration of the newly unlocked `tour`; no finished callback.
  virtual void PresentTourUnlock(const metagame::TourConfig& tour, Callback callback) = 0;
  virtual void PresentTournamentEvent(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentOffers(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentIntrusiveOffers(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentPiggyBank(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentDoubleLossOffer(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentInboxPopup(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentChangeLeague(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t previousPosition,
                                   int32_t currentPosition, Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentPendingChests(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentInterruptedBag(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentTournamentTransition(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentSeasonStart(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentSeasonEnd(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentPreviousSeasonRewards(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentChampionBadgePopup(Callback callback, Callback finishedPresentingCallback) = 0;
  virtual void PresentMaxedTradeCardAvailablePopup(Callback finishedPresentingCallback) = 0;
  // Never called by the chooser: the maxed-card-trade popup opens the shop's trade section with it.
  virtual void PresentMaxedCardShopSection() = 0;
};

}  // namespace main_hub
