#pragma once

// What the hub's screens ask of the in-game notification banners: which
// behaviour a tap on a banner runs. SetNotificationClickBehaviour makes the
// current behaviour the remembered one and installs the given one;
// RestorePreviousNotificationClickBehaviour installs the remembered one
// again (one level of memory: the remembered one does not change). The
// enqueue behaviour (what a new banner does) is swapped the same way, and
// the behaviour leaving is told first (OnDisable). The social screens'
// banner handler implements it. NullNotificationClickBehaviour does nothing
// on a tap; NotificationEnqueueOnlyBehaviour keeps new banners in their
// queue and, once disabled, asks that queue to show the next. Frame-loop only.

#include <functional>
#include <memory>
#include <utility>

#include "ui/screens/main_hub/notification_banner_queue.h"

namespace main_hub {

class INotificationClickBehaviour {
 public:
  virtual ~INotificationClickBehaviour() = default;
  virtual void ClickPerformed() = 0;
};

class NullNotificationClickBehaviour final : public INotificationClickBehaviour {
 public:
  void ClickPerformed() override {}
};

// How a new banner reaches its queue. Enqueue takes the event; OnDisable
// runs when the behaviour stops being the one in force.
class INotificationEnqueueBehaviour {
 public:
  virtual ~INotificationEnqueueBehaviour() = default;
  virtual void Enqueue(INotificationBannerQueue& queue, BannerEvent event) = 0;
  virtual void OnDisable() = 0;
};

// Queues the banner and shows it at once when no other is showing.
class NotificationShowBehaviour final : public INotificationEnqueueBehaviour {
 public:
  void Enqueue(INotificationBannerQueue& queue, BannerEvent event) override {
    queue.EnqueueEvent(std::move(event));
    queue.TryDequeueEvent();
  }
  void OnDisable() override {}
};

// Queues the banner only; once disabled, the queue it last used shows its head.
// REQUIRES: that queue outlives this behaviour's last OnDisable.
class NotificationEnqueueOnlyBehaviour final : public INotificationEnqueueBehaviour {
 public:
  void Enqueue(INotificationBannerQueue& queue, BannerEvent event) override {
    queue.EnqueueEvent(std::move(event));
    queue_ = &queue;
  }
  void OnDisable() override { queue_->TryDequeueEvent(); }

 private:
  NullNoticationBannerQueue none_;
  INotificationBannerQueue* queue_ = &none_;
};

// Drops the banner.
class NullNotificationEnqueueBehaviour final : public INotificationEnqueueBehaviour {
 public:
  void Enqueue(INotificationBannerQueue&, BannerEvent) override {}
  void OnDisable() override {}
};

class INotificationBannerHandler {
 public:
  virtual ~INotificationBannerHandler() = default;
  // REQUIRES: behaviour != nullptr.
  virtual void SetNotificationClickBehaviour(std::shared_ptr<INotificationClickBehaviour> behaviour) = 0;
  virtual void RestorePreviousNotificationClickBehaviour() = 0;
  // The current one's OnDisable, then it is remembered and `behaviour` used.
  // REQUIRES: behaviour != nullptr.
  virtual void SetNotificationEnqueueBehaviour(std::shared_ptr<INotificationEnqueueBehaviour> behaviour) = 0;
  // The current one's OnDisable, then the remembered one is used again.
  virtual void RestorePreviousNotificationEnqueueBehaviour() = 0;
};

}  // namespace main_hub
