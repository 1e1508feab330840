#pragma once

// FriendCellView is one friend row: of the online friends, of the friends
// leaderboard (with its place; places 1 to 3 carry a gradient) and the
// friend row of the friendly-match popup. It shows the friend's status,
// trophies and picture, and a live play button only for an online friend
// who is not the player and has not muted friendly matches. A picture is
// shown only while the row still shows the address it was asked for, so a
// recycled row never shows another friend's picture. Frame-loop only.

#include <functional>
#include <string>

#include "metagame/models/friend_info.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/social/i_friends_tab.h"

namespace social {

class FriendCellView : public ui::RecyclingListCell {
 public:
  using ActionRequestPicture = std::function<void(const std::string& url, IFriendsTab::PictureResult result)>;
  using ActionOnPlay =
      std::function<void(const std::string& friendId, IFriendsTab::Tooltip tooltip, IFriendsTab::Action finish)>;
  using ActionOnDisplayProfile = std::function<void(const std::string& friendId)>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _imBg;
  engine::Weak<engine::GameObject> _objPosition;
  engine::Weak<ui::Text> _txPosition;
  engine::Weak<framework::widgets::CustomRotatedGradient> _colorPosition;
  engine::Weak<engine::GameObject> _pnPlayer;
  engine::Weak<ui::Image> _imPlayer;
  engine::Weak<ui::Text> _txPlayerName;
  engine::Weak<ui::Text> _txPlayerStatus;
  engine::Weak<ui::Image> _imPlayerStatus;
  engine::Weak<engine::GameObject> _pnTrophies;
  engine::Weak<ui::Text> _txTrophies;
  engine::Weak<engine::GameObject> _pnPlay;
  engine::Weak<ui::Button> _btPlay;
  engine::Weak<ui::Button> _btPlayInactive;
  engine::Weak<ui::Button> _btProfile;
  // The template of the tooltip a play tap may open (a framework::widgets::TooltipView).
  std::string _pnTooltip;
  engine::Gradient _leaderboardFirstPos;
  engine::Gradient _leaderboardSecondPos;
  engine::Gradient _leaderboardThirdPos;
  engine::Color _colorStatusOnlineText;
  engine::Color _colorStatusOfflineText;
  engine::Color _colorStatusMatchText;
  engine::Color _colorStatusOnlineIcon;
  engine::Color _colorStatusOfflineIcon;
  engine::Color _colorStatusMatchIcon;
  engine::Color _colorPositionTop3;
  engine::Color _colorPositionNormal;
  engine::Color _colorBgNormal;
  engine::Color _colorBgPlayer;

  // Any callback may be empty.
  void Setup(const metagame::FriendInfo& info, ActionRequestPicture requestPicture, ActionOnPlay onPlay,
             ActionOnDisplayProfile onDisplayProfile, bool showPosition, bool isPlayer, bool showPlayPanel);
  void PlayClick();
  void DisplayProfile();
  void updatePlayButton();

  const metagame::FriendInfo& Info() const { return _info; }
  bool IsPlayer() const { return _isPlayer; }

 protected:
  void Awake() override;

 private:
  void ShowTooltip(const std::string& text);

  // Frame-loop state.
  metagame::FriendInfo _info;
  bool _isPlayer = false;
  ActionOnDisplayProfile _onDisplayProfile;
  ActionOnPlay _onPlay;
  ActionRequestPicture _requestPicture;
};

// Shows `picture` on `image` when `url` is still what the row shows.
void ShowPictureFor(const engine::Weak<ui::Image>& image, const std::string& shownUrl, const std::string& url,
                    const ui::Sprite& picture);

}  // namespace social
