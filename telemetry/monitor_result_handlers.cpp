/*
 * Passes each finished measurement on as plain values: histogram bounds, bucket size and elapsed
 * milliseconds are narrowed to float, and the buckets travel as the text that HistogramText
 * builds.
 */
#include "telemetry/monitor_result_handlers.h"

namespace telemetry {

void GameplayFramerateAnalyticsResultHandler::ProcessResult(const std::string&, const std::vector<float>& result) {
  analytics_->GameplayFramerate(result);
}

void HistogramAnalyticsResultHandler::ProcessResult(const std::string& origin, const Histogram& result) {
  analytics_->FramerateHistogram(origin, static_cast<float>(result.Min), static_cast<float>(result.Max),
                                 static_cast<float>(result.BucketSize), HistogramText(result));
}

void ViewDurationAnalyticsResultHandler::ProcessResult(const std::string& origin, const engine::Stopwatch& result) {
  analytics_->OpenViewDuration(origin, static_cast<float>(result.ElapsedMilliseconds()));
}

void GameplayFramerateConsoleResultHandler::ProcessResult(const std::string&, const std::vector<float>& result) {
  std::string text;
  // Starts at the second element, so {60, 58, 59} becomes "58.000000,59.000000"; an empty or
  // one-element vector leaves the text empty.
  for (size_t i = 1; i < result.size(); ++i) {
    if (i > 1) text += ',';
    text += std::to_string(result[i]);
  }
  (void)text;
}

void HistogramConsoleResultHandler::ProcessResult(const std::string&, const Histogram& result) {
  (void)HistogramText(result);
}

}  // namespace telemetry
