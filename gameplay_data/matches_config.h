#pragma once

// Two small configs both programs share: the list of downloadable config
// files in request order, and the points that win a match per match type and
// tour, with fallbacks down to 7.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace gameplay_data {

// The names of the metagame config files downloaded by hash. An empty single
// name means that config is not downloaded. Part of the packaged content.
struct DownloadableConfigs {
  std::vector<std::string> TourConfigs;
  std::vector<std::string> ItemConfigs;
  std::vector<std::string> BagConfigs;
  std::string SkinsConfigs;
  std::string ShopConfig;
  std::string LeaguesConfig;
  std::string PacksConfig;
  std::string BotsConfig;
  std::string EventsConfig;
  std::string AttributesConfig;
  std::string QuestsConfig;
  std::string PiggyBankConfig;
  std::string RewardTrackConfig;
  std::string PremiumConfig;
  std::string AdsConfig;
  std::string ChampionBadgeConfig;
  std::string PlayerConfig;
  std::string MatchesConfig;
  std::string MaxedCardTradeConfig;

  // Tours, items, bags, then every non-empty single name in field order.
  std::vector<std::string> GetAllConfigs() const;
};

class IMatchesConfig {
 public:
  virtual ~IMatchesConfig() = default;
  virtual int32_t GetPointsToWinMatch(const std::string& match_type, const std::string& tour_id) const = 0;
};

class MatchesConfig final : public IMatchesConfig, public core::MetagameConfig {
 public:
  static constexpr int32_t kDefaultPointsToWin = 7;

  // Rebuilds the table from "content"."pointsToWinMatch" when "content" is
  // there. Throws core::JsonError on a missing or non-object table or match
  // type; the types read before the failure stay.
  void UpdateConfig(const core::Json& data) override;
  // The type's map, else "default"'s; in it the tour, else "default"; else 7.
  int32_t GetPointsToWinMatch(const std::string& match_type, const std::string& tour_id) const override;

 private:
  std::unordered_map<std::string, std::unordered_map<std::string, int32_t>> points_;
};

}  // namespace gameplay_data
