#pragma once

// One row of a player ranking (RankingEntry) and the order the ranking screens
// apply (RankingComparer): most trophies first, then the longer win streak; a
// stable sort, so fully tied rows keep their received order, and competition
// ranks (tied rows share a rank, the next row takes its position) counted from
// the first row's received rank. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "metagame/models/player_online_status.h"

namespace metagame {

class RankingEntry {
 public:
  // A player object: "id", "name", "providerUserPicURL", "status" and the
  // required "rank", "trophies", "winStreak". Throws core::JsonError for a
  // missing required member or an unconvertible value.
  RankingEntry(const core::Json& data, const std::string& local_player_id);

  // The local player's own row is Online; another takes its "status" text,
  // Offline when it has none.
  PlayerOnlineStatus UnwrapOnlineStatus(const core::Json& data) const;

  const std::optional<std::string>& ProviderUserPicURL() const { return provider_user_pic_url_; }
  const std::string& PlayerId() const { return player_id_; }
  int32_t Rank() const { return rank_; }
  void SetRank(int32_t value) { rank_ = value; }
  int32_t Trophies() const { return trophies_; }
  const std::string& Name() const { return name_; }
  bool IsPlayer() const { return is_player_; }
  int32_t WinStreak() const { return win_streak_; }
  PlayerOnlineStatus OnlineStatus() const { return online_status_; }
  void SetOnlineStatus(PlayerOnlineStatus value) { online_status_ = value; }
  bool IsOnline() const { return online_status_ != PlayerOnlineStatus::Offline; }

 private:
  std::optional<std::string> provider_user_pic_url_;
  std::string player_id_;
  int32_t rank_;
  int32_t trophies_;
  std::string name_;
  bool is_player_;
  int32_t win_streak_;
  PlayerOnlineStatus online_status_;
};

using RankingEntryPtr = std::shared_ptr<RankingEntry>;

class RankingComparer {
 public:
  // 1 when x ranks above y (more trophies, or equal trophies and a longer
  // streak), 0 when both are equal, -1 otherwise.
  int Compare(const RankingEntry& x, const RankingEntry& y) const;

  // A new list in ranking order with ranks from the first row's received
  // rank; an empty list comes back as it is.
  static std::vector<RankingEntryPtr> SortRanking(const std::vector<RankingEntryPtr>& entries);
  // Competition ranks from `first_place` in list order.
  static void UpdateRankingPositions(const std::vector<RankingEntryPtr>& entries, int32_t first_place);
};

}  // namespace metagame
