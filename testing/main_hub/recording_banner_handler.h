#pragma once

// RecordingNotificationBannerHandler keeps the click behaviour and the one
// it remembers as the banner handler does (one level of memory) and records
// each call as "Set" or "Restore". FakeCharacterMenuVisual is a bare menu
// character for the camera rig. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/main_hub/character_menu_visual.h"
#include "ui/screens/main_hub/notification_banner_handler.h"

namespace testing_main_hub {

class RecordingNotificationBannerHandler final : public main_hub::INotificationBannerHandler {
 public:
  // The behaviour in force before any screen changed it.
  RecordingNotificationBannerHandler();

  void SetNotificationClickBehaviour(std::shared_ptr<main_hub::INotificationClickBehaviour> behaviour) override;
  void RestorePreviousNotificationClickBehaviour() override;

  const std::shared_ptr<main_hub::INotificationClickBehaviour>& Current() const { return current_; }
  const std::shared_ptr<main_hub::INotificationClickBehaviour>& Original() const { return original_; }
  std::vector<std::string> calls;

 private:
  const std::shared_ptr<main_hub::INotificationClickBehaviour> original_;
  std::shared_ptr<main_hub::INotificationClickBehaviour> current_;
  std::shared_ptr<main_hub::INotificationClickBehaviour> previous_;
};

class FakeCharacterMenuVisual final : public main_hub::ICharacterMenuVisual {};

}  // namespace testing_main_hub
