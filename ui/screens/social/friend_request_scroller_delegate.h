#pragma once

// FriendRequestScrollerDelegate answers the friend-requests list: nothing
// without requests, else the requests header and one row per cached
// request. Every frame it tells, once per change, whether the sticky
// requests title should show: only with eight requests or more and the
// list scrolled by 1 or more. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "ui/screens/social/i_friend_requests.h"

namespace social {

class FriendRequestScrollerDelegate : public engine::Component, public ui::IRecyclingListDelegate {
 public:
  using Action = std::function<void()>;

  static constexpr float _suggestionsViewHeight = 116.0f;
  static constexpr float _requestsViewHeight = 95.0f;
  static constexpr float _requestCellHeight = 148.0f;
  // Why 7: up to seven rows fit under the popup's own title.
  static constexpr int32_t kMaxRequestsWithoutStickyTitle = 7;

  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> _scroller;
  std::string _suggestionsView;
  std::string _requestsView;
  std::string _requestCell;

  // REQUIRES: `requests` outlives the delegate's use of it.
  void Setup(IFriendRequests& requests, Action requestsEnter, Action requestsExit);
  void UpdateList();

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList&) override;
  float CellSize(ui::RecyclingList&, int dataIndex) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int dataIndex) override;

  bool OnRequests() const { return _onRequests; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Frame-loop state.
  bool _onRequests = false;
  IFriendRequests* _requests = nullptr;
  Action _requestsEnter;
  Action _requestsExit;
};

}  // namespace social
