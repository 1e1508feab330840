/*
 * Fills three kinds of list row from the tab and sends their presses back to it. Each Setup stores
 * the tab, and the press handlers do nothing until that has happened. Callbacks given to the tab
 * hold the row weakly, as they may fire after the row is gone.
 */
#include "ui/screens/social/friends_online_view.h"

#include <string>

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace social {

namespace {

// A colour for the connect text's markup.
constexpr const char* kFacebookConnectColor = "A0FF00";

}  // namespace

void FriendsOnlineView::Awake() {
  shared::BindPress(_btInvite.Get(), this, &FriendsOnlineView::InviteClick);
  shared::BindPress(_btRequests.Get(), this, &FriendsOnlineView::RequestsClick);
  // The badge stays hidden until a count above zero arrives.
  economy::SetVisible(_imRequestsNum, false);
}

void FriendsOnlineView::Setup(IFriendsTab& friendsTab) {
  _friendsTab = &friendsTab;
  const engine::Weak<FriendsOnlineView> self(this);
  auto update = [self](int32_t count) {
    if (FriendsOnlineView* live = self.Get()) live->NumRequestsUpdate(count);
  };
  if (!_requestNumGet) {
    // Raised before the request, so another Setup that comes ahead of the answer does not ask
    // again.
    _requestNumGet = true;
    friendsTab.NumRemoteRequestsGet(update);
  }
  friendsTab.NumRequestsUpdateCallbackSet(update);
  const int32_t online = friendsTab.OnlineFriendsNum();
  // Two friends online out of five give "(2/5)". With none online the text is still written, but
  // the title is hidden.
  economy::SetText(_txOnlineNum, "(" + std::to_string(online) + "/" + std::to_string(friendsTab.FriendsNum()) + ")");
  economy::SetVisible(_onlineTitle, online > 0);
}

void FriendsOnlineView::NumRequestsUpdate(int32_t count) {
  economy::SetVisible(_imRequestsNum, count > 0);
  economy::SetText(_txRequestsNum, std::to_string(count));
}

void FriendsOnlineView::InviteClick() {
  if (_friendsTab) _friendsTab->CreateInvite();
}

void FriendsOnlineView::RequestsClick() {
  if (_friendsTab) _friendsTab->DisplayRequests();
}

void FriendsLeaderboardView::Setup(IFriendsTab& friendsTab) {
  _friendsTab = &friendsTab;
  GetGameObject().SetActive(friendsTab.LeaderboardFriendsNum() > 0);
}

void FriendsFacebookView::Awake() {
  shared::BindPress(_btConnect.Get(), this, &FriendsFacebookView::ConnectFacebookClick);
}

void FriendsFacebookView::Setup(IFriendsTab& friendsTab, bool showDescription) {
  _friendsTab = &friendsTab;
  economy::SetVisible(_descriptionHolder, showDescription);
  engine::World& world = GetWorld();
  // The inner lookup's text is passed to the outer one as an argument, after the colour.
  economy::SetText(_txConnect, economy::Localized(world, "facebook_connect_header", kFacebookConnectColor,
                                                  economy::Localized(world, "bag_sponsor_name")));
  GetGameObject().SetActive(!friendsTab.IsFacebookConnected());
}

void FriendsFacebookView::ConnectFacebookClick() {
  if (!_friendsTab) return;
  // Hidden while the connection is under way. The callback brings the panel back:
  // FriendsTabViewController runs it when the account is a duplicate and hands it to the
  // confirmation popup as the cancel action, but its success path leaves the panel hidden.
  economy::SetVisible(_pnFacebook, false);
  const engine::Weak<FriendsFacebookView> self(this);
  _friendsTab->ConnectFacebook([self] {
    if (FriendsFacebookView* live = self.Get()) economy::SetVisible(live->_pnFacebook, true);
  });
}

}  // namespace social
