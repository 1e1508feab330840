/*
 * Turns the cached requests into list cells and watches the scroll position for the sticky title.
 * Data index 0 is the header, so request i sits at index i + 1, and CellCount, CellSize and
 * CellForIndex must agree on that shift. Setup supplies the requests; before it the list counts as
 * empty and Update does nothing.
 */
#include "ui/screens/social/friend_request_scroller_delegate.h"

#include <utility>

#include "ui/screens/social/friend_request_cell_view.h"

namespace social {

void FriendRequestScrollerDelegate::Awake() {
  if (ui::RecyclingList* list = _scroller.Get()) list->SetDelegate(this);
}

void FriendRequestScrollerDelegate::OnDestroy() {
  // Detaches only while the list still points here, so a delegate set by someone else stays.
  if (ui::RecyclingList* list = _scroller.Get(); list && list->Delegate() == this) list->SetDelegate(nullptr);
}

void FriendRequestScrollerDelegate::Setup(IFriendRequests& requests, Action requestsEnter, Action requestsExit) {
  _requests = &requests;
  _requestsEnter = std::move(requestsEnter);
  _requestsExit = std::move(requestsExit);
}

void FriendRequestScrollerDelegate::UpdateList() {
  ui::RecyclingList* list = _scroller.Get();
  if (!list) return;
  list->SetDelegate(this);
  // The position is read before the reload and put back after it, so answering one request does
  // not lose the player's place.
  const float position = list->ScrollPosition();
  list->ReloadData(0.0f);
  list->SetScrollPosition(position);
}

int FriendRequestScrollerDelegate::CellCount(ui::RecyclingList&) {
  if (!_requests) return 0;
  const int32_t requests = _requests->RequestsNum();
  // The header counts as a cell: two requests give 3, none gives 0 rather than a lone header.
  return requests < 1 ? 0 : requests + 1;
}

float FriendRequestScrollerDelegate::CellSize(ui::RecyclingList&, int dataIndex) {
  return dataIndex == 0 ? _requestsViewHeight : _requestCellHeight;
}

ui::RecyclingListCell* FriendRequestScrollerDelegate::CellForIndex(ui::RecyclingList& list, int dataIndex) {
  if (!_requests) return nullptr;
  if (dataIndex == 0) {
    auto* header = dynamic_cast<FriendRequestsRequestsView*>(list.GetCell(_requestsView));
    if (header) header->Setup(_requests->RequestsNum());
    return header;
  }
  auto* row = dynamic_cast<FriendRequestCellView*>(list.GetCell(_requestCell));
  if (row) row->Setup(_requests->RequestGet(dataIndex - 1), *_requests, false);
  return row;
}

void FriendRequestScrollerDelegate::Update() {
  const ui::RecyclingList* list = _scroller.Get();
  if (!list || !_requests) return;
  const bool show = list->ScrollPosition() >= 1.0f && _requests->RequestsNum() > kMaxRequestsWithoutStickyTitle;
  // Comparing with the last state makes the callbacks fire on changes only, including the exit
  // when answers shrink a scrolled list to seven.
  if (show == _onRequests) return;
  _onRequests = show;
  const Action& action = show ? _requestsEnter : _requestsExit;
  if (action) action();
}

}  // namespace social
