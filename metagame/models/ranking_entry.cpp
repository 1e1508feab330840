/*
 * Reads ranking rows from JSON, then orders and numbers them. SortRanking copies the list of
 * pointers, sorts the copy with Compare and lets UpdateRankingPositions write the ranks. The rows
 * themselves are shared, so the new ranks are also seen through the list the caller passed in.
 */
#include "metagame/models/ranking_entry.h"

#include <algorithm>

#include "metagame/models/json_reading.h"

namespace metagame {

// Members initialize in the order the class declares them, and this order matters: is_player_
// compares player_id_, and UnwrapOnlineStatus reads is_player_.
RankingEntry::RankingEntry(const core::Json& data, const std::string& local_player_id)
    : provider_user_pic_url_(core::Get<std::optional<std::string>>(data, "providerUserPicURL")),
      player_id_(core::Get<std::string>(data, "id")),
      rank_(core::Get<int32_t>(data, "rank")),
      trophies_(core::Get<int32_t>(data, "trophies")),
      name_(core::Get<std::string>(data, "name")),
      is_player_(player_id_ == local_player_id),
      win_streak_(core::Get<int32_t>(data, "winStreak")),
      online_status_(UnwrapOnlineStatus(data)) {}

PlayerOnlineStatus RankingEntry::UnwrapOnlineStatus(const core::Json& data) const {
  if (is_player_) return PlayerOnlineStatus::Online;
  const auto status = core::Get<std::optional<std::string>>(data, "status");
  return status ? PlayerOnlineStatusUtils::Convert(*status) : PlayerOnlineStatus::Offline;
}

namespace {

bool SameStanding(const RankingEntry& x, const RankingEntry& y) {
  return x.Trophies() == y.Trophies() && x.WinStreak() == y.WinStreak();
}

}  // namespace

int RankingComparer::Compare(const RankingEntry& x, const RankingEntry& y) const {
  if (SameStanding(x, y)) return 0;
  if (x.Trophies() > y.Trophies()) return 1;
  if (x.Trophies() == y.Trophies() && x.WinStreak() > y.WinStreak()) return 1;
  return -1;
}

std::vector<RankingEntryPtr> RankingComparer::SortRanking(const std::vector<RankingEntryPtr>& entries) {
  if (entries.empty()) return entries;
  // Taken before sorting, since another row may come first afterwards and the ranks get
  // overwritten.
  const int32_t first_place = entries.front()->Rank();
  std::vector<RankingEntryPtr> sorted = entries;
  const RankingComparer comparer;
  std::stable_sort(sorted.begin(), sorted.end(), [&comparer](const RankingEntryPtr& x, const RankingEntryPtr& y) {
    // Must be strictly greater: std::stable_sort requires that equal rows do not precede each
    // other.
    return comparer.Compare(*x, *y) > 0;
  });
  UpdateRankingPositions(sorted, first_place);
  return sorted;
}

void RankingComparer::UpdateRankingPositions(const std::vector<RankingEntryPtr>& entries, int32_t first_place) {
  int32_t position = first_place;
  // The position also advances on ties, so trophies 100, 100, 90 with equal streaks, counted from
  // 1, get ranks 1, 1, 3.
  for (size_t i = 0; i < entries.size(); ++i, ++position) {
    if (i > 0 && SameStanding(*entries[i], *entries[i - 1])) {
      entries[i]->SetRank(entries[i - 1]->Rank());
    } else {
      entries[i]->SetRank(position);
    }
  }
}

}  // namespace metagame
