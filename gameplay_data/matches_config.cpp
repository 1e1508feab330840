/*
 * Flattens the downloadable config names into one request list, and keeps the table that says how
 * many points win a match. A config update replaces that table, and lookups then read it with
 * nested fallbacks. An update without "content" changes neither the hash nor the points.
 */
#include "gameplay_data/matches_config.h"

namespace gameplay_data {

std::vector<std::string> DownloadableConfigs::GetAllConfigs() const {
  std::vector<std::string> all;
  all.insert(all.end(), TourConfigs.begin(), TourConfigs.end());
  all.insert(all.end(), ItemConfigs.begin(), ItemConfigs.end());
  all.insert(all.end(), BagConfigs.begin(), BagConfigs.end());
  for (const std::string* name :
       {&SkinsConfigs, &ShopConfig, &LeaguesConfig, &PacksConfig, &BotsConfig, &EventsConfig, &AttributesConfig,
        &QuestsConfig, &PiggyBankConfig, &RewardTrackConfig, &PremiumConfig, &AdsConfig, &ChampionBadgeConfig,
        &PlayerConfig, &MatchesConfig, &MaxedCardTradeConfig}) {
    if (!name->empty()) all.push_back(*name);
  }
  return all;
}

void MatchesConfig::UpdateConfig(const core::Json& data) {
  const core::Json* content = core::detail::FindMember(data, "content");
  if (content == nullptr) return;
  if (const core::Json* hash = core::detail::FindMember(data, "hash")) {
    SetHashFrom(*hash);
  }
  // Cleared first, so a type the new content leaves out falls back to "default" instead of keeping
  // its old points.
  points_.clear();
  const core::Json* table = content->is_object() ? core::detail::FindMember(*content, "pointsToWinMatch") : nullptr;
  if (table == nullptr || !table->is_object()) {
    throw core::JsonInvalidCastError("Matches config content has no object \"pointsToWinMatch\"");
  }
  for (const auto& [match_type, tours] : table->items()) {
    auto& by_tour = points_[match_type];
    if (!tours.is_object()) {
      throw core::JsonInvalidCastError("Points of match type " + match_type + " are not an object");
    }
    for (const auto& [tour_id, points] : tours.items()) by_tour[tour_id] = core::Get<int32_t>(tours, tour_id);
  }
}

// Once a type is found, the lookup does not return to the "default" type. With {"botMatch": {"a":
// 5}, "default": {"default": 9}}, tour "b" gives 7 for "botMatch" but 9 for "friendMatch".
int32_t MatchesConfig::GetPointsToWinMatch(const std::string& match_type, const std::string& tour_id) const {
  auto type = points_.find(match_type);
  if (type == points_.end()) type = points_.find("default");
  if (type == points_.end()) return kDefaultPointsToWin;
  const auto& by_tour = type->second;
  auto tour = by_tour.find(tour_id);
  if (tour == by_tour.end()) tour = by_tour.find("default");
  return tour == by_tour.end() ? kDefaultPointsToWin : tour->second;
}

}  // namespace gameplay_data
