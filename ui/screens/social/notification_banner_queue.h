#pragma once

// NotificationBannerQueue shows in-game banners one at a time, in arrival
// order, under its parent view. The banner showing stays at the head of the
// queue until it has left (its completion); a banner alone in the queue gets
// the full stay (Show), one with others behind it the short one (QuickShow).
// A banner destroyed before its turn, or of a kind the queue does not know,
// is skipped. Frame-loop only.

#include <deque>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/screens/main_hub/notification_banner_queue.h"

namespace social {

class NotificationBannerQueue final : public main_hub::INotificationBannerQueue {
 public:
  // Banners are attached under `parent` (the window view) when they show.
  explicit NotificationBannerQueue(engine::GameObject& parent) : _parent(&parent) {}
  NotificationBannerQueue(const NotificationBannerQueue&) = delete;
  NotificationBannerQueue& operator=(const NotificationBannerQueue&) = delete;

  void EnqueueEvent(main_hub::BannerEvent event) override { _events.push_back(std::move(event)); }
  void TryDequeueEvent() override;
  main_hub::BannerEvent GetEventById(const std::string& id) const override;

  // Shows the head's banner, skipping dead ones; none showing when empty.
  void Next();
  // Drops the head (the banner that left), then Next.
  void PopAndNext();
  // A live quest-progress or friend-invite banner.
  static bool IsBannerValid(const engine::Weak<framework::CanvasView>& banner);

  // ---- Test hooks ----
  size_t Count() const { return _events.size(); }
  bool IsShowing() const { return _showing != nullptr; }

 private:
  // Fixed after construction.
  engine::Weak<engine::GameObject> _parent;

  // Frame-loop state.
  std::deque<main_hub::BannerEvent> _events;
  // The banner showing, or null; only tested, its completion clears it.
  shared::IBannerView* _showing = nullptr;
  // A banner may outlive the queue (restart): its completion checks this first.
  std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
};

}  // namespace social
