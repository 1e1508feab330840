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

// The social screens' behaviours add how a banner is enqueued; the hub's
// screens only swap them.
class INotificationEnqueueBehaviour {
 public:
  virtual ~INotificationEnqueueBehaviour() = default;
  // The behaviour stops being the one in force.
  virtual void OnDisable() = 0;
};

class NotificationEnqueueOnlyBehaviour : public INotificationEnqueueBehaviour {
 public:
  // The enqueue of a banner remembers how its queue shows the next one.
  void RememberQueue(std::function<void()> tryDequeueEvent) { tryDequeueEvent_ = std::move(tryDequeueEvent); }
  void OnDisable() override {
    if (tryDequeueEvent_) tryDequeueEvent_();
  }

 private:
  std::function<void()> tryDequeueEvent_;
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
