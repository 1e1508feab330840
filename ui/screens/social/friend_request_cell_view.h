#pragma once

// The rows of the friend-requests list: FriendRequestCellView (one request
// with its accept and refuse controls; a suggestion's invite and cancel
// controls have no action, as no suggestions are ever offered), and the
// section headers FriendRequestsRequestsView (with the request count) and
// FriendRequestsSuggestionsView. A picture shows only while the row still
// shows its address. Frame-loop only.

#include <string>

#include "metagame/models/friend_info.h"
#include "platform/engine/color.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/screens/social/i_friend_requests.h"

namespace social {

class FriendRequestCellView : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _imBg;
  engine::Weak<ui::Image> _imPlayer;
  engine::Weak<ui::Text> _txPlayerName;
  engine::Weak<ui::Text> _txPlayerInfo;
  engine::Weak<ui::Text> _txTrophies;
  engine::Weak<ui::Button> _btRequestAccept;
  engine::Weak<ui::Button> _btRequestRefuse;
  engine::Weak<ui::Button> _btRequestSuggestionInvite;
  engine::Weak<ui::Button> _btRequestSuggestionCancel;
  engine::Color _colorBgSuggestion;
  engine::Color _colorBgRequest;

  // REQUIRES: `requests` outlives the row's use of it.
  void Setup(const metagame::FriendRequestInfo& info, IFriendRequests& requests, bool isSuggestion);
  void AcceptClick();
  void RefuseClick();

  const metagame::FriendRequestInfo& Info() const { return _info; }

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  metagame::FriendRequestInfo _info;
  IFriendRequests* _requests = nullptr;
};

class FriendRequestsRequestsView : public ui::RecyclingListCell {
 public:
  engine::Weak<ui::Text> _txRequestsNum;
  void Setup(int32_t count);
};

class FriendRequestsSuggestionsView : public ui::RecyclingListCell {};

}  // namespace social
