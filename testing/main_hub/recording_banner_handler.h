#pragma once

// RecordingNotificationBannerHandler keeps the click and enqueue behaviours
// and the ones it remembers as the banner handler does (one level of
// memory, the leaving enqueue behaviour disabled) and records each call as
// "Set", "Restore", "SetEnqueue" or "RestoreEnqueue". FakeCharacterMenuVisual is a bare menu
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
  void SetNotificationEnqueueBehaviour(std::shared_ptr<main_hub::INotificationEnqueueBehaviour> behaviour) override;
  void RestorePreviousNotificationEnqueueBehaviour() override;

  const std::shared_ptr<main_hub::INotificationClickBehaviour>& Current() const { return current_; }
  const std::shared_ptr<main_hub::INotificationClickBehaviour>& Original() const { return original_; }
  const std::shared_ptr<main_hub::INotificationEnqueueBehaviour>& CurrentEnqueue() const { return currentEnqueue_; }
  const std::shared_ptr<main_hub::INotificationEnqueueBehaviour>& OriginalEnqueue() const { return originalEnqueue_; }
  std::vector<std::string> calls;

 private:
  const std::shared_ptr<main_hub::INotificationClickBehaviour> original_;
  std::shared_ptr<main_hub::INotificationClickBehaviour> current_;
  std::shared_ptr<main_hub::INotificationClickBehaviour> previous_;
  const std::shared_ptr<main_hub::INotificationEnqueueBehaviour> originalEnqueue_;
  std::shared_ptr<main_hub::INotificationEnqueueBehaviour> currentEnqueue_;
  std::shared_ptr<main_hub::INotificationEnqueueBehaviour> previousEnqueue_;
};

class FakeCharacterMenuVisual final : public main_hub::ICharacterMenuVisual {};

}  // namespace testing_main_hub
