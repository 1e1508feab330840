/*
 * Holds the player's friends and friend requests, the friendly match requests and the pictures
 * stored by URL. Friend pages and rankings go through Merge into shared entries, held by both the
 * map by player id and the leaderboard, and SortAndIndex then orders the board and rebuilds the
 * online list from the same entries. A change to an entry therefore shows in each list that holds
 * it. The list loads parse their whole payload before they replace or extend anything, so a
 * malformed element leaves the old state. Indexed getters throw std::out_of_range for a bad index,
 * while the removals return an empty optional when nothing matches.
 */
#include "metagame/caches/friends_cache.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/caches/cache_load.h"

namespace metagame {
namespace {

// Returns a reference into the list, good until the list changes. For the lists of shared entries
// this is the pointer, which the callers dereference.
template <typename List>
const auto& At(const List& list, int32_t index, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    throw std::out_of_range(std::string(what) + ": no entry at " + std::to_string(index));
  }
  return list[static_cast<size_t>(index)];
}

// The array's elements; none for null. Throws for another kind.
const core::Json& ArrayOrEmpty(const core::Json& array, const char* what) {
  // Static, so the reference returned for null stays valid after the call.
  static const core::Json kEmpty = core::Json::array();
  if (array.is_null()) return kEmpty;
  if (!array.is_array()) throw core::JsonInvalidCastError(std::string(what) + " is no array");
  return array;
}

// The members a friend and a friend request share.
template <typename Info>
Info ReadPlayer(const core::Json& object) {
  // A missing member becomes an empty string or 0, so an incomplete player does not fail the whole
  // list.
  Info info;
  info.PlayerId = core::GetWithDefault<std::string>(object, "playerId", "");
  info.Name = core::GetWithDefault<std::string>(object, "name", "");
  info.Trophies = core::GetWithDefault<int32_t>(object, "trophies", 0);
  info.ProfilePicture = core::GetWithDefault<std::string>(object, "profilePicture", "");
  return info;
}

FriendInfo ReadFriend(const core::Json& object) {
  auto info = ReadPlayer<FriendInfo>(object);
  info.Status = PlayerOnlineStatusUtils::Convert(core::GetWithDefault<std::string>(object, "status", ""));
  info.Mute = core::GetWithDefault<bool>(object, "mute", false);
  return info;
}

// The first element of a team array; throws when there is none.
BattleTeamMemberInfoPtr ReadTeam(const core::Json& request, std::string_view key, const std::string& player_id) {
  const auto team = core::Get<core::Json>(request, key);
  // front() needs an element, so an empty team is refused here. Members after the first are not
  // read.
  if (!team.is_array() || team.empty()) {
    throw core::JsonInvalidCastError("friendly match: " + std::string(key) + " holds no member");
  }
  return std::make_shared<const BattleTeamMemberInfo>(team.front(), player_id);
}

}  // namespace

const FriendInfo& FriendsCache::OnlineFriendGet(int32_t index) const {
  return *At(_onlineFriends, index, "online friends");
}

const FriendInfo& FriendsCache::LeaderboardFriendGet(int32_t index) const {
  return *At(_leaderboardFriends, index, "friends leaderboard");
}

const FriendRequestInfo& FriendsCache::FriendRequestGet(int32_t index) const {
  return At(_friendRequests, index, "friend requests");
}

const FriendInfo& FriendsCache::FriendGet(const std::string& player_id) const {
  const auto found = _friends.find(player_id);
  if (found == _friends.end()) throw std::out_of_range("No friend " + player_id);
  return *found->second;
}

bool FriendsCache::IsProviderFriendAlreadyLoaded(const std::string& provider_id) const {
  return std::find(_friendProviderIDs.begin(), _friendProviderIDs.end(), provider_id) != _friendProviderIDs.end();
}

void FriendsCache::FriendListClear() {
  _onlineFriends.clear();
  _leaderboardFriends.clear();
  _friends.clear();
  _friendProviderIDs.clear();
  // -1 tells the next FriendListUpdate from a payload to add the local player's row again. Friend
  // requests are not part of the list and stay.
  LeaderboardPlayerIndex_ = -1;
  FriendListLoadCount_ = 0;
}

void FriendsCache::FriendListUpdate(const core::Json& friends, const FriendInfo& local_player) {
  // The page is read in full first, so an element that throws leaves the board untouched.
  std::vector<FriendInfo> page;
  for (const core::Json& object : ArrayOrEmpty(friends, "friend list")) page.push_back(ReadFriend(object));
  // SortAndIndex sets the index once the row is in, so later pages add no second row for the local
  // player.
  if (LeaderboardPlayerIndex_ == -1) AppendLocalPlayer(local_player);
  for (FriendInfo& info : page) Merge(std::move(info), local_player.PlayerId);
  SortAndIndex(local_player.PlayerId);
}

