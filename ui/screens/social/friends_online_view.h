#pragma once

// The header rows of the friends list: FriendsOnlineView (the number of
// online friends, the invite and requests controls with the request badge),
// FriendsLeaderboardView (the leaderboard's title, shown only with entries)
// and FriendsFacebookView (the connect panel, in the list only while
// Facebook is not connected). Frame-loop only.

#include <cstdint>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/screens/social/i_friends_tab.h"

namespace social {

class FriendsOnlineView : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _txOnlineNum;
  engine::Weak<engine::GameObject> _onlineTitle;
  engine::Weak<ui::Image> _imRequestsNum;
  engine::Weak<ui::Text> _txRequestsNum;
  engine::Weak<ui::Button> _btInvite;
  engine::Weak<ui::Button> _btRequests;

  // The first setup of this row object asks the server for the request count once; every setup registers this
  // row as the tab's receiver of request counts. REQUIRES: the tab outlives the row's use of it.
  void Setup(IFriendsTab& friendsTab);
  void InviteClick();
  void RequestsClick();
  void NumRequestsUpdate(int32_t count);

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  IFriendsTab* _friendsTab = nullptr;
  bool _requestNumGet = false;
};

class FriendsLeaderboardView : public ui::RecyclingListCell {
 public:
  void Setup(IFriendsTab& friendsTab);

 private:
  IFriendsTab* _friendsTab = nullptr;
};

class FriendsFacebookView : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _descriptionHolder;
  engine::Weak<engine::GameObject> _pnFacebook;
  engine::Weak<ui::Button> _btConnect;
  engine::Weak<ui::Text> _txConnect;

  void Setup(IFriendsTab& friendsTab, bool showDescription);
  void ConnectFacebookClick();

 protected:
  void Awake() override;

 private:
  IFriendsTab* _friendsTab = nullptr;
};

}  // namespace social
