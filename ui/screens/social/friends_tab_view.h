#pragma once

// FriendsTabView is the friends tab's view: the friends list with its
// delegate, a copy of the leaderboard header that sticks to the top while
// the leaderboard is scrolled into view (with the number of entries), and
// the player's own row as a bar at the bottom while that row lies below the
// visible area. Frame-loop only.

#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/screens/social/friends_tab_view_scroller_delegate.h"
#include "ui/screens/social/i_friends_tab.h"
#include "ui/screens/social/player_friend_cell_view.h"

namespace social {

class FriendsTabView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _pnTopLeaderboard;
  engine::Weak<ui::Text> _txTopLeaderboardCount;
  engine::Weak<PlayerFriendCellView> _pnBottomPlayer;
  engine::Weak<FriendsTabViewScrollerDelegate> _scroller;

  // REQUIRES: the tab outlives the view's use of it.
  void Setup(IFriendsTab& friendsTab);
  void UpdateList();
  void GoToPlayer();

  void LeaderboardEnter();
  void LeaderboardExit();
  void PlayerEnter();
  void PlayerExit();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  IFriendsTab* _friendsTab = nullptr;
};

}  // namespace social
