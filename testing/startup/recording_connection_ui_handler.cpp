/*
 * Funnels the three kinds of report into one Present, which records the report, queues its action
 * under the requester and opens the popup if none is up. Actions wait there until PressButton runs
 * them, or until a cancel or Destroy drops them.
 */
#include "testing/startup/recording_connection_ui_handler.h"

#include <algorithm>

namespace testing_startup {

void RecordingConnectionUIHandler::PresentServerError(const std::string& requester_id, std::function<void()> retry) {
  Present(Kind::ServerError, requester_id, std::move(retry));
}

void RecordingConnectionUIHandler::PresentConnectionError(const std::string& requester_id,
                                                          std::function<void()> retry) {
  Present(Kind::ConnectionError, requester_id, std::move(retry));
}

void RecordingConnectionUIHandler::PresentDisconnectedError(const std::string& requester_id,
                                                            std::function<void()> action) {
  Present(Kind::DisconnectedError, requester_id, std::move(action));
}

void RecordingConnectionUIHandler::Present(Kind kind, const std::string& requester_id, std::function<void()> action) {
  reports_.push_back({kind, requester_id});
  if (destroyed_) return;
  auto queue = std::find_if(queues_.begin(), queues_.end(), [&](const auto& q) { return q.first == requester_id; });
  // The iterator is taken from insert because growing the vector invalidates the old one.
  if (queue == queues_.end()) queue = queues_.insert(queues_.end(), {requester_id, {}});
  if (action) queue->second.push_back(std::move(action));
  // A later report only adds its action; the kind stays that of the report that opened the popup.
  if (shown_) return;
  shown_ = true;
  shown_kind_ = kind;
}

void RecordingConnectionUIHandler::CancelConnectionError(const std::string& requester_id) {
  cancelled_.push_back(requester_id);
  // The popup stays up even if this empties the queues; a press then returns true and runs
  // nothing.
  std::erase_if(queues_, [&](const auto& q) { return q.first == requester_id; });
}

// Queued actions survive, so the next report's popup runs them too.
void RecordingConnectionUIHandler::DismissConnectionErrorPopup() { shown_ = false; }

void RecordingConnectionUIHandler::Destroy() {
  destroyed_ = true;
  shown_ = false;
  queues_.clear();
}

size_t RecordingConnectionUIHandler::QueuedActions() const {
  size_t count = 0;
  for (const auto& [requester, actions] : queues_) count += actions.size();
  return count;
}

bool RecordingConnectionUIHandler::PressButton() {
  if (!shown_) return false;
  shown_ = false;
  // Actions run from a local copy, since a new report would otherwise change the vector being
  // looped over.
  auto queues = std::move(queues_);
  queues_.clear();
  for (auto& [requester, actions] : queues) {
    for (auto& action : actions) action();
  }
  return true;
}

}  // namespace testing_startup
