/*
 * Sends events through Monitor to a desktop library that records them, then checks names, merged
 * parameters, the single initialisation and the handling of failures. Each test gets a fresh
 * fixture, so the world's note that initialisation was tried does not carry over to the next test.
 */
#include "telemetry/analytics_module/monitor.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace telemetry {
namespace {

using Parameters = native::MonitoringParameters;

class MonitorTest : public ::testing::Test {
 protected:
  // Has to come before the first LogEvent, which looks the library up through the world.
  void SetUp() override { native::InstallMonitoringLibrary(world, library); }
  engine::World world;
  std::shared_ptr<native::DesktopMonitoringLibrary> library = std::make_shared<native::DesktopMonitoringLibrary>();
};

TEST_F(MonitorTest, GivenParametersOverrideDefaultsInFirstAppearanceOrder) {
  struct Case {
    Parameters defaults;
    Parameters given;
    Parameters sent;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{{"a", "1"}, {"b", "2"}}, {{"b", "3"}, {"c", "4"}}, {{"a", "1"}, {"b", "3"}, {"c", "4"}}},
      {{{"a", "1"}, {"a", "2"}}, {},                       {{"a", "2"}}},
      {{},                       {{"x", "1"}, {"x", "9"}}, {{"x", "9"}}},
      {{{"a", "1"}},             {{"a", ""}, {"b", "2"}},  {{"b", "2"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The cases share one world and library, so the previous case's event is cleared for the size
    // check to hold.
    library->events.clear();
    Monitor(world, "Src", c.defaults).LogEvent("ev", c.given);
    ASSERT_EQ(library->events.size(), 1u);
    EXPECT_EQ(library->events[0].name, "Src.ev");
    // The last case expects no a: the empty given value wins the merge and is then filtered out.
    EXPECT_EQ(library->events[0].parameters, c.sent);
  }
}

TEST_F(MonitorTest, NoParametersSendTheDefaults) {
  Monitor(world, "A", {{"k", "v"}}).LogEvent("one");
  Monitor(world, "B").LogEvent("two");
  ASSERT_EQ(library->events.size(), 2u);
  EXPECT_EQ(library->events[0].parameters, (Parameters{{"k", "v"}}));
  EXPECT_TRUE(library->events[1].parameters.empty());
}

TEST_F(MonitorTest, TheLibraryIsInitialisedOnceEvenWhenThatFails) {
  library->fail_init = true;
  Monitor monitor(world, "Analytics");
  monitor.LogEvent("first");
  monitor.LogEvent("second");
  EXPECT_EQ(library->init_count, 1);
  // Both events arrive, since the failed Init stops neither send.
  EXPECT_EQ(library->events.size(), 2u);
}

TEST_F(MonitorTest, AFailingSendIsDroppedAndNamed) {
  library->fail_sends = true;
  EXPECT_NO_THROW(Monitor(world, "SecureNetworking").LogEvent("request", {{"url", "https://x"}}));
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kWarning, "SecureNetworking.request"));
  library->fail_sends = false;
  Monitor(world, "SecureNetworking").LogEvent("request");
  // The one event recorded is the second; the failed one is not sent later.
  EXPECT_EQ(library->events.size(), 1u);
}

}  // namespace
}  // namespace telemetry
