#pragma once

// The makers of the login's wiring (startup::GameWiringMakers) that the
// client's matches build: the replay player over the wired match factories,
// the screen factory and a new replay client, and the rejoin process over the
// wired match and client factories. A maker answers null while a part it
// needs was left out of the wiring (the match factories of a builder that
// makes none, say), so the login goes on without it. Frame-loop only.

#include "app/startup/game_wiring.h"

namespace matches {

// The replay player of ReplayPlayer over the wiring; null without the wired
// match, simulation and local client-server factories, the screen factory,
// the client factory or the tour art. REQUIRES: the world outlives the player.
std::shared_ptr<services::IReplayPlayer> MakeWiredReplayPlayer(engine::World& world,
                                                               const startup::GameWiringContext& context,
                                                               const startup::WiredServices& wired);

// The match history's playback: a ReplayPlayer as above but over the
// history's own match, local client-server and simulation factories; null
// under the same conditions, or when one of the three is null.
std::shared_ptr<social::IReplayPlayback> MakeWiredReplayPlayback(
    engine::World& world, const startup::GameWiringContext& context, const startup::WiredServices& wired,
    std::shared_ptr<front_end::IMatchFactory> matchFactory,
    std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory,
    std::shared_ptr<server::rooms::ISimulationFactory> simulationFactory);

// The login's RejoinMatchProcess; null without the wired match, client and
// matchmaking-data factories, analytics or screen factory, the tour art, the
// scene pool, the player, inventory and tournament caches, or the tours and
// items configs. REQUIRES: the world outlives the process.
std::shared_ptr<startup::IRejoinMatchProcess> MakeWiredRejoinProcess(engine::World& world,
                                                                     const startup::GameWiringContext& context,
                                                                     const startup::WiredServices& wired);

}  // namespace matches
