#pragma once

// Seasons for the battle pass tests: a reward track from per-level tiers
// and the two tracks' claimed and unlocked indexes, and a season payload
// ("currentSeason", optionally "previousSeason") that the season cache loads.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace progression::testing {

struct TrackSetup {
  // One level per entry: its tier; every level takes 10 points unless
  // `bonus` lists it (0 points, a bonus level).
  std::vector<int32_t> tiers = {};
  int32_t score = 0;
  int32_t freeClaimed = -1;
  int32_t freeUnlocked = -1;
  int32_t premiumClaimed = -1;
  int32_t premiumUnlocked = -1;
  std::vector<int32_t> bonus = {};
  // Rewards of level i on each side: free gives i + 1 coins, pro i + 1 gems;
  // `freeBagLevel` makes that free level a silver bag of Tour1 instead.
  int32_t freeBagLevel = -1;
};

inline core::Json TrackJson(const TrackSetup& track) {
  core::Json free = core::Json::array();
  core::Json premium = core::Json::array();
  for (size_t i = 0; i < track.tiers.size(); ++i) {
    const auto level = static_cast<int32_t>(i);
    bool is_bonus = false;
    for (int32_t b : track.bonus) is_bonus = is_bonus || b == level;
    const int32_t points = is_bonus ? 0 : 10;
    core::Json free_reward = level == track.freeBagLevel
                                 ? core::Json{{"chests", {{"silver", 1}}}, {"chestsTourId", "Tour1"}}
                                 : core::Json{{"softCurrency", level + 1}};
    free.push_back({{"scoreToReach", points}, {"tier", track.tiers[i]}, {"rewards", free_reward}});
    premium.push_back({{"scoreToReach", points}, {"tier", track.tiers[i]}, {"rewards", {{"hardCurrency", level + 1}}}});
  }
  return {{"score", track.score},
          {"lastClaimedMilestone", {{"free", track.freeClaimed}, {"premium", track.premiumClaimed}}},
          {"lastUnlockedMilestone", {{"free", track.freeUnlocked}, {"premium", track.premiumUnlocked}}},
          {"milestones", {{"free", free}, {"premium", premium}}}};
}

// A season of the fixture's calendar (running on the fixture clock's day).
inline core::Json SeasonJson(const std::string& id, int32_t number, const TrackSetup& track) {
  return {{"season",
           {{"id", id},
            {"numeration", number},
            {"start", "2026-01-01T00:00:00Z"},
            {"end", "2026-01-11T00:00:00Z"},
            {"metadata",
             {{"currentSeasonNameKey", "season_" + std::to_string(number)}, {"minTourIdToShowPopups", "Tour2"}}}}},
          {"rewardsTrack", TrackJson(track)}};
}

}  // namespace progression::testing
