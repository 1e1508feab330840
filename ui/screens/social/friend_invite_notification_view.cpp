/*
 * Slides an invite banner in, keeps it for a while and slides it out again, with a tap cutting the
 * stay short. Setup or SetupGroup writes the text and hides the picture, so SetupImage has to come
 * after them. InternalShow builds the whole movement as one sequence, and Hide only jumps ahead in
 * it.
 */
#include "ui/screens/social/friend_invite_notification_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"

namespace social {

void FriendInviteNotificationView::Setup(const metagame::BattleTeamMemberInfo& entry) {
  if (texts) SetText(texts->GetLocalizedString(kSingleRequestKey, {entry.Name()}));
  ShowImage(false);
}

void FriendInviteNotificationView::SetupGroup(int32_t count) {
  if (texts) SetText(texts->GetLocalizedString(kMultipleRequestsKey, {count}));
  ShowImage(false);
}

void FriendInviteNotificationView::SetupImage(std::optional<engine::Sprite> sprite) {
  ui::Image* image = _friendImage.Get();
  if (!image) return;
  const bool shown = sprite.has_value();
  image->SetSprite(std::move(sprite));
  image->GetGameObject().SetActive(shown);
}

void FriendInviteNotificationView::SetClickCallback(std::function<void()> callback, bool canClickOnlyOnce) {
  _clickCallback = std::move(callback);
  _canClickOnlyOnce = canClickOnlyOnce;
  // A new callback can be clicked afresh, even if the previous one was used up.
  _clicked = false;
}

void FriendInviteNotificationView::NotificationClicked() {
  if (_canClickOnlyOnce && _clicked) return;
  // Set before the call, so a callback that installs another through SetClickCallback keeps its
  // cleared flag.
  _clicked = true;
  // A copy: the callback may replace itself.
  if (const std::function<void()> callback = _clickCallback) callback();
  Hide();
}

void FriendInviteNotificationView::Hide() {
  if (!_sequence.IsActive()) return;
  const float leaving = _sequence.Duration() - kHidingDuration;
  // Only jumps forward. In a 4 second sequence with a 0.5 second exit, a tap at 1 goes to 3.5; at
  // 3.8 the banner is already leaving and carries on.
  if (_sequence.Elapsed() < leaving) _sequence.Goto(leaving, true);
}

void FriendInviteNotificationView::InternalShow(float stay) {
  ui::RectTransform* banner = _bannerRect.Get();
  if (!banner) return;
  if (engine::Transform* parent = banner->GetTransform().Parent()) {
    if (const ui::RectTransform* parent_rect = ui::RectTransform::Of(parent->GetGameObject())) {
      banner->SetSizeWithCurrentAnchors(ui::Axis::kVertical, parent_rect->GetRect().height);
    }
  }
  _sequence.Kill();
  // Read after the resize, because the banner travels exactly its own height.
  const float height = banner->GetRect().height;
  const engine::Weak<FriendInviteNotificationView> self(this);
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  sequence.Append(ui::TweenAnchoredPositionY(*banner, -height, kEnteringDuration));
  sequence.AppendInterval(stay);
  sequence.Append(ui::TweenAnchoredPositionY(*banner, 0.0f, kHidingDuration));
  sequence.AppendCallback([self] {
    FriendInviteNotificationView* view = self.Get();
    if (!view) return;
    // Cleared before the completion runs, so a completion that shows the banner again keeps its
    // new sequence.
    view->_sequence = {};
    if (std::function<void()> completion = std::exchange(view->_completion, nullptr)) completion();
  });
  sequence.SetLink(GetGameObject());
  _sequence = sequence;
}

void FriendInviteNotificationView::SetText(const std::string& text) {
  if (ui::Text* label = _bannerText.Get()) label->SetText(text);
}

void FriendInviteNotificationView::ShowImage(bool shown) {
  if (ui::Image* image = _friendImage.Get()) image->GetGameObject().SetActive(shown);
}

}  // namespace social