void FriendsCache::FriendListUpdate(const std::vector<RankingEntry>& entries, const FriendInfo& local_player) {
  if (_leaderboardFriends.empty()) AppendLocalPlayer(local_player);
  for (const RankingEntry& entry : entries) {
    FriendInfo info;
    info.PlayerId = entry.PlayerId();
    info.Name = entry.Name();
    info.Trophies = entry.Trophies();
    info.ProfilePicture = entry.ProviderUserPicURL().value_or("");
    info.Status = entry.OnlineStatus();
    // Only a new friend takes this value. Merge leaves Mute alone on an entry it already holds, so
    // a ranking does not unmute a friend.
    info.Mute = false;
    Merge(std::move(info), local_player.PlayerId);
  }
  SortAndIndex(local_player.PlayerId);
}

void FriendsCache::Merge(FriendInfo info, const std::string& local_player_id) {
  // Counts rows received, not friends stored: a page with the player's own row, a known friend and
  // a new one adds 3 here but one entry to the board.
  ++FriendListLoadCount_;
  // The player's own row (a ranking around the player holds it) is already
  // the leaderboard's local entry.
  if (info.PlayerId == local_player_id) return;
  const auto found = _friends.find(info.PlayerId);
  if (found != _friends.end()) {
    // A known friend gets fresh trophies and status only; the name, picture and mute setting stay
    // as held.
    found->second->Trophies = info.Trophies;
    found->second->Status = info.Status;
    return;
  }
  auto entry = std::make_shared<FriendInfo>(std::move(info));
  // The map and the board share one entry. The pointer is moved in the second step, after its id
  // has served as the key.
  _friends.emplace(entry->PlayerId, entry);
  _leaderboardFriends.push_back(std::move(entry));
}

void FriendsCache::AppendLocalPlayer(const FriendInfo& local_player) {
  // A copy goes on the board and not into _friends, so the player does not become their own
  // friend.
  _leaderboardFriends.push_back(std::make_shared<FriendInfo>(local_player));
}

void FriendsCache::SortAndIndex(const std::string& local_player_id) {
  // Stable, so equal trophies keep their order: 300, 500, 300 becomes 500, then the two 300s as
  // they stood, at positions 1, 2 and 3.
  std::stable_sort(_leaderboardFriends.begin(), _leaderboardFriends.end(),
                   [](const Entry& a, const Entry& b) { return a->Trophies > b->Trophies; });
  _onlineFriends.clear();
  for (size_t i = 0; i < _leaderboardFriends.size(); ++i) {
    const Entry& entry = _leaderboardFriends[i];
    // The position shown counts from 1, while LeaderboardPlayerIndex_ counts from 0.
    entry->LeaderboardPosition = static_cast<int32_t>(i) + 1;
    if (entry->PlayerId == local_player_id) {
      LeaderboardPlayerIndex_ = static_cast<int32_t>(i);
    } else if (entry->IsOnline()) {
      // Filled in board order, so online friends are sorted by trophies too. The local player is
      // left out.
      _onlineFriends.push_back(entry);
    }
  }
}

void FriendsCache::ProviderFriendListUpdate(const std::vector<std::string>& provider_ids) {
  _friendProviderIDs.insert(_friendProviderIDs.end(), provider_ids.begin(), provider_ids.end());
}

const FriendInfo& FriendsCache::FriendUpdate(const core::Json& friend_object) {
  // Read before the map is touched: a throw after operator[] would leave a null entry behind.
  FriendInfo info = ReadFriend(friend_object);
  // An unknown id creates a null pointer here, which marks the friend as new. The fields are then
  // written through the shared entry, so pointers already held in other lists see the update.
  auto& entry = _friends[info.PlayerId];
  if (entry == nullptr) {
    entry = std::make_shared<FriendInfo>();
    _leaderboardFriends.push_back(entry);
  }
  entry->Mute = info.Mute;
  entry->Name = std::move(info.Name);
  entry->ProfilePicture = std::move(info.ProfilePicture);
  // The map has its own copy of the id as its key, so the string can be moved.
  entry->PlayerId = std::move(info.PlayerId);
  entry->Status = info.Status;
  entry->Trophies = info.Trophies;
  return *entry;
}

void FriendsCache::FriendRequestUpdate(const core::Json& requests) {
  std::vector<FriendRequestInfo> list;
  for (const core::Json& object : ArrayOrEmpty(requests, "friend requests"))
    list.push_back(ReadPlayer<FriendRequestInfo>(object));
  // A null payload ends here as an empty list and clears the requests.
  _friendRequests = std::move(list);
}

std::optional<FriendRequestInfo> FriendsCache::FriendRequestRemove(const std::string& player_id) {
  const auto found = std::find_if(_friendRequests.begin(), _friendRequests.end(),
                                  [&](const FriendRequestInfo& request) { return request.PlayerId == player_id; });
  if (found == _friendRequests.end()) return std::nullopt;
  // Moved out before erase destroys the element.
  FriendRequestInfo removed = std::move(*found);
  _friendRequests.erase(found);
  return removed;
}

