#pragma once

// CopyProfileDeck copies another player's team, as a profile shows it, into
// one of the local player's decks: only item ids go over (the local levels
// stay, no skin is copied). Either every item of the viewed deck is in the
// local inventory and the local deck at `deckIndex` takes each of them at
// once, in slot order, before the copy request goes out; or nothing changes,
// nothing is sent, the failed copy is reported to analytics and the first
// missing item's id (in slot order) is returned. Empty slots are skipped.
// Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "gameplay_data/deck.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/clients/player_client.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace team {

// The location the copy request reports its equipped cards with.
inline constexpr const char* kProfileCopyDeckLocation = "Profile Copy Deck";

struct ProfileDeckCopyServices {
  metagame::InventoryCache& inventory;
  metagame::IPlayerClient& playerClient;
  telemetry::IAnalytics& analytics;
};

// None after a copy; the first item id the inventory lacks otherwise.
std::optional<std::string> CopyProfileDeck(const ProfileDeckCopyServices& services, const gameplay_data::Deck& viewed,
                                           const std::string& viewedPlayerId, int32_t deckIndex);

}  // namespace team
