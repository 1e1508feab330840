#pragma once

// The steps that the tour and tournament reward handlers share: finding the two results, the players' profiles,
// victory-bag points, consumed items, the bag won and the champion badge. Frame-loop only.

#include <string>

#include "gameplay_data/match_data.h"
#include "match/networking/match_ended_message.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace matches::reward_steps {

inline constexpr const char* kChampionBadgeHasBadgeKey = "ChampionBadgeHasBadge";
inline constexpr const char* kChampionBadgeLevelKey = "ChampionBadgeLevel";
inline constexpr const char* kChampionBadgeRefuseCountKey = "ChampionBadgeRefuseCount";

// The local player's result, or null (logged) when the message lacks it.
const networking::EndMatchPlayerResult* LocalResult(const networking::MatchEndedMessage& message,
                                                    const std::string& player_id);
// The first result, in the map's order, of another player; null (logged) when there is none.
const networking::EndMatchPlayerResult* OpponentResult(const networking::MatchEndedMessage& message,
                                                       const std::string& player_id);

struct Profiles {
  const gameplay_data::IPlayerGameplayProfile* player = nullptr;
  const gameplay_data::IPlayerGameplayProfile* opponent = nullptr;
};
// P1 is the player's when its player id is the local one, else P2; either may be null when the descriptor lacks it.
Profiles PlayerProfiles(const gameplay_data::MatchData& match_data, const std::string& player_id);

// From a score of 1, the points go to the victory bags and the closest bag's progress is reported.
void AddVictoryPoints(int32_t score, metagame::BagCache& bags, const metagame::IToursConfig& tours,
                      int32_t points_to_unlock, telemetry::IAnalytics& analytics);

// Equips each owned item with the amount left and reports it under `location`; an item not owned is skipped.
void ApplyConsumedItems(const std::vector<networking::EndMatchConsumedItem>& items, metagame::InventoryCache& inventory,
                        telemetry::IAnalytics& analytics, const std::string& location);

// An empty prize reports full slots; else the bag goes to its slot and is reported.
void AddBagWon(const networking::EndMatchPrize& prize, metagame::BagCache& bags, telemetry::IAnalytics& analytics);

// Gems of the score into the badge, the unlock keys and the badge's reports, under `location`.
void UpdateChampionBadge(int32_t score, metagame::ChampionBadgeCache& badge, engine::Preferences& preferences,
                         telemetry::IAnalytics& analytics, const std::string& location);

}  // namespace matches::reward_steps
