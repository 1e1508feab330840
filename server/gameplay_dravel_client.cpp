/*
 * Turns the running match counts into a room state and passes state and metadata to the shared
 * DravelClient. Update drives it once a frame: it runs a waiting termination request, refreshes
 * the state, sends it on a change, runs the terminate action and pings when due. RefreshStatus
 * alone applies the capacity and drain rules, while Terminate and ForceTerminatedStatus set the
 * state directly and send it themselves. StatusMetadata is rebuilt for each send or ping, so both
 * carry the latest active matches.
 */
#include "server/gameplay_dravel_client.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace server {

GameplayDravelClient::GameplayDravelClient(std::shared_ptr<DravelClient> dravel, const std::string& dravelUrl,
                                           ServerStatusReport report, std::string veskelServerId, std::string region,
                                           int32_t maxNumberOfMatches, int32_t percentageUsage,
                                           int32_t dravelUpdateInterval,
                                           dravel::TerminatingCallback terminatingCallback,
                                           std::function<void()> terminateAction,
                                           std::shared_ptr<const core::IDeviceClock> clock)
    : dravel_(std::move(dravel)),
      report_(std::move(report)),
      veskel_server_id_(std::move(veskelServerId)),
      region_(std::move(region)),
      max_number_of_matches_(maxNumberOfMatches),
      percentage_usage_(percentageUsage),
      clock_(std::move(clock)),
      dravel_update_interval_(dravelUpdateInterval),
      terminate_action_(std::move(terminateAction)) {
  // Checks the members, because the parameters have been moved from by now.
  assert(dravel_ != nullptr && report_ && clock_ != nullptr);
  dravel_->Initialize(dravelUrl, "", "", false, 30.0f, std::move(terminatingCallback), "{}");
}

// Replaces the whole table and sends nothing; the next status or ping carries it.
void GameplayDravelClient::SetActiveMatches(nlohmann::ordered_json activeMatches) {
  active_matches_ = std::move(activeMatches);
}

nlohmann::ordered_json GameplayDravelClient::StatusMetadata() const {
  using Members = nlohmann::ordered_json::object_t;
  constexpr size_t kFixed = 3;
  nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
  // Appended in one pass: the object's own assignment by name compares every name before it, a cost
  // quadratic in the rooms.
  Members& members = metadata.get_ref<Members&>();
  // Any JSON value other than an object adds no members, leaving just the fixed ones.
  const Members* matches = active_matches_.is_object() ? &active_matches_.get_ref<const Members&>() : nullptr;
  members.reserve(kFixed + (matches != nullptr ? matches->size() : 0));
  members.emplace_back("max_matches", std::to_string(max_number_of_matches_));
  members.emplace_back("veskel_server_id", veskel_server_id_);
  members.emplace_back("region", region_);
  if (matches == nullptr) return metadata;
  // The reserve above covers the fixed members and every match, so the appends below never move
  // the storage this search range points into.
  const auto fixed_end = members.begin() + kFixed;
  for (const auto& [name, value] : *matches) {
    // A member named like a fixed one takes its value, as an assignment by name would.
    const auto fixed = std::find_if(members.begin(), fixed_end, [&](const auto& m) { return m.first == name; });
    if (fixed != fixed_end) {
      fixed->second = value;
    } else {
      members.emplace_back(name, value);
    }
  }
  return metadata;
}

// Occupied and ready have separate limits, so the state does not flip with each match. With a
// maximum of 8 and 70 percent the threshold is 560 / 100 = 5: occupied at 8, still occupied at 6,
// ready at 5. No branch leaves Terminated.
bool GameplayDravelClient::RefreshStatus() {
  const ServerStatus report = report_();
  const int32_t running = report.MatchesCount;
  const Status before = status_;
  if (status_ == Status::Terminating) {
    // A room whose match ended and reached a backend waits only for its players to leave: no stop waits for it.
    if (report.MatchesToDrain == 0) status_ = Status::Terminated;
  } else if (running >= max_number_of_matches_) {
    if (status_ == Status::Ready) status_ = Status::Occupied;
  } else if (status_ == Status::Occupied) {
    // In 64 bits: large settings must not overflow into a wrong threshold.
    const int64_t threshold = int64_t{max_number_of_matches_} * percentage_usage_ / 100;
    if (running <= threshold) status_ = Status::Ready;
  }
  return status_ != before;
}

void GameplayDravelClient::SendStatus() { dravel_->UpdateStatus(status_, StatusMetadata().dump()); }

void GameplayDravelClient::UpdateAndForceSendStatus() {
  RefreshStatus();
  SendStatus();
}

void GameplayDravelClient::Update() {
  // Runs first, so a callback that calls Terminate is seen by the refresh below. With nothing to
  // drain, one frame then sends terminating and terminated and runs the action.
  dravel_->RunPendingTerminating();
  if (RefreshStatus()) SendStatus();
  if (status_ == Status::Terminated && terminate_action_) {
    // The member is emptied before the call, so neither a later frame nor a nested Update can run
    // the action again.
    const std::function<void()> action = std::exchange(terminate_action_, nullptr);
    action();
  }
  const int64_t now_ms = clock_->UtcMilliseconds();
  if (!last_dravel_update_ms_ || now_ms - *last_dravel_update_ms_ >= int64_t{dravel_update_interval_} * 1000) {
    dravel_->Ping(StatusMetadata().dump());
    last_dravel_update_ms_ = now_ms;
  }
}

// A repeated call while terminating sends the state again.
void GameplayDravelClient::Terminate() {
  if (status_ == Status::Terminated) return;
  status_ = Status::Terminating;
  SendStatus();
}

// Does not run the terminate action itself; the next Update does.
void GameplayDravelClient::ForceTerminatedStatus() {
  const bool was_terminated = status_ == Status::Terminated;
  status_ = Status::Terminated;
  if (!was_terminated) SendStatus();
}

}  // namespace server
