#pragma once

// The result handlers of the monitors: the analytics ones turn a completed
// measurement into its IAnalytics report; the console ones build the same
// text and write it nowhere. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/stopwatch.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "telemetry/histogram_monitor.h"

namespace telemetry {

class GameplayFramerateAnalyticsResultHandler final : public IResultHandler<std::vector<float>> {
 public:
  // REQUIRES: analytics != nullptr.
  explicit GameplayFramerateAnalyticsResultHandler(std::shared_ptr<IAnalytics> analytics)
      : analytics_(std::move(analytics)) {}
  void ProcessResult(const std::string& origin, const std::vector<float>& result) override;

 private:
  const std::shared_ptr<IAnalytics> analytics_;
};

class HistogramAnalyticsResultHandler final : public IResultHandler<Histogram> {
 public:
  // REQUIRES: analytics != nullptr.
  explicit HistogramAnalyticsResultHandler(std::shared_ptr<IAnalytics> analytics) : analytics_(std::move(analytics)) {}
  void ProcessResult(const std::string& origin, const Histogram& result) override;

 private:
  const std::shared_ptr<IAnalytics> analytics_;
};

class ViewDurationAnalyticsResultHandler final : public IResultHandler<engine::Stopwatch> {
 public:
  // REQUIRES: analytics != nullptr.
  explicit ViewDurationAnalyticsResultHandler(std::shared_ptr<IAnalytics> analytics)
      : analytics_(std::move(analytics)) {}
  void ProcessResult(const std::string& origin, const engine::Stopwatch& result) override;

 private:
  const std::shared_ptr<IAnalytics> analytics_;
};

class GameplayFramerateConsoleResultHandler final : public IResultHandler<std::vector<float>> {
 public:
  void ProcessResult(const std::string& origin, const std::vector<float>& result) override;
};

class HistogramConsoleResultHandler final : public IResultHandler<Histogram> {
 public:
  void ProcessResult(const std::string& origin, const Histogram& result) override;
};

class ViewDurationConsoleResultHandler final : public IResultHandler<engine::Stopwatch> {
 public:
  void ProcessResult(const std::string&, const engine::Stopwatch&) override {}
};

}  // namespace telemetry
