/*
 * Sends texts through CoreLog into a recording sink and compares the stored events with what was
 * written, in level and wording.
 */
#include "match/simulation/netcode/utils.h"

#include <gtest/gtest.h>

#include "core/logging/logger.h"

namespace netcode {
namespace {

TEST(CoreLog, WritesEachTextWordForWordAtItsLevel) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(std::make_shared<core::StructuredLogger>(
      std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink));
  CoreLog log;
  Utils::Log(log, "[IScheme] Type is not part of Protocol {Kestrum}");
  log.Write(LogLevel::kWarning, "START MATCH!");
  // Taken out before the checks, because a failing ASSERT_EQ returns at once and would leave this
  // logger installed for later tests.
  core::Logger::Install(nullptr);

  const std::vector<core::LogEvent> events = sink->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].level, core::LogEventLevel::Information);
  // The doubled braces are the escaped form; the empty properties show that {Kestrum} was not read
  // as a hole.
  EXPECT_EQ(events[0].message_template, "[IScheme] Type is not part of Protocol {{Kestrum}}");
  EXPECT_TRUE(events[0].properties.empty());
  EXPECT_EQ(events[1].level, core::LogEventLevel::Warning);
  EXPECT_NE(sink->Lines()[1].find("START MATCH!"), std::string::npos);
}

}  // namespace
}  // namespace netcode
