/*
 * Drives the engine console sink through a real logger and checks what arrives in an in-memory
 * console. The fixture's Logger builds a logger with a fixed clock and one fixed property, so that
 * whole lines can be compared as exact text. The tests cover the channel per level, the rendering
 * of output templates and the precedence of the sink's level switch. The console belongs to the
 * fixture and the loggers are locals of the test bodies, so it outlives the sinks that refer to
 * it.
 */
#include "core/logging/engine_console_sink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/console.h"

namespace core {
namespace {

using namespace std::chrono;

const system_clock::time_point kConsoleNow =
    time_point_cast<system_clock::duration>(sys_days{2024y / May / 1} + 12h + 34min + 56s + milliseconds{789});

class EngineConsoleSinkTest : public ::testing::Test {
 protected:
  // A logger whose only output is the engine console, passing every level.
  std::shared_ptr<StructuredLogger> Logger(std::string outputTemplate = "{Message}",
                                           std::shared_ptr<const engine::CultureInfo> culture = nullptr,
                                           LogEventLevel minimum = LogEventLevel::Verbose,
                                           std::shared_ptr<LoggingLevelSwitch> sinkSwitch = nullptr) {
    // The logger's own switch is set to Verbose, so whatever is dropped in these tests is dropped
    // by the sink's restriction.
    LoggerConfiguration configuration =
        LoggerFactory::CreateLoggerConfiguration(LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel::Verbose));
    configuration.WriteTo(nullptr).WithProperty("MatchId", "m1").WithClock([] { return kConsoleNow; });
    EngineConsoleConfigurationExtensions::EngineConsole(configuration, console, minimum, std::move(outputTemplate),
                                                        std::move(culture), std::move(sinkSwitch));
    return configuration.CreateLogger();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& entry : console.Entries()) messages.push_back(entry.message);
    return messages;
  }

  engine::Console console;
};

TEST_F(EngineConsoleSinkTest, EachLevelGoesToItsConsoleChannel) {
  const struct {
    LogEventLevel level;
    engine::LogType channel;
  } cases[] = {
      {LogEventLevel::Verbose, engine::LogType::kLog},     {LogEventLevel::Debug, engine::LogType::kLog},
      {LogEventLevel::Information, engine::LogType::kLog}, {LogEventLevel::Warning, engine::LogType::kWarning},
      {LogEventLevel::Error, engine::LogType::kError},     {LogEventLevel::Fatal, engine::LogType::kError},
  };
  const auto logger = Logger("{Level}");
  for (const auto& c : cases) {
    // Clearing keeps Entries()[0] the entry of the current case.
    console.Clear();
    logger->Write(c.level, nullptr, nullptr, "event");
    ASSERT_EQ(console.Entries().size(), 1u) << LevelName(c.level);
    EXPECT_EQ(console.Entries()[0].type, c.channel) << LevelName(c.level);
    EXPECT_EQ(console.Entries()[0].message, LevelName(c.level));
  }
}

TEST_F(EngineConsoleSinkTest, RendersTheOutputTemplate) {
  auto comma = std::make_shared<engine::CultureInfo>(engine::CultureInfo::Invariant());
  // Starting from the invariant culture and swapping the two separators shows that they are
  // replaced independently: 1,234.5 must come out as 1.234,5.
  comma->decimal_separator = ",";
  comma->group_separator = ".";
  const struct {
    const char* outputTemplate;
    std::shared_ptr<const engine::CultureInfo> culture;
    const char* text;
  } cases[] = {
      {EngineConsoleConfigurationExtensions::DefaultOutputTemplate, nullptr,
       "[12:34:56 WRN] Took 1,234.5 s for \"p1\", {missing}\nstd::runtime_error: boom\n"},
      {"{Level:w3}|{Level,-9}|{Message:l}|{Properties}|{MatchId}|{{x}}", nullptr,
       "wrn|Warning  |Took 1,234.5 s for p1, {missing}|{MatchId=\"m1\"}|m1|{x}"},
      {"{Timestamp:yyyy-MM-dd HH:mm:ss.SSS} {Message}", comma,
       "2024-05-01 12:34:56.789 Took 1.234,5 s for \"p1\", {missing}"},
  };
  for (const auto& c : cases) {
    console.Clear();
    const std::runtime_error boom("boom");
    Logger(c.outputTemplate, c.culture)
        ->Write(LogEventLevel::Warning, &boom, nullptr, "Took {Seconds:#,##0.0} s for {player}, {missing}", 1234.5,
                "p1");
    EXPECT_EQ(Messages(), std::vector<std::string>{c.text}) << c.outputTemplate;
  }
}

TEST_F(EngineConsoleSinkTest, TheSinksSwitchOverridesItsMinimumLevel) {
  // With a minimum of Warning and no switch, Information is dropped and Warning itself passes: the
  // limit is inclusive.
  const auto fixed = Logger("{Message}", nullptr, LogEventLevel::Warning);
  fixed->Write(LogEventLevel::Information, nullptr, nullptr, "info");
  fixed->Write(LogEventLevel::Warning, nullptr, nullptr, "warning");
  EXPECT_EQ(Messages(), std::vector<std::string>{"warning"});

  console.Clear();
  auto sinkSwitch = LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel::Error);
  // The minimum of Fatal would drop the Error event; its arrival proves that the switch decides.
  const auto switched = Logger("{Message}", nullptr, LogEventLevel::Fatal, sinkSwitch);
  switched->Write(LogEventLevel::Error, nullptr, nullptr, "error");
  // The switch is shared with the live sink, so lowering it lets Debug through without building a
  // new logger.
  sinkSwitch->SetMinimumLevel(LogEventLevel::Debug);
  switched->Write(LogEventLevel::Debug, nullptr, nullptr, "debug");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"error", "debug"}));
}

}  // namespace
}  // namespace core
