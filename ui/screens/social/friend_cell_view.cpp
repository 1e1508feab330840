/*
 * Fills a friend's row from one record and turns its taps into the callbacks given with that
 * record. Setup stores the record and the callbacks first, because the play button, the taps and
 * the picture's late answer all read them from the row afterwards. Rows are reused, so Setup sets
 * both the shown and the hidden state of what it touches. Answers from outside reach the row
 * through weak references and do nothing once it is gone.
 */
#include "ui/screens/social/friend_cell_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "ui/framework/widgets/tooltip_view.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace social {

namespace {

// Why 4: the first three places of the leaderboard are drawn as medals.
constexpr int32_t kFirstPlainPosition = 4;

// The object is hidden along with the sprite, so a reused row shows no picture until its own
// arrives.
void ClearPicture(const engine::Weak<ui::Image>& image) {
  if (ui::Image* live = image.Get()) {
    live->SetSprite(std::nullopt);
    live->GetGameObject().SetActive(false);
  }
}

}  // namespace

// For example, a row asks for picture a, is reused for a friend with picture b, and then a
// arrives: a is not b, so it is dropped.
void ShowPictureFor(const engine::Weak<ui::Image>& image, const std::string& shownUrl, const std::string& url,
                    const ui::Sprite& picture) {
  if (url != shownUrl) return;
  if (ui::Image* live = image.Get()) {
    live->SetSprite(picture);
    live->GetGameObject().SetActive(true);
  }
}

void FriendCellView::Awake() {
  shared::BindPress(_btPlay.Get(), this, &FriendCellView::PlayClick);
  shared::BindPress(_btProfile.Get(), this, &FriendCellView::DisplayProfile);
}

void FriendCellView::Setup(const metagame::FriendInfo& info, ActionRequestPicture requestPicture, ActionOnPlay onPlay,
                           ActionOnDisplayProfile onDisplayProfile, bool showPosition, bool isPlayer,
                           bool showPlayPanel) {
  _info = info;
  _isPlayer = isPlayer;
  _requestPicture = std::move(requestPicture);
  _onPlay = std::move(onPlay);
  _onDisplayProfile = std::move(onDisplayProfile);
  economy::SetColor(_imBg, isPlayer ? _colorBgPlayer : _colorBgNormal);
  economy::SetVisible(_objPosition, showPosition);
  economy::SetText(_txPosition, std::to_string(info.LeaderboardPosition));

  // Place 3 gets the third gradient and the top-three text colour; place 4 hides the gradient and
  // gets the normal colour.
  const int32_t position = info.LeaderboardPosition;
  if (framework::widgets::CustomRotatedGradient* gradient = _colorPosition.Get()) {
    if (position == 1) gradient->SetGradient(_leaderboardFirstPos);
    if (position == 2) gradient->SetGradient(_leaderboardSecondPos);
    if (position == 3) gradient->SetGradient(_leaderboardThirdPos);
    gradient->GetGameObject().SetActive(position < kFirstPlainPosition);
  }
  if (ui::Text* text = _txPosition.Get()) {
    text->SetColor(position >= kFirstPlainPosition ? _colorPositionNormal : _colorPositionTop3);
  }

  // Must come before the picture is requested: if the request answers at once, clearing later
  // would wipe the new picture.
  ClearPicture(_imPlayer);
  economy::SetText(_txPlayerName, info.Name);

  engine::World& world = GetWorld();
  switch (info.Status) {
    // Searching for a match is shown like playing one. Neither status is Online, so
    // updatePlayButton keeps the play button inactive for both.
    case metagame::PlayerOnlineStatus::Playing:
    case metagame::PlayerOnlineStatus::Finding:
      economy::SetText(_txPlayerStatus, economy::Localized(world, "social_friends_match"));
      economy::SetColor(_txPlayerStatus, _colorStatusMatchText);
      economy::SetColor(_imPlayerStatus, _colorStatusMatchIcon);
      break;
    case metagame::PlayerOnlineStatus::Online:
      economy::SetText(_txPlayerStatus, economy::Localized(world, "social_friends_online"));
      economy::SetColor(_txPlayerStatus, _colorStatusOnlineText);
      economy::SetColor(_imPlayerStatus, _colorStatusOnlineIcon);
      break;
    case metagame::PlayerOnlineStatus::Offline:
      economy::SetText(_txPlayerStatus, economy::Localized(world, "social_friends_offline"));
      economy::SetColor(_txPlayerStatus, _colorStatusOfflineText);
      economy::SetColor(_imPlayerStatus, _colorStatusOfflineIcon);
      break;
  }

  economy::SetText(_txTrophies, std::to_string(info.Trophies));
  economy::SetVisible(_pnPlay, showPlayPanel);
  updatePlayButton();

  if (!_requestPicture) return;
  const engine::Weak<FriendCellView> self(this);
  _requestPicture(info.ProfilePicture, [self](const std::string& url, const ui::Sprite& picture) {
    // The address is read from the row when the answer arrives, not captured at the request; that
    // is what reveals a reused row.
    if (FriendCellView* live = self.Get()) ShowPictureFor(live->_imPlayer, live->_info.ProfilePicture, url, picture);
  });
}

// One condition drives both buttons in opposite ways, so the row shows either the live button or
// the inactive one.
void FriendCellView::updatePlayButton() {
  const bool live = _info.Status == metagame::PlayerOnlineStatus::Online && !_isPlayer && !_info.Mute;
  economy::SetVisible(_btPlay, live);
  economy::SetVisible(_btPlayInactive, !live);
}

void FriendCellView::PlayClick() {
  // Switched off before the callback runs, so a second tap cannot send another request while the
  // first is pending.
  economy::SetVisible(_btPlay, false);
  economy::SetVisible(_btPlayInactive, true);
  if (!_onPlay) return;
  const engine::Weak<FriendCellView> self(this);
  _onPlay(
      _info.PlayerId,
      [self](const std::string& text) {
        if (FriendCellView* live = self.Get()) live->ShowTooltip(text);
      },
      [self] {
        // Finishing works the button out again from the current record, since the friend may have
        // gone offline or the row may have been reused meanwhile.
        if (FriendCellView* live = self.Get()) live->updatePlayButton();
      });
}

void FriendCellView::DisplayProfile() {
  // A record without a player id has no profile to open, so the tap is ignored.
  if (_onDisplayProfile && !_info.PlayerId.empty()) _onDisplayProfile(_info.PlayerId);
}

void FriendCellView::ShowTooltip(const std::string& text) {
  if (_pnTooltip.empty()) return;
  auto* tooltip = GetWorld().Instantiate<framework::widgets::TooltipView>(_pnTooltip, &GetGameObject());
  if (!tooltip) return;
  tooltip->Setup(text);
  tooltip->Show();
}

}  // namespace social
