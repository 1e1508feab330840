/*
 * Checks the fan-out with in-memory reporters, the datagram text with a table of cases, and the
 * refusals of Create with bad addresses. No test sends a datagram.
 */
#include "platform/veskel/cluster/metrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace veskel::cluster {
namespace {

// Writes each report down as kind letter, name, '=' and the value cut to an integer, so a gauge
// "g" of 2 reads "gg=2". Tags are ignored.
class RecordingReporter : public IMetricsReporter {
 public:
  void ReportSummary(std::string_view name, const MetricTags&, double value) override { Add('h', name, value); }
  void ReportGauge(std::string_view name, const MetricTags&, double value) override { Add('g', name, value); }
  void ReportCount(std::string_view name, const MetricTags&, double value) override { Add('c', name, value); }
  std::vector<std::string> seen;

 private:
  void Add(char kind, std::string_view name, double value) {
    seen.push_back(std::string(1, kind) + std::string(name) + "=" + std::to_string(int(value)));
  }
};

TEST(MetricsTest, ReportsGoToEveryReporterAndNowhereWithoutOne) {
  Metrics metrics;
  EXPECT_FALSE(metrics.HasReporters());
  metrics.ReportGauge("lost", {}, 1);  // nothing to report to
  auto first = std::make_shared<RecordingReporter>();
  auto second = std::make_shared<RecordingReporter>();
  metrics.AddReporter(first);
  metrics.AddReporter(second);
  metrics.ReportSummary("s", {}, 1);
  metrics.ReportGauge("g", {}, 2);
  metrics.ReportCount("c", {}, 3);
  // The exact comparison also proves that the report made before the reporters were added is not
  // replayed: it would show up as "glost=1".
  const std::vector<std::string> expected = {"hs=1", "gg=2", "cc=3"};
  EXPECT_EQ(first->seen, expected);
  EXPECT_EQ(second->seen, expected);
}

TEST(StatsdReporterTest, DatagramsCarryPrefixKindAndTags) {
  // clang-format off
  const struct { double value; char kind; MetricTags constant; MetricTags tags; const char* datagram; } cases[] = {
    {0.5, 'h', {}, {}, "p.m:0.5|h"},
    {3, 'g', {{"game", "soccer"}}, {}, "p.m:3|g|#game:soccer"},
    {1, 'c', {{"stack", "blue"}, {"game", "soccer"}}, {{"code", "200"}}, "p.m:1|c|#game:soccer,stack:blue,code:200"},
    {2, 'g', {}, {{"a|b", "c:d,e#f"}}, "p.m:2|g|#a_b:c_d_e_f"},  // a tag cannot break the datagram
    {std::numeric_limits<double>::quiet_NaN(), 'g', {}, {}, "p.m:0|g"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // With prefix "p." and name "m", the third case shows the order: the constant tags come out
    // sorted, game before stack, and the report's code follows them although it sorts before both.
    EXPECT_EQ(StatsdReporter::FormatDatagram("p.", "m", c.value, c.kind, c.constant, c.tags), c.datagram);
  }
}

TEST(StatsdReporterTest, CreateRefusesABadAgentAddress) {
  std::string error;
  // Port 0 is refused before any name lookup, so the message speaks of the port.
  EXPECT_EQ(StatsdReporter::Create("127.0.0.1", 0, "p.", {}, &error), nullptr);
  EXPECT_NE(error.find("port"), std::string::npos);
  EXPECT_EQ(StatsdReporter::Create("no such host.invalid", 8125, "p.", {}, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace veskel::cluster
