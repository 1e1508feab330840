/*
 * Runs the health-check loop as two parts: a timer component that measures frame time and a
 * monitor that acts on it. The timer reports through three callbacks; the monitor writes the wait,
 * the waiting flag and the last-check time back into it. Sending starts a wait, an answer ends it,
 * and a wait past the tolerance reports a drop, which sends again.
 */
#include "ui/screens/shared/connection_monitor.h"

#include <cassert>
#include <utility>

#include "platform/ui/tween_shortcuts.h"

namespace shared {

// ---- Badge.

void BadConnectionPopupView::Start() {
  ui::Image* image = imgBadConnection.Get();
  if (!image) return;
  image->SetColor(engine::Color::White());
  // -1 repeats without end and yoyo plays every second loop backwards, so alpha goes 1, 0.5, 1
  // within one second.
  blink_ = ui::TweenColor(*image, {1.0f, 1.0f, 1.0f, kBlinkAlpha}, kBlinkSeconds).SetLoops(-1, ui::LoopType::kYoyo);
}

// The endless tween never finishes by itself, so it has to be stopped before its image goes.
void BadConnectionPopupView::OnDestroy() { blink_.Kill(); }

// ---- Timer.

void ConnectionMonitorBehaviour::Setup(std::function<void()> send_healthcheck, std::function<void()> connection_dropped,
                                       std::function<void()> destroyed, float healthcheck_period,
                                       float max_tolerance_time) {
  send_healthcheck_ = std::move(send_healthcheck);
  connection_dropped_ = std::move(connection_dropped);
  destroyed_ = std::move(destroyed);
  healthcheck_period_ = healthcheck_period;
  max_tolerance_time_ = max_tolerance_time;
}

// Without this, a monitor made late in the game would find the period already over, as
// LastCheckTime begins at 0.
void ConnectionMonitorBehaviour::Start() { LastCheckTime = GetWorld().GetTime().GameTime(); }

void ConnectionMonitorBehaviour::Update() {
  const engine::Time& time = GetWorld().GetTime();
  if (WaitingForResponse) {
    const float before = CurrentWaitingTime;
    CurrentWaitingTime += time.DeltaTime();
    // Holds only in the frame that crosses the limit, so each wait reports one drop. With 0.125 s
    // frames and a tolerance of 1.5, the twelfth frame reaches exactly 1.5 and reports nothing;
    // the thirteenth, at 1.625, does.
    if (before <= max_tolerance_time_ && CurrentWaitingTime > max_tolerance_time_ && connection_dropped_) {
      connection_dropped_();
    }
  }
  // Placed after the wait, so a check sent here starts counting with the next frame.
  if (!WaitingForResponse && time.GameTime() - LastCheckTime > healthcheck_period_ && send_healthcheck_) {
    send_healthcheck_();
  }
}

void ConnectionMonitorBehaviour::OnDestroy() {
  if (destroyed_) destroyed_();
}

// ---- Monitor.

ConnectionMonitor::ConnectionMonitor(engine::World& world,
                                     std::shared_ptr<networking::IHealthcheckClient> healthcheck_client,
                                     framework::View* window, BadgeMaker create_bad_connection_popup, float period,
                                     float tolerance)
    : world_(world),
      healthcheck_client_(std::move(healthcheck_client)),
      window_(window),
      create_bad_connection_popup_(std::move(create_bad_connection_popup)) {
  assert(healthcheck_client_ && create_bad_connection_popup_);
  engine::GameObject* object = world.CreateGameObject(kObjectName);
  monitor_object_ = object;
  auto* behaviour = object->AddComponent<ConnectionMonitorBehaviour>();
  monitor_behaviour_ = behaviour;
  // The callbacks hold this token weakly because the scene object and pending answers can outlive
  // the monitor.
  std::weak_ptr<bool> alive = alive_;
  behaviour->Setup(
      [this, alive] {
        if (!alive.expired()) SendHealthcheck();
      },
      [this, alive] {
        if (!alive.expired()) OnConnectionDropped();
      },
      [this, alive] {
        if (!alive.expired()) RemoveBadge();
      },
      period, tolerance);
}

ConnectionMonitor::~ConnectionMonitor() {
  // Removed directly, since the timer's own callback does nothing once the token has expired.
  RemoveBadge();
  *alive_ = false;
  if (engine::GameObject* object = monitor_object_.Get()) world_.Destroy(object);
}

void ConnectionMonitor::SendHealthcheck() {
  ConnectionMonitorBehaviour* behaviour = monitor_behaviour_.Get();
  if (!behaviour) return;
  // The wait is set up before the client is called, so an answer given within that call can still
  // end it.
  behaviour->CurrentWaitingTime = 0.0f;
  behaviour->WaitingForResponse = true;
  std::weak_ptr<bool> alive = alive_;
  healthcheck_client_->SendHealthCheck([this, alive] {
    if (!alive.expired()) OnResponse();
  });
}

void ConnectionMonitor::OnResponse() {
  ConnectionMonitorBehaviour* behaviour = monitor_behaviour_.Get();
  if (!behaviour) return;
  behaviour->CurrentWaitingTime = 0.0f;
  behaviour->WaitingForResponse = false;
  // The period restarts at the answer: one at 11.5 s with a period of 10 puts the next check after
  // 21.5 s.
  behaviour->LastCheckTime = world_.GetTime().GameTime();
  if (!connection_dropped_) return;
  connection_dropped_ = false;
  RemoveBadge();
}

void ConnectionMonitor::OnConnectionDropped() {
  if (!connection_dropped_ && !view_instance_) {
    BadConnectionPopupView* badge = create_bad_connection_popup_();
    if (badge) badge->AddAsSubview(window_.Get());
    view_instance_ = badge;
  }
  // Set even when the maker returned null, so the badge is not tried again until an answer clears
  // the flag.
  connection_dropped_ = true;
  SendHealthcheck();
}

void ConnectionMonitor::RemoveBadge() {
  if (BadConnectionPopupView* badge = view_instance_.Get()) world_.Destroy(&badge->GetGameObject());
  view_instance_.Reset();
}

}  // namespace shared
