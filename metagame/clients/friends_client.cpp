/*
 * Turns the social screens' calls into backend requests and folds the answers into the shared
 * friends cache, which the getters read. A list load takes one of three sources (global ranking,
 * Facebook friends, plain pages), and each ends the same way: merge into the cache, then tell the
 * one list callback. Callbacks of the requests sent here pass through life_.Guard, which ties them
 * to the client's lifetime, and JSON answers are read inside TryRead, so a malformed one ends
 * quietly. Connecting Facebook runs the login if needed, then Synchronize, which either links or
 * looks up.
 */
#include "metagame/clients/friends_client.h"

#include <optional>
#include <utility>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {

// facebookProvider_ is read through the member syncClient_, because the parameter has been moved
// from by then. This relies on the header declaring syncClient_ first, as members are initialised
// in declaration order. The provider is taken once, so it must be in the sync client before this
// constructor runs.
FriendsClient::FriendsClient(std::shared_ptr<core::IMetagameClient> client, std::shared_ptr<ISyncClient> syncClient,
                             core::IMetagameClientQueue& queue, FriendsCache& friendsCache, PlayerCache& playerCache,
                             const core::IRuntimeConfiguration& configuration, IRankingClient& rankingClient,
                             IMetagameLocalization& localization)
    : client_(std::move(client)),
      syncClient_(std::move(syncClient)),
      queue_(queue),
      friendsCache_(friendsCache),
      playerCache_(playerCache),
      configuration_(configuration),
      rankingClient_(rankingClient),
      localization_(localization),
      facebookProvider_(syncClient_->GetProviderByType(SyncProviderType::Facebook)) {}

bool FriendsClient::IsFacebookConnected() const {
  return syncClient_->IsLogged(SyncProviderType::Facebook) && syncClient_->IsSynced(SyncProviderType::Facebook);
}

FriendInfo FriendsClient::LocalPlayer() const {
  FriendInfo me;
  me.PlayerId = playerCache_.PlayerId();
  me.Name = playerCache_.Name();
  me.Trophies = playerCache_.Trophies();
  me.ProfilePicture = playerCache_.ProviderUserPicUrl();
  me.Mute = false;
  me.Status = PlayerOnlineStatus::Online;
  return me;
}

void FriendsClient::NotifyListUpdated() {
  if (_friendListUpdated) _friendListUpdated(false, "");
}

// With no failure callback a refusal reaches nobody here, so a caller that must react to one
// cannot use this helper. The inner check is what lets AnswerAllFriendRequests pass nullptr.
int32_t FriendsClient::Queue(const char* route, core::Json body, std::function<void(const core::Json&)> success) {
  return queue_.Request(route, BodyOf(std::move(body)), life_.Guard([success](const core::Json& payload) {
    if (success) success(payload);
  }),
                        nullptr);
}

// Telling the screen is left to the caller, because LoadProviderFriends has ids to record between
// the merge and the notice. A missing "friends" or an empty array returns false before the cache
// is touched.
bool FriendsClient::MergePage(const char* route, const core::Json& payload) {
  const auto friends = payload.find("friends");
  if (friends == payload.end() || (friends->is_array() && friends->empty())) return false;
  const bool merged = TryRead(route, [&] {
                        if (!friends->is_array()) throw core::JsonInvalidCastError("friends is not an array");
                        friendsCache_.FriendListUpdate(*friends, LocalPlayer());
                        return true;
                      }).has_value();
  return merged;
}

void FriendsClient::FriendListLoad(bool resetCache) {
  if (resetCache) friendsCache_.FriendListClear();
  if (configuration_.GlobalFriends()) {
    // The ranking arrives as one whole list without an offset, so this source starts from empty
    // even when `resetCache` is false.
    friendsCache_.FriendListClear();
    rankingClient_.GetGlobalRankingAroundPlayer(life_.Guard([this](const std::vector<RankingEntryPtr>& entries) {
      std::vector<RankingEntry> rows;
      rows.reserve(entries.size());
      for (const RankingEntryPtr& entry : entries) rows.push_back(*entry);
      friendsCache_.FriendListUpdate(rows, LocalPlayer());
      NotifyListUpdated();
    }),
                                                nullptr);
    return;
  }
  if (IsFacebookConnected()) {
    LoadProviderFriends();
    return;
  }
  // The offset is fixed when this line runs, so the next page is reached by calling again after
  // the merge: the first call sends 0 and, once two friends are merged, the second sends 2.
  Queue(kLoadFriendList, {{"offset", friendsCache_.FriendListLoadCount()}}, [this](const core::Json& payload) {
    if (MergePage(kLoadFriendList, payload)) NotifyListUpdated();
  });
}

