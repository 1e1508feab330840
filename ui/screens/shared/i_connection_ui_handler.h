#pragma once

// IConnectionUIHandler is the blocking connection-error popup of the client
// as its callers see it: the start-up failure popups (requesters "metagame"
// and "assetbundle") and the client match handler ("match_client"). A report
// names a requester and a retry action; one popup is shown at a time, the
// actions of every report made while it is up wait in the requester's queue,
// and its button runs all of them, requester by requester, each queue in the
// order reported. No action runs inside the report itself. Frame-loop only.
// ConnectionUIHandler (connection_ui_handler.h) is the client's;
// NullConnectionUIHandler shows nothing and drops every action.

#include <functional>
#include <string>

namespace shared {

class IConnectionUIHandler {
 public:
  static constexpr const char* kMetagameRequester = "metagame";
  static constexpr const char* kAssetBundleRequester = "assetbundle";
  static constexpr const char* kMatchClientRequester = "match_client";

  virtual ~IConnectionUIHandler() = default;

  // The server-error popup ("popup_iap_response_error_title",
  // "build_popup_error_description", "build_popup_try_again_button").
  virtual void PresentServerError(const std::string& requester_id, std::function<void()> retry) = 0;
  // The connection-error popup ("build_connection_error_title",
  // "build_connection_error_message", "build_popup_try_again_button").
  virtual void PresentConnectionError(const std::string& requester_id, std::function<void()> retry) = 0;
  // The disconnected popup ("build_disconnected_error_title",
  // "build_disconnected_error_message", "build_popup_return_button").
  virtual void PresentDisconnectedError(const std::string& requester_id, std::function<void()> action) = 0;
  // The requester's work succeeded: its queued actions are dropped and the
  // count of popups towards the support button starts again.
  virtual void CancelConnectionError(const std::string& requester_id) = 0;
  // Closes the popup shown, if any; queued actions stay.
  virtual void DismissConnectionErrorPopup() = 0;
  // Ends the handler for good: the popup closes, queued actions are dropped,
  // later reports show nothing.
  virtual void Destroy() = 0;
};

class NullConnectionUIHandler final : public IConnectionUIHandler {
 public:
  void PresentServerError(const std::string&, std::function<void()>) override {}
  void PresentConnectionError(const std::string&, std::function<void()>) override {}
  void PresentDisconnectedError(const std::string&, std::function<void()>) override {}
  void CancelConnectionError(const std::string&) override {}
  void DismissConnectionErrorPopup() override {}
  void Destroy() override {}
};

}  // namespace shared
