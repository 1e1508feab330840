#pragma once

// The social caches of one login. None of them notifies on a load; only a
// stored picture notifies.
//
// FriendsCache holds the friend list page by page with its trophy
// leaderboard (the friends plus the local player, who is in it exactly once
// and never among the friends or the online friends), the received friend
// requests and the ids the player sent a request to. Clearing the list keeps
// the requests and the sent set. A page is read whole before it is merged, so
// a malformed page changes nothing.
//
// BattlesRequestCache holds the open friendly-match requests that concern
// the player, from the player payload's "friendMatches" and the friendly-match
// client's pushes and answers.
//
// PictureCache holds downloaded avatar pictures by address.
//
// Frame-loop only. Entries handed out stay valid until the next change of the
// list they come from.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/metagame_cache.h"
#include "gameplay_data/match_data.h"
#include "metagame/models/battle_request_info.h"
#include "metagame/models/friend_info.h"
#include "metagame/models/ranking_entry.h"
#include "platform/ui/assets.h"

namespace metagame {

class IFriendsCacheReadonly : public core::IMetagameCacheDelegate<IFriendsCacheReadonly> {
 public:
  virtual bool IsFriend(const std::string& player_id) const = 0;
  virtual bool HasSendRequest(const std::string& player_id) const = 0;
};

class FriendsCache final : public core::MetagameCache<IFriendsCacheReadonly> {
 public:
  // Does nothing: the friends client fills the cache page by page.
  void UpdateCache(const core::Json&) override {}

  bool IsFriend(const std::string& player_id) const override { return _friends.contains(player_id); }
  bool HasSendRequest(const std::string& player_id) const override { return _friendRequestsSend.contains(player_id); }

  int32_t OnlineFriendsCount() const { return static_cast<int32_t>(_onlineFriends.size()); }
  int32_t LeaderboardFriendsCount() const { return static_cast<int32_t>(_leaderboardFriends.size()); }
  int32_t FriendsNum() const { return static_cast<int32_t>(_friends.size()); }
  int32_t FriendRequestNum() const { return static_cast<int32_t>(_friendRequests.size()); }
  // Throw std::out_of_range for an index outside the list.
  const FriendInfo& OnlineFriendGet(int32_t index) const;
  const FriendInfo& LeaderboardFriendGet(int32_t index) const;
  const FriendRequestInfo& FriendRequestGet(int32_t index) const;
  // The local player's entry; throws std::out_of_range before a load.
  const FriendInfo& LeaderboardPlayerGet() const { return LeaderboardFriendGet(LeaderboardPlayerIndex_); }
  // Throws std::out_of_range for an id that is no friend.
  const FriendInfo& FriendGet(const std::string& player_id) const;
  bool IsProviderFriendAlreadyLoaded(const std::string& provider_id) const;
  // -1 before a load.
  int32_t LeaderboardPlayerIndex() const { return LeaderboardPlayerIndex_; }
  // Friend entries received since the last clear, repeats and the local
  // player's own row included: the next page's offset.
  int32_t FriendListLoadCount() const { return FriendListLoadCount_; }

  void FriendListClear();
  // Merges one page of friend objects ("playerId", "name", "trophies",
  // "profilePicture", "status", "mute"): a friend already held takes only
  // the new trophies and status. Throws core::JsonError for an entry that
  // does not read, changing nothing.
  void FriendListUpdate(const core::Json& friends, const FriendInfo& local_player);
  // The same from ranking rows (the global ranking around the player).
  void FriendListUpdate(const std::vector<RankingEntry>& entries, const FriendInfo& local_player);
  void ProviderFriendListUpdate(const std::vector<std::string>& provider_ids);
  // Sets all six fields of the friend's entry, adding a new one to the end of
  // the leaderboard (unsorted until the next page). Throws core::JsonError
  // for an object that does not read, changing nothing.
  const FriendInfo& FriendUpdate(const core::Json& friend_object);
  // Replaces the requests in array order; throws core::JsonError for an entry
  // that does not read, changing nothing.
  void FriendRequestUpdate(const core::Json& requests);
  // The first request from that player, removed; none when there is none.
  std::optional<FriendRequestInfo> FriendRequestRemove(const std::string& player_id);
  void FriendRequestClear() { _friendRequests.clear(); }
  void AddSendRequest(const std::string& player_id) { _friendRequestsSend.insert(player_id); }
  void RemoveSendRequest(const std::string& player_id) { _friendRequestsSend.erase(player_id); }

