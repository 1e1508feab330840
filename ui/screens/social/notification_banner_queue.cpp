/*
 * Keeps a first-in, first-out line of banner events and lets one banner play at a time.
 * TryDequeueEvent starts the line when nothing shows; from then on the completion of the banner
 * showing calls PopAndNext, which drops the head and starts the following one, so the line
 * advances by itself until it is empty.
 */
#include "ui/screens/social/notification_banner_queue.h"

#include <utility>

#include "ui/screens/progression/quest_progress_notification_view.h"
#include "ui/screens/social/friend_invite_notification_view.h"

namespace social {

void NotificationBannerQueue::TryDequeueEvent() {
  if (!_showing) Next();
}

main_hub::BannerEvent NotificationBannerQueue::GetEventById(const std::string& id) const {
  for (const main_hub::BannerEvent& event : _events) {
    if (event.ID == id) return event;
  }
  // An unknown id gives a default-constructed event, not an error.
  return {};
}

void NotificationBannerQueue::Next() {
  // A loop rather than recursion: a long run of dead banners is skipped in one go.
  while (!_events.empty()) {
    const main_hub::BannerEvent& head = _events.front();
    if (IsBannerValid(head.View)) {
      framework::CanvasView* view = head.View.Get();
      shared::IBannerView* banner = head.Banner();
      if (engine::GameObject* parent = _parent.Get()) {
        view->GetTransform().SetParent(&parent->GetTransform(), false);
      }
      banner->SetCompletion([this, life = std::weak_ptr<const bool>(_life)] {
        if (!life.expired()) PopAndNext();
      });
      // Set before Show, so that a completion run from inside Show would have its clearing of
      // _showing stand.
      _showing = banner;
      if (_events.size() == 1) {
        banner->Show();
      } else {
        banner->QuickShow();
      }
      return;
    }
    _events.pop_front();
  }
  _showing = nullptr;
}

void NotificationBannerQueue::PopAndNext() {
  if (!_events.empty()) _events.pop_front();
  _showing = nullptr;
  Next();
}

bool NotificationBannerQueue::IsBannerValid(const engine::Weak<framework::CanvasView>& banner) {
  // The cast of a null view is null, so a destroyed banner fails both tests without a check of its
  // own.
  framework::CanvasView* view = banner.Get();
  return dynamic_cast<progression::QuestProgressNotificationView*>(view) != nullptr ||
         dynamic_cast<FriendInviteNotificationView*>(view) != nullptr;
}

}  // namespace social
