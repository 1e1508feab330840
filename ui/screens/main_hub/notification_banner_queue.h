#pragma once

// BannerEvent is one in-game banner waiting its turn: the id it is found by
// (a quest's id for quest banners) and its view, which may be destroyed
// while it waits. INotificationBannerQueue is where banners wait and are
// shown one at a time; NullNoticationBannerQueue accepts and forgets them.
// Frame-loop only.

#include <string>

#include "platform/engine/weak.h"
#include "ui/framework/view.h"
#include "ui/screens/shared/i_banner_view.h"

namespace main_hub {

struct BannerEvent {
  std::string ID;
  // A canvas view that is also a shared::IBannerView; null for no banner.
  engine::Weak<framework::CanvasView> View;

  // The live banner, or null when there is none or it was destroyed.
  shared::IBannerView* Banner() const { return dynamic_cast<shared::IBannerView*>(View.Get()); }
};

class INotificationBannerQueue {
 public:
  virtual ~INotificationBannerQueue() = default;
  virtual void EnqueueEvent(BannerEvent event) = 0;
  // Shows the head when no banner is showing.
  virtual void TryDequeueEvent() = 0;
  // The first queued event with that id; an empty event when none.
  virtual BannerEvent GetEventById(const std::string& id) const = 0;
};

class NullNoticationBannerQueue final : public INotificationBannerQueue {
 public:
  void EnqueueEvent(BannerEvent) override {}
  void TryDequeueEvent() override {}
  BannerEvent GetEventById(const std::string&) const override { return {}; }
};

}  // namespace main_hub