 private:
  using Entry = std::shared_ptr<FriendInfo>;
  // Adds or refreshes one friend; the local player's own row only counts.
  void Merge(FriendInfo info, const std::string& local_player_id);
  void AppendLocalPlayer(const FriendInfo& local_player);
  void SortAndIndex(const std::string& local_player_id);

  // Frame-loop state.
  std::vector<std::string> _friendProviderIDs;
  std::vector<FriendRequestInfo> _friendRequests;
  std::set<std::string> _friendRequestsSend;
  // The map and the two lists share their entries.
  std::map<std::string, Entry> _friends;
  std::vector<Entry> _leaderboardFriends;
  std::vector<Entry> _onlineFriends;
  int32_t LeaderboardPlayerIndex_ = -1;
  int32_t FriendListLoadCount_ = 0;
};

class IBattleRequestsCacheReadonly : public core::IMetagameCacheDelegate<IBattleRequestsCacheReadonly> {
 public:
  virtual const std::vector<BattleRequestInfo>& GetRequests() const = 0;
  virtual std::vector<BattleRequestInfo> GetWaitingBattles() const = 0;
  virtual std::optional<BattleRequestInfo> RemoveRequest(const std::string& match_id) = 0;
};

class BattlesRequestCache final : public core::MetagameCache<IBattleRequestsCacheReadonly> {
 public:
  explicit BattlesRequestCache(std::string player_id) : _playerId(std::move(player_id)) {}

  // Replaces the requests by the player payload's "friendMatches" (none for a
  // null payload or no such array). Throws core::JsonError for a request that
  // does not read, changing nothing. Never notifies.
  void UpdateCache(const core::Json& data) override;

  const std::vector<BattleRequestInfo>& GetRequests() const override { return _battleRequests; }
  // The requests the local player has joined.
  std::vector<BattleRequestInfo> GetWaitingBattles() const override;
  // The first request of that match, removed; none when there is none.
  std::optional<BattleRequestInfo> RemoveRequest(const std::string& match_id) override;

  // Appends the request of one object ("friendMatchId", "levelCap",
  // "tourId", "allowAllStrings", "joined", "teamA", "teamB") and returns it.
  // Throws core::JsonError for an object that does not read.
  const BattleRequestInfo& AddRequest(const core::Json& request);
  bool HasRequestWaiting() const { return !_battleRequests.empty(); }
  // Appends the local player to the match's joined list, also a second time.
  // Throws std::out_of_range for a match not held.
  void UpdateRequest(const std::string& match_id);
  // The first request with the canceller on either team, removed.
  std::optional<BattleRequestInfo> RemoveRequestByCancellerId(const std::string& canceller_id);
  // Removes every request whose teams hold both players; answers how many.
  int32_t RemoveRequestByMatchData(const gameplay_data::MatchmakingData& data);

 private:
  BattleRequestInfo ReadRequest(const core::Json& request) const;

  // Fixed after construction.
  const std::string _playerId;

  // Frame-loop state.
  std::vector<BattleRequestInfo> _battleRequests;
};

class IPictureCacheReadonly : public core::IMetagameCacheDelegate<IPictureCacheReadonly> {
 public:
  virtual bool HasPicture(const std::string& url) const = 0;
  // Throws std::out_of_range for a URL not stored.
  virtual const ui::Sprite& GetPicture(const std::string& url) const = 0;
};

class PictureCache final : public core::MetagameCache<IPictureCacheReadonly> {
 public:
  // Does nothing: pictures arrive one by one.
  void UpdateCache(const core::Json&) override {}
  bool HasPicture(const std::string& url) const override { return _cache.contains(url); }
  const ui::Sprite& GetPicture(const std::string& url) const override;
  // Stores or replaces the picture and notifies.
  void UpdateCache(const std::string& url, ui::Sprite picture);

 private:
  std::map<std::string, ui::Sprite> _cache;
};

}  // namespace metagame
