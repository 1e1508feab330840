/*
 * Fills one cell from a FriendInfo and asks for its picture through a callback whose answer may
 * come later, so Setup keeps a copy of the info. A press on the button bound in Awake runs the
 * stored goto action.
 */
#include "ui/screens/social/player_friend_cell_view.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/social/friend_cell_view.h"

namespace social {

void PlayerFriendCellView::Awake() {
  shared::BindPress(_btGoToPlayer.Get(), this, &PlayerFriendCellView::GoToPlayerClick);
}

void PlayerFriendCellView::Setup(const metagame::FriendInfo& info, ActionRequestPicture requestPicture,
                                 std::function<void()> gotoPlayer) {
  _info = info;
  _requestPicture = std::move(requestPicture);
  _gotoPlayer = std::move(gotoPlayer);
  economy::SetText(_txPosition, std::to_string(info.LeaderboardPosition));
  // Hidden until a picture arrives, so a second Setup does not leave the previous player's face
  // up.
  if (ui::Image* image = _imPlayer.Get()) {
    image->SetSprite(std::nullopt);
    image->GetGameObject().SetActive(false);
  }
  economy::SetText(_txPlayerName, info.Name);
  economy::SetText(_txTrophies, std::to_string(info.Trophies));
  if (!_requestPicture) return;
  const engine::Weak<PlayerFriendCellView> self(this);
  _requestPicture(info.ProfilePicture, [self](const std::string& url, const ui::Sprite& picture) {
    if (PlayerFriendCellView* live = self.Get()) {
      // The cell's current url goes along with the answered one, since Setup may have run again in
      // between.
      ShowPictureFor(live->_imPlayer, live->_info.ProfilePicture, url, picture);
    }
  });
}

void PlayerFriendCellView::GoToPlayerClick() {
  if (_gotoPlayer) _gotoPlayer();
}

}  // namespace social
