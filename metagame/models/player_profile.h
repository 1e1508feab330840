#pragma once

// PlayerProfile is the public profile of any player as the profile screens
// show it: name, picture, league, trophies, coins, match statistics, when the
// account was made and the equipped deck. An immutable value.

#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/deck.h"
#include "metagame/models/league_info_holder.h"

namespace metagame {

class PlayerProfile {
 public:
  // Accounts made before it carry the early-access badge.
  static const core::DateTime ReleaseDate;

  PlayerProfile(std::string name, std::string provider_user_pic_url, std::shared_ptr<const LeagueInfoHolder> league,
                int32_t trophies, int32_t max_trophies, int64_t soft_currency, uint64_t total_earned,
                int32_t total_matches, int32_t wins, int32_t win_streak, int32_t max_win_streak, float win_ratio,
                core::DateTime created_at, gameplay_data::Deck active_deck);

  const std::string& Name() const { return name_; }
  const std::string& ProviderUserPicURL() const { return provider_user_pic_url_; }
  const std::shared_ptr<const LeagueInfoHolder>& League() const { return league_; }
  int32_t Trophies() const { return trophies_; }
  int32_t MaxTrophies() const { return max_trophies_; }
  int64_t SoftCurrency() const { return soft_currency_; }
  uint64_t TotalEarned() const { return total_earned_; }
  int32_t TotalMatches() const { return total_matches_; }
  int32_t Wins() const { return wins_; }
  int32_t WinStreak() const { return win_streak_; }
  int32_t MaxWinStreak() const { return max_win_streak_; }
  float WinRatio() const { return win_ratio_; }
  core::DateTime CreatedAt() const { return created_at_; }
  const gameplay_data::Deck& ActiveDeck() const { return active_deck_; }
  bool IsEarlyAccess() const { return created_at_ < ReleaseDate; }

 private:
  std::string name_;
  std::string provider_user_pic_url_;
  std::shared_ptr<const LeagueInfoHolder> league_;
  int32_t trophies_;
  int32_t max_trophies_;
  int64_t soft_currency_;
  uint64_t total_earned_;
  int32_t total_matches_;
  int32_t wins_;
  int32_t win_streak_;
  int32_t max_win_streak_;
  float win_ratio_;
  core::DateTime created_at_;
  gameplay_data::Deck active_deck_;
};

class PlayerProfileUtils {
 public:
  // A copy with `name` and every other field unchanged.
  static PlayerProfile CloneWithNameOverride(const PlayerProfile& profile, std::string name);
};

}  // namespace metagame
