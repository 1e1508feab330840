/*
 * Logs every change of behaviour and keeps three slots for clicks and three for enqueues:
 * original, current and previous. Both originals do nothing when called. Setting moves the current
 * behaviour into the previous slot; restoring copies the previous one back without emptying its
 * slot, so a second restore in a row keeps the same behaviour.
 */
#include "testing/main_hub/recording_banner_handler.h"

#include <cassert>
#include <utility>

namespace testing_main_hub {

namespace {

// The game's own behaviour before a screen silences the banners.
class OpenBannerBehaviour final : public main_hub::INotificationClickBehaviour {
 public:
  void ClickPerformed() override {}
};

// The game's own enqueue before a screen holds the banners back.
class ShowBannerBehaviour final : public main_hub::INotificationEnqueueBehaviour {
 public:
  void Enqueue(main_hub::INotificationBannerQueue&, main_hub::BannerEvent) override {}
  void OnDisable() override {}
};

}  // namespace

// One object fills all three slots of a kind, so a restore before any set keeps the original. The
// originals are declared first because the other slots copy them.
RecordingNotificationBannerHandler::RecordingNotificationBannerHandler()
    : original_(std::make_shared<OpenBannerBehaviour>()),
      current_(original_),
      previous_(original_),
      originalEnqueue_(std::make_shared<ShowBannerBehaviour>()),
      currentEnqueue_(originalEnqueue_),
      previousEnqueue_(originalEnqueue_) {}

void RecordingNotificationBannerHandler::SetNotificationClickBehaviour(
    std::shared_ptr<main_hub::INotificationClickBehaviour> behaviour) {
  assert(behaviour);
  calls.push_back("Set");
  // After setting A and then B, previous is A and current is B; a restore can no longer reach the
  // original.
  previous_ = std::exchange(current_, std::move(behaviour));
}

void RecordingNotificationBannerHandler::RestorePreviousNotificationClickBehaviour() {
  calls.push_back("Restore");
  current_ = previous_;
}

void RecordingNotificationBannerHandler::SetNotificationEnqueueBehaviour(
    std::shared_ptr<main_hub::INotificationEnqueueBehaviour> behaviour) {
  assert(behaviour);
  calls.push_back("SetEnqueue");
  // Must come before the exchange, while the slot still holds the leaving behaviour.
  currentEnqueue_->OnDisable();
  previousEnqueue_ = std::exchange(currentEnqueue_, std::move(behaviour));
}

void RecordingNotificationBannerHandler::RestorePreviousNotificationEnqueueBehaviour() {
  calls.push_back("RestoreEnqueue");
  currentEnqueue_->OnDisable();
  currentEnqueue_ = previousEnqueue_;
}

}  // namespace testing_main_hub