void FriendsClient::LoadProviderFriends() {
  engine::ISocialPlatform* platform = facebookProvider_->GetSocialPlatform();
  engine::ILocalUser* user = platform ? platform->localUser() : nullptr;
  if (!user) return;
  // The flag is ignored: after a failed load the loop runs over whatever profiles the user object
  // holds, and the request still goes out, possibly with no ids.
  user->LoadFriends(life_.Guard([this, user](bool) {
    const std::string own_id = playerCache_.GetSyncProviderId(SyncProviderType::Facebook);
    std::vector<std::string> ids;
    for (const auto& profile : user->friends()) {
      const std::string id = profile->id();
      // Leaving out recorded ids makes a repeated load ask about new friends alone. With own id
      // fb-1 and f1 recorded, the profiles f1, fb-1, f3 leave just f3.
      if (id == own_id || friendsCache_.IsProviderFriendAlreadyLoaded(id)) continue;
      ids.push_back(id);
    }
    Queue(kLoadFriendListWithProvider, {{"providerUserIds", ids}, {"offset", friendsCache_.FriendListLoadCount()}},
          [this, ids](const core::Json& payload) {
            // Ids are recorded after a merged page; an empty or unreadable answer leaves them
            // unrecorded, so the next load sends them again.
            if (!MergePage(kLoadFriendListWithProvider, payload)) return;
            friendsCache_.ProviderFriendListUpdate(ids);
            NotifyListUpdated();
          });
  }));
}

int32_t FriendsClient::LoadFriend(const std::string& friendId, bool useCacheData, FriendSuccess success,
                                  Action failure) {
  if (useCacheData && friendsCache_.IsFriend(friendId)) {
    if (success) success(friendsCache_.FriendGet(friendId));
    return 0;
  }
  return queue_.RequestOffQueue(kLoadFriend, BodyOf({{"friendID", friendId}}),
                                life_.Guard([this, success, failure](const core::Json& payload) {
                                  // Doubles as the result: it stays null when the entry is
                                  // missing, is no object or cannot be merged, and then `failure`
                                  // runs. Once set it refers to what FriendUpdate returned, not to
                                  // a copy.
                                  const FriendInfo* info = nullptr;
                                  TryRead(kLoadFriend, [&] {
                                    const core::Json entry = core::Get<core::Json>(payload, "friend");
                                    if (!entry.is_object()) throw core::JsonInvalidCastError("friend is not an object");
                                    info = &friendsCache_.FriendUpdate(entry);
                                    return true;
                                  });
                                  if (!info) {
                                    if (failure) failure();
                                  } else if (success) {
                                    success(*info);
                                  }
                                }),
                                life_.Guard([failure](const std::string&, const core::Json&) {
                                  if (failure) failure();
                                }));
}

const char* FriendsClient::FriendRequestErrorKey(const std::string& code) {
  if (code == protocol::VeskelCodes::Conflict) return "friends_error_already_friend";
  if (code == protocol::VeskelCodes::NotModified) return "social_friend_request_sent";
  return "unknown_error";
}

// Goes straight to the client instead of through Queue, because the backend's code is needed to
// pick the text and to decide about the mark.
void FriendsClient::CreateFriendRequest(const std::string& friendId, Action success, TextFailure failure) {
  friendsCache_.AddSendRequest(friendId);
  client_->Request(
      kCreateFriendRequest, core::Json{{"friendID", friendId}}, life_.Guard([success](const core::Json&) {
        if (success) success();
      }),
      life_.Guard([this, friendId, failure](const std::string&, const std::string& code, const core::Json&) {
        const char* key = FriendRequestErrorKey(code);
        // Both codes say that a friendship or a request already exists, so the mark still holds;
        // after another code nothing is pending and it goes.
        if (code != protocol::VeskelCodes::Conflict && code != protocol::VeskelCodes::NotModified) {
          friendsCache_.RemoveSendRequest(friendId);
        }
        if (failure) failure(localization_.GetLocalizedString(key, {}));
      }));
}

void FriendsClient::CreateFriendRequestFromInvite(const std::string& friendId, Action success) {
  Queue(kCreateFriendRequestFromInvite, {{"friendID", friendId}}, [success](const core::Json&) {
    if (success) success();
  });
}

int32_t FriendsClient::GetNumberRemoteFriendRequests(CountSuccess success) {
  return Queue(kNumFriendRequestsGet, core::Json::object(), [success](const core::Json& payload) {
    const auto count =
        TryRead(kNumFriendRequestsGet, [&] { return core::GetWithDefault<int32_t>(payload, "numRequests", 0); });
    if (count && success) success(*count);
  });
}

