#pragma once

// RecordingFriendsClient is a friends client for screen tests: it records
// the friend requests asked for and answers each when the test says so
// (success, or failure with a text); a friend load with cached data answers
// at once from `known` (or when the test says, with holdLoads), any other fails at once; everything else does
// nothing and answers empty lists (a look-up throws std::out_of_range as the
// real one does outside its list). Frame-loop only.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagame/clients/friends_client.h"

namespace testing_social {

class RecordingFriendsClient final : public metagame::IFriendsClient {
 public:
  struct Request {
    std::string friendId;
    Action success;
    TextFailure failure;
  };

  int32_t OnlineFriendsCount() const override { return 0; }
  int32_t LeaderboardFriendsCount() const override { return 0; }
  int32_t LeaderboardPlayerIndex() const override { return -1; }
  int32_t FriendsNum() const override { return 0; }
  int32_t FriendRequestsNum() const override { return 0; }
  bool IsFacebookConnected() const override { return false; }
  const metagame::FriendInfo& OnlineFriendGet(int32_t) const override { throw std::out_of_range("no online friend"); }
  const metagame::FriendInfo& LeaderboardFriendGet(int32_t) const override {
    throw std::out_of_range("no leaderboard friend");
  }
  const metagame::FriendInfo& LeaderboardPlayerGet() const override { throw std::out_of_range("no leaderboard"); }
  const metagame::FriendInfo& FriendGet(const std::string&) const override { throw std::out_of_range("no friend"); }
  const metagame::FriendRequestInfo& FriendRequestGet(int32_t) const override {
    throw std::out_of_range("no friend request");
  }
  void FriendListLoad(bool) override {}
  int32_t LoadFriend(const std::string& friendId, bool useCacheData, FriendSuccess success, Action failure) override {
    loads.push_back(friendId);
    for (const metagame::FriendInfo& friendInfo : known) {
      if (useCacheData && friendInfo.PlayerId == friendId) {
        if (holdLoads) {
          heldLoads.push_back([success, friendInfo] {
            if (success) success(friendInfo);
          });
        } else if (success) {
          success(friendInfo);
        }
        return 0;
      }
    }
    if (failure) failure();
    return 0;
  }
  void ConnectAndSyncFacebook(Action, NewLink, Recover, Action, Action) override {}
  void SubscribeToFriendInfoChanged(FriendListUpdated) override {}
  void UnsubscribeFromFriendInfoChanged() override {}
  void CreateFriendRequest(const std::string& friendId, Action success, TextFailure failure) override {
    requests.push_back({friendId, std::move(success), std::move(failure)});
  }
  void CreateFriendRequestFromInvite(const std::string&, Action) override {}
  int32_t GetNumberRemoteFriendRequests(CountSuccess) override { return 0; }
  int32_t ListFriendRequests(Action) override { return 0; }
  void AcceptFriendRequest(const std::string&, Action) override {}
  void AcceptAllFriendRequests() override {}
  void RefuseFriendRequest(const std::string&, Action) override {}
  void RefuseAllFriendRequests() override {}
  void SubscribeToNumRemoteFriendRequestUpdate(CountSuccess) override {}
  void UnsubscribeToNumFriendRequestUpdate() override {}

  // Answers request `index` (from 0).
  void Succeed(size_t index) {
    if (Action success = requests.at(index).success) success();
  }
  void Fail(size_t index, const std::string& text) {
    if (TextFailure failure = requests.at(index).failure) failure(text);
  }

  std::vector<Request> requests;
  std::vector<metagame::FriendInfo> known;
  std::vector<std::string> loads;
  // Keep the answers of known friends' loads in heldLoads, in order, instead of answering at once.
  bool holdLoads = false;
  std::vector<std::function<void()>> heldLoads;
};

}  // namespace testing_social
