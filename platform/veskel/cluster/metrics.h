#pragma once

// Metrics is one cluster member's metric fan-out: summaries, gauges and counts go to every added reporter, and
// nowhere while none is added. StatsdReporter sends each report as one statsd datagram over UDP, tagged with its
// constant tags and the report's own. Both are thread-safe; reporting never blocks on the network and never throws.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veskel::cluster {

using MetricTags = std::map<std::string, std::string>;

class IMetricsReporter {
 public:
  virtual ~IMetricsReporter() = default;
  virtual void ReportSummary(std::string_view name, const MetricTags& tags, double value) = 0;
  virtual void ReportGauge(std::string_view name, const MetricTags& tags, double value) = 0;
  // `value` is the amount added to the counter.
  virtual void ReportCount(std::string_view name, const MetricTags& tags, double value) = 0;
};

class Metrics {
 public:
  void AddReporter(std::shared_ptr<IMetricsReporter> reporter);
  bool HasReporters() const;
  void ReportSummary(std::string_view name, const MetricTags& tags, double value) const;
  void ReportGauge(std::string_view name, const MetricTags& tags, double value) const;
  void ReportCount(std::string_view name, const MetricTags& tags, double value) const;

 private:
  std::vector<std::shared_ptr<IMetricsReporter>> Reporters() const;

  mutable std::mutex lock_;
  std::vector<std::shared_ptr<IMetricsReporter>> reporters_;
  // Read without the lock: a server without reporters counts every relayed message, for nothing.
  std::atomic<bool> has_reporters_ = false;
};

// Datagram: "<prefix><name>:<value>|<kind>|#<tag>:<value>,..." with kind "h" (summary), "g" (gauge) or "c"
// (count); constant tags first, then the report's, each group sorted by name. Bytes that would end a field
// (':', '|', ',', '#', '@', blanks) are written as '_'.
class StatsdReporter final : public IMetricsReporter {
 public:
  // Resolves `host` once. Failure (unknown host, port outside 1..65535, no socket): null and `error` says why.
  static std::unique_ptr<StatsdReporter> Create(const std::string& host, int32_t port, std::string prefix,
                                                MetricTags constantTags, std::string* error);
  ~StatsdReporter() override;

  void ReportSummary(std::string_view name, const MetricTags& tags, double value) override;
  void ReportGauge(std::string_view name, const MetricTags& tags, double value) override;
  void ReportCount(std::string_view name, const MetricTags& tags, double value) override;

  // Test hooks.
  static std::string FormatDatagram(std::string_view prefix, std::string_view name, double value, char kind,
                                    const MetricTags& constantTags, const MetricTags& tags);

 private:
  StatsdReporter(int socketFd, std::string prefix, MetricTags constantTags);
  void Send(std::string_view name, double value, char kind, const MetricTags& tags);

  // Fixed after construction.
  const int socket_;  // connected UDP socket
  const std::string prefix_;
  const MetricTags constant_tags_;
};

}  // namespace veskel::cluster
