#pragma once

// FailureReportingPopups stands in for the start-up failure popups where
// nothing can be shown: each failure becomes one line of text for `report`
// (a log, or a headless run that ends on it). Nothing retries. Frame-loop
// only.

#include <functional>
#include <string>
#include <utility>

#include "app/startup/game_initializer.h"

namespace startup {

class FailureReportingPopups final : public IStartupFailurePopups {
 public:
  using Report = std::function<void(const std::string& failure)>;
  explicit FailureReportingPopups(Report report) : report_(std::move(report)) {}

  void PresentServerErrorPopup(const std::string& code, core::IMetagameClient&) override {
    report_("the server error " + code);
  }
  void PresentConnectionFailurePopup(core::IMetagameClient&, const veskel::NetworkError& error) override {
    report_("the connection failed: " + error.Error);
  }
  void PresentKickedPopup(core::IMetagameClient&) override { report_("the server kicked the client"); }
  void PresentLoadAssetBundleError() override { report_("the remote asset bundles failed to load"); }
  void PresentBannedUntilPopup(core::IMetagameClient&, int64_t until, ClockPtr) override {
    report_("the account is banned until " + std::to_string(until));
  }
  void PresentMaintenanceBreakPopup(core::IMetagameClient&, const std::string& message, int64_t, ClockPtr) override {
    report_("the server is in maintenance: " + message);
  }
  void PresentUpdateRequiredPopup(core::IMetagameClient&) override { report_("the server requires an update"); }
  void PresentResyncAccountPopup(core::IMetagameClient&) override { report_("the server refused the account"); }

 private:
  const Report report_;
};

}  // namespace startup
