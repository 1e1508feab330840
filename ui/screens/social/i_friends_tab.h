#pragma once

// IFriendsTab is what the friends list and its rows read and do through the
// friends tab controller: the counts and entries of the online friends and
// the leaderboard, the pictures of every row, and the rows' actions (play,
// profile, invite, requests, Facebook, going to the player's own row). The
// list keeps no data of its own: it asks again at every reload. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <string>

#include "metagame/models/friend_info.h"
#include "platform/ui/assets.h"

namespace social {

class IFriendsTab {
 public:
  using Action = std::function<void()>;
  using PictureResult = std::function<void(const std::string& url, const ui::Sprite& picture)>;
  using Tooltip = std::function<void(const std::string& text)>;
  using CountResult = std::function<void(int32_t count)>;

  virtual ~IFriendsTab() = default;
  virtual int32_t FriendsNum() const = 0;
  // The player is not counted.
  virtual int32_t OnlineFriendsNum() const = 0;
  // Friends and the player.
  virtual int32_t LeaderboardFriendsNum() const = 0;
  // -1 before any list answer.
  virtual int32_t LeaderboardPlayerIndex() const = 0;
  virtual bool IsFacebookConnected() const = 0;
  // `cancel` runs when the player cancels.
  virtual void ConnectFacebook(Action cancel) = 0;
  // Throw std::out_of_range outside the lists.
  virtual const metagame::FriendInfo& OnlineFriendGet(int32_t index) const = 0;
  virtual const metagame::FriendInfo& LeaderboardFriendGet(int32_t index) const = 0;
  virtual const metagame::FriendInfo& LeaderboardPlayerGet() const = 0;
  virtual void LeaderboardPlayerPictureGet(const std::string& url, PictureResult result) = 0;
  virtual void Play(const std::string& playerId, Tooltip tooltip, Action finish) = 0;
  virtual void CreateInvite() = 0;
  virtual void DisplayRequests() = 0;
  virtual void DisplayProfile(const std::string& playerId) = 0;
  virtual void NumRemoteRequestsGet(CountResult result) = 0;
  virtual void NumRequestsUpdateCallbackSet(CountResult update) = 0;
  virtual void GoToPlayer() = 0;
};

}  // namespace social
