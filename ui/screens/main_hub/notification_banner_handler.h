#pragma once

// What the hub's screens ask of the in-game notification banners: which
// behaviour a tap on a banner runs. SetNotificationClickBehaviour makes the
// current behaviour the remembered one and installs the given one;
// RestorePreviousNotificationClickBehaviour installs the remembered one
// again (one level of memory: the remembered one does not change). The
// social screens' banner handler implements it. NullNotificationClickBehaviour
// does nothing on a tap. Frame-loop only.

#include <memory>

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

class INotificationBannerHandler {
 public:
  virtual ~INotificationBannerHandler() = default;
  // REQUIRES: behaviour != nullptr.
  virtual void SetNotificationClickBehaviour(std::shared_ptr<INotificationClickBehaviour> behaviour) = 0;
  virtual void RestorePreviousNotificationClickBehaviour() = 0;
};

}  // namespace main_hub
