#pragma once

// MainHubTrigger names one automatic popup the hub may open; a screen hands
// the popup chooser (MainHubPresentRequestPool) an ordered list of them.
// The values live only inside the running program: lists are built in code,
// never stored or sent.

#include <cstdint>

namespace main_hub {

enum class MainHubTrigger : int32_t {
  InterruptedBagOpening,
  IntrusiveOffers,
  Offers,
  PiggyBank,
  DoubleLossOffers,
  PendingChests,
  Rating,
  TournamentEvent,
  LeagueChange,
  LeagueRankUp,
  TournamentTransition,
  TourUnlock,
  SeasonStart,
  SeasonEnd,
  PreviousSeasonRewards,
  InboxPopup,
  ChampionBadge,
  MaxedCardTradeAvailable,
};

}  // namespace main_hub
