#pragma once

// What a main hub's automatic popups read, made with each hub: its daily
// tournament event and one-time inbox popup, and what the hub sets the
// present-request pool up with. The pool outlives the hub and reads its last
// setup until the next hub's, so the factory keeps the latest one too.

#include <memory>
#include <optional>

#include "metagame/models/player_lifetime_events.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/main_hub/tour_unlock_memory.h"
#include "ui/screens/social/inbox_popup_event.h"
#include "ui/screens/tournaments/tournament_event.h"

namespace screens {

struct MainHubPopupEvents {
  std::shared_ptr<tournaments::TournamentEvent> tournamentEvent;
  std::shared_ptr<social::InboxPopupEvent> inboxPopupEvent;
  // None without a player: the pool is then not set up and opens nothing.
  std::optional<metagame::PlayerLifetimeEvents> lifetimeEvents;
  std::optional<main_hub::TourUnlockMemory> tourUnlockMemory;
  std::optional<main_hub::MainHubPresentRequestPoolDependencies> poolDependencies;
};

}  // namespace screens
