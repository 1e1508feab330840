/*
 * Each override appends a copy of its arguments to a public vector, so a test reads the reports
 * back in call order. Other analytics calls keep the behaviour of NullAnalytics.
 */
#pragma once

// Test support: an IAnalytics that records the three monitor reports.

#include <string>
#include <vector>

#include "telemetry/analytics_interface/null_analytics.h"

namespace telemetry::testing {

struct HistogramReport {
  std::string source;
  float min, max, bucket_size;
  std::string text;
};

struct ViewDurationReport {
  std::string source;
  float duration;
  // Lets a test compare whole reports; the duration is compared exactly, without a tolerance.
  bool operator==(const ViewDurationReport&) const = default;
};

class MonitorReports final : public NullAnalytics {
 public:
  void GameplayFramerate(const std::vector<float>& samples) override { framerates.push_back(samples); }
  void FramerateHistogram(const std::string& source, float min, float max, float bucket_size,
                          const std::string& histogram) override {
    histograms.push_back({source, min, max, bucket_size, histogram});
  }
  void OpenViewDuration(const std::string& source, float duration) override { views.push_back({source, duration}); }

  // One inner vector per call, so separate batches of samples stay apart.
  std::vector<std::vector<float>> framerates;
  std::vector<HistogramReport> histograms;
  std::vector<ViewDurationReport> views;
};

}  // namespace telemetry::testing
