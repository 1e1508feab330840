#pragma once

// RecordingConnectionUIHandler is the connection-error popup of tests: it
// records every report in order, queues the actions per requester the way
// the real popup does (one popup at a time, requesters in the order they
// first reported), and runs them when the test presses the popup's button.
// Frame-loop only; nothing runs inside a report.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/shared/i_connection_ui_handler.h"

namespace testing_startup {

class RecordingConnectionUIHandler final : public shared::IConnectionUIHandler {
 public:
  enum class Kind { ServerError, ConnectionError, DisconnectedError };
  struct Report {
    Kind kind;
    std::string requester_id;
    friend bool operator==(const Report&, const Report&) = default;
  };

  void PresentServerError(const std::string& requester_id, std::function<void()> retry) override;
  void PresentConnectionError(const std::string& requester_id, std::function<void()> retry) override;
  void PresentDisconnectedError(const std::string& requester_id, std::function<void()> action) override;
  void CancelConnectionError(const std::string& requester_id) override;
  void DismissConnectionErrorPopup() override;
  void Destroy() override;

  // Test hooks.
  // Every report, in the order made (after Destroy too).
  const std::vector<Report>& Reports() const { return reports_; }
  // The kind of the popup shown, by the report that opened it; false when none is shown.
  bool IsShown() const { return shown_; }
  Kind ShownKind() const { return shown_kind_; }
  // Actions waiting for the button, over all requesters.
  size_t QueuedActions() const;
  const std::vector<std::string>& Cancelled() const { return cancelled_; }
  bool Destroyed() const { return destroyed_; }
  // The popup's button: closes the popup, then runs the queued actions
  // (the queue is emptied first, so an action may report again). Returns
  // false, running nothing, when no popup is shown.
  bool PressButton();

 private:
  void Present(Kind kind, const std::string& requester_id, std::function<void()> action);

  std::vector<Report> reports_;
  std::vector<std::pair<std::string, std::vector<std::function<void()>>>> queues_;
  std::vector<std::string> cancelled_;
  bool shown_ = false;
  Kind shown_kind_ = Kind::ConnectionError;
  bool destroyed_ = false;
};

}  // namespace testing_startup
