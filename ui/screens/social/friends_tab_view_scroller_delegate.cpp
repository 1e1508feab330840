/*
 * Answers the list's questions about row count, height and content from the tab's counts at the
 * moment of asking, and turns the scroll position into enter and exit calls. Count, height and
 * cell share one index scheme: 0 is the online header, online + 1 the leaderboard header, and the
 * connect row comes last, so a change in one method must be made in the others. Setup has to
 * supply the tab first; until then the list is empty and Update does nothing. When the counts
 * change, UpdateList makes the list ask again.
 */
#include "ui/screens/social/friends_tab_view_scroller_delegate.h"

#include <algorithm>
#include <utility>

#include "ui/screens/social/friend_cell_view.h"
#include "ui/screens/social/friends_online_view.h"

namespace social {

namespace {

// An empty std::function throws when called, so callbacks left unset are skipped.
void Run(const FriendsTabViewScrollerDelegate::Action& action) {
  if (action) action();
}

}  // namespace

void FriendsTabViewScrollerDelegate::Awake() {
  if (ui::RecyclingList* list = _scroller.Get()) list->SetDelegate(this);
}

void FriendsTabViewScrollerDelegate::OnDestroy() {
  // Only takes itself off: another delegate set on the list since then stays in place.
  if (ui::RecyclingList* list = _scroller.Get(); list && list->Delegate() == this) list->SetDelegate(nullptr);
}

void FriendsTabViewScrollerDelegate::Setup(IFriendsTab& friendsTab) { _friendsTab = &friendsTab; }

void FriendsTabViewScrollerDelegate::LeaderboardCallbackSetup(Action enter, Action exit) {
  _leaderboardEnter = std::move(enter);
  _leaderboardExit = std::move(exit);
}

void FriendsTabViewScrollerDelegate::PlayerCallbackSetup(Action enter, Action exit) {
  _playerEnter = std::move(enter);
  _playerExit = std::move(exit);
}

void FriendsTabViewScrollerDelegate::UpdateList() {
  ui::RecyclingList* list = _scroller.Get();
  if (!list) return;
  list->SetDelegate(this);
  // Read before the reload and set back after it, so new data does not lose the place the player
  // had scrolled to.
  const float position = list->ScrollPosition();
  list->ReloadData(0.0f);
  list->SetScrollPosition(position);
}

bool FriendsTabViewScrollerDelegate::ShouldDisplayFacebookDescription() const {
  // The count includes the player's own entry: two friends and the player (3) still show the
  // description, three friends and the player (4) do not.
  return _friendsTab && _friendsTab->LeaderboardFriendsNum() <= _maximumFriendsToDisplayDescription;
}

int FriendsTabViewScrollerDelegate::GetNumberOfCells() const {
  if (!_friendsTab) return 0;
  const int32_t count = _friendsTab->OnlineFriendsNum() + _friendsTab->LeaderboardFriendsNum() + 2;
  return _friendsTab->IsFacebookConnected() ? count : count + 1;
}

float FriendsTabViewScrollerDelegate::GetCellViewSize(int dataIndex) const {
  if (!_friendsTab) return 0.0f;
  const int32_t online = _friendsTab->OnlineFriendsNum();
  const int32_t leaderboard = _friendsTab->LeaderboardFriendsNum();
  if (dataIndex == 0) return _onlineViewHeight;
  if (dataIndex <= online) return _friendCellHeight;
  if (dataIndex == online + 1) return _leaderboardViewHeight;
  if (dataIndex <= online + 1 + leaderboard) return _friendCellHeight;
  if (!ShouldDisplayFacebookDescription()) return _facebookViewSmallHeight;
  const ui::RecyclingList* list = _scroller.Get();
  const float viewport = list ? list->ViewportSize() : 0.0f;
  // With a viewport of 1200, nobody online and one leaderboard entry the row gets 1200 - (163 + 90
  // + 148 + 291) = 508. With two online and three entries the result is -84, and the small height
  // of 211 is used.
  const float rest =
      viewport - (_onlineViewHeight + _leaderboardViewHeight +
                  _friendCellHeight * static_cast<float>(online + leaderboard) + kFacebookDescriptionMargin);
  // A small viewport or many rows would leave the row no height at all.
  return std::max(rest, _facebookViewSmallHeight);
}

ui::RecyclingListCell* FriendsTabViewScrollerDelegate::GetCellView(ui::RecyclingList& list, int dataIndex) {
  if (!_friendsTab) return nullptr;
  IFriendsTab& tab = *_friendsTab;
  const int32_t online = tab.OnlineFriendsNum();
  const int32_t leaderboard = tab.LeaderboardFriendsNum();
  if (dataIndex == 0) {
    auto* row = dynamic_cast<FriendsOnlineView*>(list.GetCell(_onlineView));
    if (row) row->Setup(tab);
    return row;
  }
  if (dataIndex == online + 1) {
    auto* row = dynamic_cast<FriendsLeaderboardView*>(list.GetCell(_leaderboardView));
    if (row) row->Setup(tab);
    return row;
  }
  if (dataIndex > online + 1 + leaderboard) {
    auto* row = dynamic_cast<FriendsFacebookView*>(list.GetCell(_facebookView));
    if (row) row->Setup(tab, ShouldDisplayFacebookDescription());
    return row;
  }
  auto* row = dynamic_cast<FriendCellView*>(list.GetCell(_friendCell));
  if (!row) return nullptr;
  // The lambdas refer to the tab itself, not to the local reference, so a row may call them after
  // this method has returned, as long as the tab lives.
  auto picture = [&tab](const std::string& url, IFriendsTab::PictureResult result) {
    tab.LeaderboardPlayerPictureGet(url, std::move(result));
  };
  auto play = [&tab](const std::string& id, IFriendsTab::Tooltip tooltip, IFriendsTab::Action finish) {
    tab.Play(id, std::move(tooltip), std::move(finish));
  };
  auto profile = [&tab](const std::string& id) { tab.DisplayProfile(id); };
  if (dataIndex <= online) {
    row->Setup(tab.OnlineFriendGet(dataIndex - 1), picture, play, profile, false, false, true);
  } else {
    // Entry i sits in row online + 2 + i: with two online, row 5 shows entry 1. A player index of
    // -1 gives the header's row, which was handled above, so no row is marked.
    const bool isPlayer = dataIndex == online + tab.LeaderboardPlayerIndex() + 2;
    row->Setup(tab.LeaderboardFriendGet(dataIndex - online - 2), picture, play, profile, true, isPlayer, true);
  }
  return row;
}

void FriendsTabViewScrollerDelegate::GoToPlayer() {
  ui::RecyclingList* list = _scroller.Get();
  if (!list || !_friendsTab) return;
  list->JumpToIndex(_friendsTab->OnlineFriendsNum() + _friendsTab->LeaderboardPlayerIndex());
}

void FriendsTabViewScrollerDelegate::Update() {
  const ui::RecyclingList* list = _scroller.Get();
  if (!list || !_friendsTab) return;
  const float spacing = list->Spacing();
  const float y = list->ScrollPosition();
  const float viewport = list->ViewportSize();
  const float top =
      spacing + _onlineViewHeight + (spacing + _friendCellHeight) * static_cast<float>(_friendsTab->OnlineFriendsNum());
  // With a spacing of 10 and two online, top is 10 + 163 + 2 * 158 = 489, so the enter callback
  // runs from position 420 on. The flag keeps it to one call per crossing.
  if (y >= top - _leadboardEnterPosition) {
    if (!_onLeaderboard) {
      _onLeaderboard = true;
      Run(_leaderboardEnter);
    }
  } else if (_onLeaderboard) {
    _onLeaderboard = false;
    Run(_leaderboardExit);
  }
  // Read afresh each frame: if the entry vanishes while the row counted as below, `below` turns
  // false and the exit callback still runs.
  const int32_t playerIndex = _friendsTab->LeaderboardPlayerIndex();
  // Without the player's entry there is no row to point at.
  const bool below = playerIndex >= 0 &&
                     top + spacing + (spacing + _friendCellHeight) * static_cast<float>(playerIndex) >= y + viewport;
  if (below) {
    if (!_onPlayer) {
      _onPlayer = true;
      Run(_playerEnter);
    }
  } else if (_onPlayer) {
    _onPlayer = false;
    Run(_playerExit);
  }
}

}  // namespace social
