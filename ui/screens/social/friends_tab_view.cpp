/*
 * Turns the scroller's enter and exit events into two overlays, one at the top and one at the
 * bottom. Setup wires the events, the scroller raises them as the list moves, and the handlers
 * read the tab for what to show.
 */
#include "ui/screens/social/friends_tab_view.h"

#include <string>

#include "ui/screens/economy/card_parts.h"

namespace social {

void FriendsTabView::Awake() {
  framework::RegularView::Awake();
  economy::SetVisible(_pnTopLeaderboard, false);
  economy::SetVisible(_pnBottomPlayer, false);
}

void FriendsTabView::Setup(IFriendsTab& friendsTab) {
  // Stored before the scroller is wired, since both enter handlers return early without it.
  _friendsTab = &friendsTab;
  FriendsTabViewScrollerDelegate* scroller = _scroller.Get();
  if (!scroller) return;
  scroller->Setup(friendsTab);
  const engine::Weak<FriendsTabView> self(this);
  scroller->LeaderboardCallbackSetup(
      [self] {
        if (FriendsTabView* live = self.Get()) live->LeaderboardEnter();
      },
      [self] {
        if (FriendsTabView* live = self.Get()) live->LeaderboardExit();
      });
  scroller->PlayerCallbackSetup(
      [self] {
        if (FriendsTabView* live = self.Get()) live->PlayerEnter();
      },
      [self] {
        if (FriendsTabView* live = self.Get()) live->PlayerExit();
      });
}

void FriendsTabView::UpdateList() {
  if (FriendsTabViewScrollerDelegate* scroller = _scroller.Get()) scroller->UpdateList();
}

void FriendsTabView::GoToPlayer() {
  if (FriendsTabViewScrollerDelegate* scroller = _scroller.Get()) scroller->GoToPlayer();
}

void FriendsTabView::LeaderboardEnter() {
  if (!_friendsTab) return;
  // While the view itself is inactive this hides the header instead of showing it, though the
  // count is written either way.
  economy::SetVisible(_pnTopLeaderboard, GetGameObject().ActiveInHierarchy());
  economy::SetText(_txTopLeaderboardCount, "(" + std::to_string(_friendsTab->LeaderboardFriendsNum()) + ")");
}

void FriendsTabView::LeaderboardExit() { economy::SetVisible(_pnTopLeaderboard, false); }

void FriendsTabView::PlayerEnter() {
  PlayerFriendCellView* bar = _pnBottomPlayer.Get();
  if (!bar || !_friendsTab) return;
  bar->GetGameObject().SetActive(true);
  // The callbacks below capture the tab through this local and not the view, so they do not depend
  // on the view's lifetime, but the tab must outlive the bar's use of them.
  IFriendsTab* tab = _friendsTab;
  bar->Setup(
      tab->LeaderboardPlayerGet(),
      [tab](const std::string& url, IFriendsTab::PictureResult result) {
        tab->LeaderboardPlayerPictureGet(url, std::move(result));
      },
      [tab] { tab->GoToPlayer(); });
}

void FriendsTabView::PlayerExit() { economy::SetVisible(_pnBottomPlayer, false); }

}  // namespace social
