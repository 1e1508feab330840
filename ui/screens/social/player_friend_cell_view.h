#pragma once

// PlayerFriendCellView is the player's own leaderboard row as the bar that
// sticks to the bottom of the friends list while that row lies below the
// visible area; a tap on it scrolls the list to the row. Frame-loop only.

#include <functional>
#include <string>

#include "metagame/models/friend_info.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/screens/social/i_friends_tab.h"

namespace social {

class PlayerFriendCellView : public ui::RecyclingListCell {
 public:
  using ActionRequestPicture = std::function<void(const std::string& url, IFriendsTab::PictureResult result)>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _txPosition;
  engine::Weak<ui::Image> _imPlayer;
  engine::Weak<ui::Text> _txPlayerName;
  engine::Weak<ui::Text> _txTrophies;
  engine::Weak<ui::Button> _btGoToPlayer;

  // Either callback may be empty.
  void Setup(const metagame::FriendInfo& info, ActionRequestPicture requestPicture, std::function<void()> gotoPlayer);
  void GoToPlayerClick();

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  std::function<void()> _gotoPlayer;
  metagame::FriendInfo _info;
  ActionRequestPicture _requestPicture;
};

}  // namespace social