void BattlesRequestCache::UpdateCache(const core::Json& data) {
  std::vector<BattleRequestInfo> requests;
  const core::Json* matches = data.is_object() && data.contains("friendMatches") ? &data["friendMatches"] : nullptr;
  // A missing member or one that is no array means no requests, and the old ones are dropped. A
  // malformed request throws before the list is replaced.
  if (matches != nullptr && matches->is_array()) {
    for (const core::Json& request : *matches) requests.push_back(ReadRequest(request));
  }
  _battleRequests = std::move(requests);
}

BattleRequestInfo BattlesRequestCache::ReadRequest(const core::Json& request) const {
  // The level cap and the strings rule are required because a silent default would pass for a real
  // match setting.
  BattleRequestInfo info(
      core::Get<std::string>(request, "friendMatchId"), GetRequired<int32_t>(request, "levelCap", "friendly match"),
      core::Get<std::string>(request, "tourId"), GetRequired<bool>(request, "allowAllStrings", "friendly match"),
      ReadTeam(request, "teamA", _playerId), ReadTeam(request, "teamB", _playerId));
  // Absent or null means that nobody has joined yet.
  if (request.contains("joined") && !request["joined"].is_null()) {
    for (const std::string& id : core::GetList<std::string>(request, "joined")) info.AddPlayerOnBattle(id);
  }
  return info;
}

const BattleRequestInfo& BattlesRequestCache::AddRequest(const core::Json& request) {
  _battleRequests.push_back(ReadRequest(request));
  // The reference is good until the list next changes, as a vector may move its elements.
  return _battleRequests.back();
}

std::vector<BattleRequestInfo> BattlesRequestCache::GetWaitingBattles() const {
  std::vector<BattleRequestInfo> waiting;
  for (const BattleRequestInfo& request : _battleRequests) {
    const auto& joined = request.Joined();
    // Copies the requests the local player has joined, so the result does not depend on later
    // changes to the list.
    if (std::find(joined.begin(), joined.end(), _playerId) != joined.end()) waiting.push_back(request);
  }
  return waiting;
}

void BattlesRequestCache::UpdateRequest(const std::string& match_id) {
  const auto found = std::find_if(_battleRequests.begin(), _battleRequests.end(),
                                  [&](const BattleRequestInfo& request) { return request.MatchId() == match_id; });
  // Joining an unknown match throws, unlike removing one.
  if (found == _battleRequests.end()) throw std::out_of_range("No friendly match " + match_id);
  found->AppendJoined(_playerId);
}

std::optional<BattleRequestInfo> BattlesRequestCache::RemoveRequest(const std::string& match_id) {
  const auto found = std::find_if(_battleRequests.begin(), _battleRequests.end(),
                                  [&](const BattleRequestInfo& request) { return request.MatchId() == match_id; });
  if (found == _battleRequests.end()) return std::nullopt;
  BattleRequestInfo removed = *found;
  _battleRequests.erase(found);
  return removed;
}

std::optional<BattleRequestInfo> BattlesRequestCache::RemoveRequestByCancellerId(const std::string& canceller_id) {
  // Takes the first request that has the canceller as a member; further ones stay.
  const auto found = std::find_if(_battleRequests.begin(), _battleRequests.end(),
                                  [&](const BattleRequestInfo& request) { return request.HasMember(canceller_id); });
  if (found == _battleRequests.end()) return std::nullopt;
  BattleRequestInfo removed = *found;
  _battleRequests.erase(found);
  return removed;
}

int32_t BattlesRequestCache::RemoveRequestByMatchData(const gameplay_data::MatchmakingData& data) {
  // A player absent from the match data gives an empty id instead of a null dereference.
  const std::string p1 = data.P1() ? data.P1()->PlayerId() : std::string();
  const std::string p2 = data.P2() ? data.P2()->PlayerId() : std::string();
  const auto removed = std::erase_if(_battleRequests, [&](const BattleRequestInfo& request) {
    // Both players must be members, in either order, and every such request goes. With two
    // requests between the same pair the result is 2.
    return request.HasMember(p1) && request.HasMember(p2);
  });
  return static_cast<int32_t>(removed);
}

const ui::Sprite& PictureCache::GetPicture(const std::string& url) const {
  const auto found = _cache.find(url);
  if (found == _cache.end()) throw std::out_of_range("No picture stored for " + url);
  return found->second;
}

void PictureCache::UpdateCache(const std::string& url, ui::Sprite picture) {
  // A second picture for the same URL replaces the first. It is stored before the notification, so
  // observers already find it.
  _cache[url] = std::move(picture);
  NotifyObservers();
}

}  // namespace metagame
