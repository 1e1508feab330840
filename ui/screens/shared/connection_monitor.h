#pragma once

// ConnectionMonitor runs the metagame health-check loop while the main hub
// is shown: a check every period; when one stays unanswered past the
// tolerance, a blinking bad-connection badge goes on the window and checks
// follow each other every tolerance period until any answer (a late one
// too) removes it. A failed check calls nothing, so its wait goes on. It
// never blocks the player. Frame-loop only.
//
// Lifecycle, in order: constructed (the scene object "ConnectionMonitor"
// with its timer); the timer's first frame starts the period; checks and
// badge as above; the owner destroys the monitor object (or this monitor),
// which removes the badge. Answers that come later change nothing.

#include <functional>
#include <memory>

#include "match/networking/gameplay_client.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/tween.h"
#include "ui/framework/view.h"

namespace shared {

// The badge: at its first frame its image turns opaque white and blinks for
// ever to half alpha and back, half a second each way; the blink stops with
// the badge.
class BadConnectionPopupView : public framework::RegularView {
 public:
  static constexpr float kBlinkAlpha = 0.5f;
  static constexpr float kBlinkSeconds = 0.5f;

  engine::Weak<ui::Image> imgBadConnection;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ui::Tween blink_;
};

// The per-frame timer of the monitor, on the monitor object.
class ConnectionMonitorBehaviour : public engine::Component {
 public:
  // Engine (game) time of the last answer, or of the first frame.
  float LastCheckTime = 0.0f;
  float CurrentWaitingTime = 0.0f;
  bool WaitingForResponse = false;

  void Setup(std::function<void()> send_healthcheck, std::function<void()> connection_dropped,
             std::function<void()> destroyed, float healthcheck_period, float max_tolerance_time);

 protected:
  // The first frame: LastCheckTime = now.
  void Start() override;
  // While waiting the frame's time adds to the wait, and the frame that
  // carries it past the tolerance reports the drop; then, with no answer
  // awaited and more than the period since the last check, a check.
  void Update() override;
  void OnDestroy() override;

 private:
  std::function<void()> send_healthcheck_;
  std::function<void()> connection_dropped_;
  std::function<void()> destroyed_;
  float healthcheck_period_ = 0.0f;
  float max_tolerance_time_ = 0.0f;
};

class ConnectionMonitor {
 public:
  static constexpr const char* kObjectName = "ConnectionMonitor";
  using BadgeMaker = std::function<BadConnectionPopupView*()>;

  // `window` gets the badge as a subview; `create_bad_connection_popup`
  // builds one (the "BadConnectionPopupView" template). Period and tolerance
  // in seconds. REQUIRES: the world outlives this object; the client and the
  // maker are set.
  ConnectionMonitor(engine::World& world, std::shared_ptr<networking::IHealthcheckClient> healthcheck_client,
                    framework::View* window, BadgeMaker create_bad_connection_popup, float period, float tolerance);
  // Destroys the monitor object and the badge.
  ~ConnectionMonitor();
  ConnectionMonitor(const ConnectionMonitor&) = delete;
  ConnectionMonitor& operator=(const ConnectionMonitor&) = delete;

  // The object carrying the timer; null once destroyed.
  engine::GameObject* GetMonitorObject() const { return monitor_object_.Get(); }

  // ---- Test hooks ----
  bool ConnectionDropped() const { return connection_dropped_; }
  BadConnectionPopupView* Badge() const { return view_instance_.Get(); }

 private:
  void SendHealthcheck();
  void OnResponse();
  void OnConnectionDropped();
  void RemoveBadge();

  // Fixed after construction.
  engine::World& world_;
  const std::shared_ptr<networking::IHealthcheckClient> healthcheck_client_;
  const engine::Weak<framework::View> window_;
  const BadgeMaker create_bad_connection_popup_;
  // Cleared by the destructor, so late answers do nothing.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::Weak<engine::GameObject> monitor_object_;
  engine::Weak<ConnectionMonitorBehaviour> monitor_behaviour_;

  // Frame-loop state.
  bool connection_dropped_ = false;
  engine::Weak<BadConnectionPopupView> view_instance_;
};

}  // namespace shared
