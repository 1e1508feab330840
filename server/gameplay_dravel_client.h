#pragma once

// IGameplayDravelClient keeps the room scheduler informed of this match
// server's state. GameplayDravelClient turns the number of running matches
// into one of four room states (ready, occupied, terminating, terminated),
// sends the state with a status metadata object when it changes or when a
// room starts or finishes, pings the scheduler every update interval, and
// after a termination request quits the process once no match runs any more.
// Terminated is final: it is sent once, and the terminate action runs once.
// NullGameplayDravelClient does nothing. Main loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/clock.h"
#include "server/dravel_client.h"
#include "server/server_status.h"

namespace server {

class IGameplayDravelClient {
 public:
  virtual ~IGameplayDravelClient() = default;
  // The router's map state: one member per room index, "occupied" or "ready".
  virtual void SetActiveMatches(nlohmann::ordered_json activeMatches) = 0;
  // Every frame.
  virtual void Update() = 0;
  // Unless terminated: the state becomes terminating and is sent.
  virtual void Terminate() = 0;
  // The state becomes terminated; sent when it was not terminated before.
  virtual void ForceTerminatedStatus() = 0;
  virtual void SendStatus() = 0;
  // Refreshes the state and sends it, changed or not.
  virtual void UpdateAndForceSendStatus() = 0;
};

class NullGameplayDravelClient final : public IGameplayDravelClient {
 public:
  void SetActiveMatches(nlohmann::ordered_json) override {}
  void Update() override {}
  void Terminate() override {}
  void ForceTerminatedStatus() override {}
  void SendStatus() override {}
  void UpdateAndForceSendStatus() override {}
};

class GameplayDravelClient final : public IGameplayDravelClient {
 public:
  using Status = DravelClient::Status;

  // Initialises `dravel` with `dravelUrl`, no scheduler name or id, automatic pinging off, ping interval 30,
  // metadata "{}" and `terminatingCallback`. REQUIRES: dravel, report and clock are set.
  GameplayDravelClient(std::shared_ptr<DravelClient> dravel, const std::string& dravelUrl, ServerStatusReport report,
                       std::string veskelServerId, std::string region, int32_t maxNumberOfMatches,
                       int32_t percentageUsage, int32_t dravelUpdateInterval,
                       dravel::TerminatingCallback terminatingCallback, std::function<void()> terminateAction,
                       std::shared_ptr<const core::IDeviceClock> clock);

  void SetActiveMatches(nlohmann::ordered_json activeMatches) override;
  // Runs a terminating request raised since the last frame; refreshes and sends on a change; once terminated,
  // runs the terminate action once; pings with the metadata when the update interval has passed since the last
  // ping (at once on the first frame).
  void Update() override;
  void Terminate() override;
  void ForceTerminatedStatus() override;
  void SendStatus() override;
  void UpdateAndForceSendStatus() override;

  int32_t DravelUpdateInterval() const { return dravel_update_interval_; }
  void SetDravelUpdateInterval(int32_t seconds) { dravel_update_interval_ = seconds; }
  Status GetStatus() const { return status_; }
  // "max_matches" (as text), "veskel_server_id", "region", then every member of the active matches.
  nlohmann::ordered_json StatusMetadata() const;

 private:
  // Applies the state rules to the running matches; whether the state changed.
  bool RefreshStatus();

  // Fixed after construction.
  const std::shared_ptr<DravelClient> dravel_;
  const ServerStatusReport report_;
  const std::string veskel_server_id_;
  const std::string region_;
  const int32_t max_number_of_matches_;
  const int32_t percentage_usage_;
  const std::shared_ptr<const core::IDeviceClock> clock_;
  // Main-loop state.
  int32_t dravel_update_interval_;
  nlohmann::ordered_json active_matches_ = nlohmann::ordered_json::object();
  std::optional<int64_t> last_dravel_update_ms_;  // none: never pinged
  Status status_ = Status::Ready;
  std::function<void()> terminate_action_;
};

}  // namespace server
