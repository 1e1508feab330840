/*
 * Parses the badge ladders by group and tour, then serves the ladder of the group that the remote
 * configuration names at that moment. Because the group is looked up late, a stored file may lack
 * it.
 */
#include "metagame/models/champion_badge_config.h"

#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

void ChampionBadgeConfig::UpdateConfig(const core::Json& data) {
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr) return;
  // Everything is read into locals first, so a throw at any point leaves the members untouched.
  TourChampionBadgesPerGroupMap groups;
  for (const auto& [group, tours] : RequireObjectMember(*content, "championBadges").items()) {
    TourChampionBadgesMap per_tour;
    for (const auto& [tour, badges] : RequireObjectElement(tours, "championBadges").items()) {
      InsertOrAssign(per_tour, tour, TourChampionBadges(badges));
    }
    InsertOrAssign(groups, group, std::move(per_tour));
  }
  const int32_t min_wins = core::GetWithDefault<int32_t>(*content, "minWinCountOnboarding", 0);
  // Tested before the read so that an absent and a null duration give the same error naming the
  // key, unlike the win count, which falls back to 0.
  if (FindOptional(*content, "timeToExpire") == nullptr) {
    throw core::JsonInvalidCastError("Value at key timeToExpire is missing or null");
  }
  const TimeSpan expire_time = MetagameUtils::ParseStringGoDuration(core::Get<std::string>(*content, "timeToExpire"));
  TourChampionBadgesPerGroup_ = std::move(groups);
  MinWinCountOnboarding_ = min_wins;
  ExpireTime_ = expire_time;
}

const TourChampionBadgesMap& ChampionBadgeConfig::ChampionBadgesPerTour() const {
  // Fetched once, so the lookup and the error text use the same group.
  const std::string group = Group();
  const auto it = TourChampionBadgesPerGroup_.find(group);
  if (it == TourChampionBadgesPerGroup_.end()) throw std::out_of_range("No champion badges for group " + group);
  return it->second;
}

bool ChampionBadgeConfig::Enabled() const { return _runtimeConfiguration.RemoteConfig()->ChampionBadge().Enabled(); }

std::string ChampionBadgeConfig::Group() const { return _runtimeConfiguration.RemoteConfig()->ChampionBadge().Group(); }

}  // namespace metagame