int32_t FriendsClient::ListFriendRequests(Action success) {
  return Queue(kListFriendRequests, core::Json::object(), [this, success](const core::Json& payload) {
    const auto requests = payload.find("requests");
    // A missing "requests" is no error: the cache stays as it is and `success` still runs. An
    // unreadable one returns before `success`.
    if (requests != payload.end() && !TryRead(kListFriendRequests, [&] {
          friendsCache_.FriendRequestUpdate(*requests);
          return true;
        })) {
      return;
    }
    if (success) success();
  });
}

void FriendsClient::AnswerFriendRequest(const char* route, const std::string& friendId, Action success) {
  friendsCache_.FriendRequestRemove(friendId);
  Queue(route, {{"friendID", friendId}}, [success](const core::Json&) {
    if (success) success();
  });
}

void FriendsClient::AnswerAllFriendRequests(const char* route) {
  friendsCache_.FriendRequestClear();
  Queue(route, core::Json::object(), nullptr);
}

void FriendsClient::SubscribeToFriendInfoChanged(FriendListUpdated callback) {
  _friendListUpdated = std::move(callback);
  client_->Subscribe(kFriendListUpdate, life_.Guard([this](const core::Json&) { FriendListLoad(true); }));
}

// Clearing the callback also silences loads under way, since NotifyListUpdated checks it when the
// answer arrives; the cache is still updated.
void FriendsClient::UnsubscribeFromFriendInfoChanged() {
  client_->Unsubscribe(kFriendListUpdate);
  _friendListUpdated = nullptr;
}

void FriendsClient::SubscribeToNumRemoteFriendRequestUpdate(CountSuccess update) {
  client_->Subscribe(kNumRequestsUpdate, life_.Guard([update](const core::Json& push) {
    const auto count =
        TryRead(kNumRequestsUpdate, [&] { return core::GetWithDefault<int32_t>(push, "numRequests", 0); });
    if (count && update) update(*count);
  }));
}

void FriendsClient::UnsubscribeToNumFriendRequestUpdate() { client_->Unsubscribe(kNumRequestsUpdate); }

// `cancel` belongs to the login step: when the player is logged in already it is dropped, as
// Synchronize has no such outcome.
void FriendsClient::ConnectAndSyncFacebook(Action success, NewLink successNewLink, Recover successRecover,
                                           Action failure, Action cancel) {
  if (syncClient_->IsLogged(SyncProviderType::Facebook)) {
    Synchronize(std::move(success), std::move(successNewLink), std::move(successRecover), std::move(failure));
    return;
  }
  syncClient_->Login(SyncProviderType::Facebook, life_.Guard([this, success, successNewLink, successRecover, failure] {
    Synchronize(success, successNewLink, successRecover, failure);
  }),
                     failure, std::move(cancel));
}

// The stored Facebook id decides the branch: when it is empty SyncAccount makes the link,
// otherwise GetAccount finds out whose account it is.
void FriendsClient::Synchronize(Action success, NewLink successNewLink, Recover successRecover, Action failure) {
  const auto two = [successRecover](const PlayerRecoveryInfo& one, const PlayerRecoveryInfo& other) {
    if (successRecover) successRecover({one, other});
  };
  if (playerCache_.GetSyncProviderId(SyncProviderType::Facebook).empty()) {
    syncClient_->SyncAccount(
        SyncProviderType::Facebook, true,
        [successRecover](const PlayerRecoveryInfo& account) {
          if (successRecover) successRecover({account});
        },
        two,
        [success](const std::string&) {
          if (success) success();
        },
        [successNewLink](const std::string&, const std::vector<MatchBag>& bags) {
          if (successNewLink) successNewLink(bags);
        },
        [failure](const std::string&) {
          if (failure) failure();
        });
    return;
  }
  syncClient_->GetAccount(SyncProviderType::Facebook,
                          life_.Guard([this, success, successRecover, failure](const PlayerRecoveryInfo& account) {
                            // An answer that names no player counts as a failure. If the local
                            // player is p1, an answer of p1 is a success and p2 is offered for
                            // recovery.
                            if (account.PlayerId().empty()) {
                              if (failure) failure();
                            } else if (account.PlayerId() == playerCache_.PlayerId()) {
                              if (success) success();
                            } else if (successRecover) {
                              successRecover({account});
                            }
                          }),
                          two, failure, true);
}

}  // namespace metagame
