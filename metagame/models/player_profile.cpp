#include "metagame/models/player_profile.h"

#include "core/date_time_extensions.h"

namespace metagame {

// 2019-10-23 00:00:00.
const core::DateTime PlayerProfile::ReleaseDate = core::FromEpoch(1571788800);

PlayerProfile::PlayerProfile(std::string name, std::string provider_user_pic_url,
                             std::shared_ptr<const LeagueInfoHolder> league, int32_t trophies, int32_t max_trophies,
                             int64_t soft_currency, uint64_t total_earned, int32_t total_matches, int32_t wins,
                             int32_t win_streak, int32_t max_win_streak, float win_ratio, core::DateTime created_at,
                             gameplay_data::Deck active_deck)
    : name_(std::move(name)),
      provider_user_pic_url_(std::move(provider_user_pic_url)),
      league_(std::move(league)),
      trophies_(trophies),
      max_trophies_(max_trophies),
      soft_currency_(soft_currency),
      total_earned_(total_earned),
      total_matches_(total_matches),
      wins_(wins),
      win_streak_(win_streak),
      max_win_streak_(max_win_streak),
      win_ratio_(win_ratio),
      created_at_(created_at),
      active_deck_(std::move(active_deck)) {}

PlayerProfile PlayerProfileUtils::CloneWithNameOverride(const PlayerProfile& profile, std::string name) {
  return PlayerProfile(std::move(name), profile.ProviderUserPicURL(), profile.League(), profile.Trophies(),
                       profile.MaxTrophies(), profile.SoftCurrency(), profile.TotalEarned(), profile.TotalMatches(),
                       profile.Wins(), profile.WinStreak(), profile.MaxWinStreak(), profile.WinRatio(),
                       profile.CreatedAt(), profile.ActiveDeck());
}

}  // namespace metagame
