#pragma once

// FriendsTabViewScrollerDelegate answers the friends list: from the top, the
// online header, the online friends, the leaderboard header, the
// leaderboard (the player's own entry among the friends) and, while
// Facebook is not connected, the connect row. Every frame it checks two
// crossings and tells each once per change: the leaderboard's top coming
// within 69 of the viewport's top (the sticky header), and the player's own
// row lying below the visible area (the sticky player bar). Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "ui/screens/social/i_friends_tab.h"

namespace social {

class FriendsTabViewScrollerDelegate : public engine::Component, public ui::IRecyclingListDelegate {
 public:
  using Action = std::function<void()>;

  static constexpr float _onlineViewHeight = 163.0f;
  static constexpr float _leaderboardViewHeight = 90.0f;
  static constexpr float _friendCellHeight = 148.0f;
  static constexpr float _facebookViewSmallHeight = 211.0f;
  static constexpr float _leadboardEnterPosition = 69.0f;
  static constexpr int32_t _maximumFriendsToDisplayDescription = 3;
  // What the connect row with its description leaves of the viewport beside the rows above it.
  static constexpr float kFacebookDescriptionMargin = 291.0f;

  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> _scroller;
  std::string _onlineView;
  std::string _leaderboardView;
  std::string _facebookView;
  std::string _friendCell;

  // REQUIRES: the tab outlives the delegate's use of it.
  void Setup(IFriendsTab& friendsTab);
  void LeaderboardCallbackSetup(Action enter, Action exit);
  void PlayerCallbackSetup(Action enter, Action exit);
  void UpdateList();
  // Puts the row two above the player's own at the viewport's top.
  void GoToPlayer();
  bool ShouldDisplayFacebookDescription() const;

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList&) override { return GetNumberOfCells(); }
  float CellSize(ui::RecyclingList&, int dataIndex) override { return GetCellViewSize(dataIndex); }
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int dataIndex) override {
    return GetCellView(list, dataIndex);
  }
  int GetNumberOfCells() const;
  float GetCellViewSize(int dataIndex) const;
  ui::RecyclingListCell* GetCellView(ui::RecyclingList& list, int dataIndex);

  bool OnLeaderboard() const { return _onLeaderboard; }
  bool OnPlayer() const { return _onPlayer; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Frame-loop state.
  IFriendsTab* _friendsTab = nullptr;
  Action _leaderboardEnter;
  Action _leaderboardExit;
  Action _playerEnter;
  Action _playerExit;
  bool _onLeaderboard = false;
  bool _onPlayer = false;
};

}  // namespace social
