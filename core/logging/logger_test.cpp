/*
 * Checks the logging path from a facade call to the finished JSON line, then enrichers, template
 * parsing and number rendering on their own. The fixture installs a new logger for each of its
 * tests, over a recording sink and a fixed clock, so whole lines can be compared exactly. Because
 * the facade is process-wide state, the logger is uninstalled again afterwards. Tests that need
 * other settings install a second logger built from the same base configuration, which writes to
 * the same sink.
 */
#include "core/logging/logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "core/logging/message_template.h"

namespace core {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The nanoseconds end in 00 so that seven decimals hold the instant exactly: 123456700 ns prints
// as .1234567. The sum is counted in nanoseconds, and the cast brings it to the clock's own
// duration type.
const system_clock::time_point kNow =
    time_point_cast<system_clock::duration>(sys_days{2024y / May / 1} + 12h + 34min + 56s + nanoseconds{123456700});
constexpr const char* kTime = R"("time":"2024-05-01T12:34:56.1234567Z")";

// Counts conversions, to prove that a filtered call converts nothing.
struct Counted {
  // Static, so the count outlives a test and must be reset before it is used.
  static inline int conversions = 0;
};
// Found by argument-dependent lookup when ToLogValue builds a JSON value from a Counted, so each
// conversion passes through here.
void to_json(nlohmann::ordered_json& json, const Counted&) {
  ++Counted::conversions;
  json = "counted";
}

// Holds the switch and the sink that a test's loggers share. GoogleTest builds a new fixture
// object per test, so recorded lines do not carry over.
class LoggerTest : public ::testing::Test {
 protected:
  // The facade and the logger get the same switch object; that is what lets Logger::SetLogLevel
  // change what this logger writes.
  void SetUp() override {
    level_switch_ = LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel::Warning);
    Logger::SetLoggingLevelSwitch(level_switch_);
    Logger::Install(Configure().CreateLogger());
  }
  // Only the logger is removed. The facade keeps the last switch until the next SetUp replaces it.
  void TearDown() override { Logger::Install(nullptr); }

  LoggerConfiguration Configure() {
    // WriteTo replaces the default console output, so the recording sink is the only one.
    return LoggerFactory::CreateLoggerConfiguration(level_switch_).WriteTo(sink_).WithClock([] { return kNow; });
  }
  std::vector<std::string> Lines() const { return sink_->Lines(); }

  std::shared_ptr<LoggingLevelSwitch> level_switch_;
  std::shared_ptr<RecordingLogSink> sink_ = std::make_shared<RecordingLogSink>();
};

TEST_F(LoggerTest, WritesMembersInFixedOrderThenHolesThenEnrichersThenFixedProperties) {
  // Replaces the logger from SetUp with one that has two fixed properties. Both are expected at
  // the end of the line, in the order they were added.
  Logger::Install(Configure().WithProperty("App", "GameServer").WithProperty("MachineName", "host-1").CreateLogger());
  const LoggerInstance match_log =
      Logger::ForContext(std::make_shared<MatchServerEnricher>("m1", std::vector<std::string>{"p1", "p2"}));
  match_log.LogWarning("ReceivedReadyForMatch for player {playerId}, Started = {started}", "p1", true);
  EXPECT_THAT(Lines(), ElementsAre(std::string("{") + kTime +
                                   R"(,"msg":"ReceivedReadyForMatch for player {playerId}, Started = {started}",)"
                                   R"("level":"Warning","playerId":"p1","started":true,"MatchId":"m1",)"
                                   R"("Players":["p1","p2"],"App":"GameServer","MachineName":"host-1"})"));
}

TEST_F(LoggerTest, FormattedHolesAreRenderedUnderAtR) {
  // The fixture starts at Warning, which would drop the Information events below.
  level_switch_->SetMinimumLevel(LogEventLevel::Verbose);
  Logger::LogInfo("Took {Seconds:0.0} s", 3.14159);
  Logger::LogInfo("{plain} then {mask:X}", 1, 255);
  Logger::LogInfo("{a} only", 1);
  // A formatted hole with no value is rendered as its own raw text, and doubled braces are not a
  // hole, so they add nothing to "@r".
  Logger::LogInfo("{missing:F2} and {{braces}}");
  // A positive width pads on the left and a negative one on the right. "123.0" has five characters
  // and a width of 2, so it is written whole, not cut.
  Logger::LogInfo("[{right,6:F1}|{left,-6:F1}|{narrow,2:F1}]", 1.5, 2.5, 123.0);
  EXPECT_THAT(Lines(), ElementsAre(std::string("{") + kTime +
                                       R"(,"msg":"Took {Seconds:0.0} s","@r":["3.1"],"level":"Information",)"
                                       R"("Seconds":3.14159})",
                                   std::string("{") + kTime +
                                       R"(,"msg":"{plain} then {mask:X}","@r":["FF"],"level":"Information",)"
                                       R"("plain":1,"mask":255})",
                                   std::string("{") + kTime + R"(,"msg":"{a} only","level":"Information","a":1})",
                                   std::string("{") + kTime +
                                       R"(,"msg":"{missing:F2} and {{braces}}","@r":["{missing:F2}"],)"
                                       R"("level":"Information"})",
                                   std::string("{") + kTime +
                                       R"(,"msg":"[{right,6:F1}|{left,-6:F1}|{narrow,2:F1}]",)"
                                       R"("@r":["   1.5","2.5   ","123.0"],"level":"Information",)"
                                       R"("right":1.5,"left":2.5,"narrow":123})"));
}

TEST_F(LoggerTest, RealNumbersPrintAsThePlatformPrintsThem) {
  // Covers the switch to exponent form (1.5E-07, 1E+15), whole numbers without ".0", and a float
  // that must not show its widened digits. Numbers inside a list follow the same rules, and NaN,
  // which JSON cannot express, becomes null.
  Logger::LogWarning("{big} {tiny} {whole} {single} {list} {nan}", 100000.0, 1.5e-7, 2.0, 0.1f,
                     std::vector<double>{1.5, 1e15}, std::nan(""));
  EXPECT_THAT(Lines(), ElementsAre(std::string("{") + kTime +
                                   R"(,"msg":"{big} {tiny} {whole} {single} {list} {nan}","level":"Warning",)"
                                   R"("big":100000,"tiny":1.5E-07,"whole":2,"single":0.1,"list":[1.5,1E+15],)"
                                   R"("nan":null})"));
}

TEST_F(LoggerTest, EventsBelowTheLevelAreDroppedWithoutConvertingValues) {
  Counted::conversions = 0;
  // Information and Debug lie below Warning, so Write returns before it builds the array of
  // converted values.
  Logger::LogInfo("value {v}", Counted{});
  Logger::LogDebug("value {v}", Counted{});
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_EQ(Counted::conversions, 0);

  // Goes through the facade's switch, which the installed logger shares, so the very next event
  // passes.
  Logger::SetLogLevel(LogEventLevel::Verbose);
  EXPECT_EQ(Logger::LogLevel(), LogEventLevel::Verbose);
  Logger::LogVerbose("value {v}", Counted{});
  EXPECT_EQ(Counted::conversions, 1);
  EXPECT_THAT(Lines(),
              ElementsAre(std::string("{") + kTime + R"(,"msg":"value {v}","level":"Verbose","v":"counted"})"));
}

TEST_F(LoggerTest, ExceptionTextIsEscapedUnderAtX) {
  // The expected text is a raw string, so its \n and \" are the two-character escapes found in the
  // JSON, not a line break and a quote.
  Logger::LogError(std::runtime_error("bad\nthing \"quoted\""), "Failed {step}", "load");
  EXPECT_THAT(Lines(), ElementsAre(std::string("{") + kTime +
                                   R"(,"msg":"Failed {step}","level":"Error",)"
                                   R"("@x":"std::runtime_error: bad\nthing \"quoted\"","step":"load"})"));
}

TEST_F(LoggerTest, StringsAreEscapedAndInvalidUtf8IsReplaced) {
  Logger::LogWarning("{text}", std::string("tab\t\x01 \xC3\xA9 \xFF"
                                           " end"));
  EXPECT_THAT(Lines(), ElementsAre(std::string("{") + kTime + R"(,"msg":"{text}","level":"Warning",)" +
                                   "\"text\":\"tab\\t\\u0001 \xC3\xA9 \xEF\xBF\xBD"
                                   " end\"}"));
}

TEST_F(LoggerTest, PropertyNamesStartingWithAtGetASecondAt) {
  // The second "@" keeps a property called "@x" apart from the line's own "@x" member for
  // exceptions. Only a leading "@" counts, so "a@b" stays as it is, and an empty name is allowed.
  const auto fields = std::make_shared<FieldEnricher>(
      FieldEnricher().WithField("@x", 1).WithField("a@b", 2).WithField("", 3).WithField("@@r", 4));
  Logger::ForContext(fields).LogFatal("boom");
  EXPECT_THAT(Lines(), ElementsAre(std::string("{") + kTime +
                                   R"(,"msg":"boom","level":"Fatal","@@x":1,"a@b":2,"":3,"@@@r":4})"));
}

TEST_F(LoggerTest, ValuesBindToDistinctHolesInOrder) {
  // The third value, an empty optional, lands in {c} because the repeated {a} takes nothing. It
  // still makes a property, whose value is null.
  Logger::LogWarning("{a} {b} {a} {c}", 1, std::string_view("two"), std::optional<int>(), 4, 5);
  const auto events = sink_->Events();
  ASSERT_EQ(events.size(), 1u);
  ASSERT_EQ(events[0].properties.size(), 3u);
  EXPECT_EQ(events[0].properties[0].name, "a");
  EXPECT_EQ(events[0].properties[1].value, "two");
  EXPECT_TRUE(events[0].properties[2].value.is_null());
  // The opposite case: with too few values, {b} yields no property at all, not a null one.
  Logger::LogWarning("{a} {b}", 1);
  EXPECT_EQ(sink_->Events()[1].properties.size(), 1u);
}

TEST_F(LoggerTest, NothingIsWrittenBeforeInstallation) {
  Logger::Install(nullptr);
  Logger::LogFatal("lost");
  // An instance made while no logger is installed holds a null logger and must stay silent too.
  Logger::ForContext(std::make_shared<ColorEnricher>("red")).LogFatal("lost");
  EXPECT_FALSE(Logger::IsEnabled(LogEventLevel::Fatal));
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(LoggerTest, AReplacedLoggerIsReleasedUnlessACallerStillHoldsIt) {
  // A weak pointer watches the logger without keeping it alive. The temporary from Installed is
  // gone at the end of this statement.
  std::weak_ptr<StructuredLogger> first = Logger::Installed();
  std::shared_ptr<StructuredLogger> held = Configure().CreateLogger();
  std::weak_ptr<StructuredLogger> second = held;
  // Moving `held` leaves the facade as the only owner, so the later checks depend on the facade
  // and the bound instance alone.
  Logger::Install(std::move(held));
  EXPECT_TRUE(first.expired());
  LoggerInstance bound = Logger::ForContext(std::make_shared<ColorEnricher>("red"));
  Logger::Install(Configure().CreateLogger());
  EXPECT_FALSE(second.expired());  // the bound instance keeps writing to it
  bound.LogFatal("still here");
  // Drops the last reference to the second logger, which must be released here and not before.
  bound = LoggerInstance(nullptr, nullptr);
  EXPECT_TRUE(second.expired());
  // Both loggers write to the fixture's sink, so the line from the replaced one is counted as
  // well.
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(LoggerTest, AmbientContextTagsEventsOnlyWhileItsScopeLives) {
  const LogEnrichers outer{std::make_shared<FieldEnricher>(FieldEnricher::Fields{{"loop", "a"}})};
  const LogEnrichers inner{std::make_shared<ColorEnricher>("red")};
  try {
    const LogContext outer_scope(outer);
    {
      const LogContext inner_scope(inner);
      Logger::LogWarning("both");
    }
    Logger::LogWarning("outer");
    // Leaves the outer scope by stack unwinding, so the last event proves that the context is also
    // removed when an exception passes through.
    throw std::runtime_error("unwinds");
  } catch (const std::runtime_error&) {
  }
  Logger::LogWarning("none");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Outer enrichers run before inner ones, so "loop" precedes "color".
  EXPECT_THAT(lines[0], HasSubstr(R"("loop":"a","color":"red")"));
  EXPECT_THAT(lines[1], HasSubstr(R"("loop":"a")"));
  EXPECT_THAT(lines[1], Not(HasSubstr("color")));
  EXPECT_THAT(lines[2], Not(HasSubstr("loop")));
}

TEST(LogEnrichers, AddIfAbsentOrReplaceByKind) {
  LogEvent event;
  // Each property meets an enricher that sets the same name: MatchId is kept, while App and color
  // are overwritten.
  event.properties = {{"MatchId", "own"}, {"App", "Client"}, {"color", "blue"}};
  MatchInfoEnricher("m1", {"p1"}, "Server").Enrich(event);
  ColorEnricher("red").Enrich(event);
  EXPECT_EQ(*event.FindProperty("MatchId"), "own");
  EXPECT_EQ(*event.FindProperty("App"), "Server");
  EXPECT_EQ(*event.FindProperty("color"), "red");
  EXPECT_EQ(event.FindProperty("Players")->dump(), R"(["p1"])");
  // Three original properties plus Players; an overwritten property is changed in place and not
  // appended again.
  EXPECT_EQ(event.properties.size(), 4u);
}

TEST(LogEnrichers, FieldEnricherCopiesAndRefusesRepeatedKeys) {
  const FieldEnricher base = FieldEnricher().WithField("a", 1);
  const FieldEnricher more = base.WithFields({{"b", 2}});
  // WithFields returns a new enricher and leaves the one it was called on untouched, so `base` can
  // be shared and extended repeatedly.
  EXPECT_EQ(base.Entries().size(), 1u);
  EXPECT_EQ(more.Entries().size(), 2u);
  EXPECT_THROW(more.WithField("a", 3), std::invalid_argument);
}

TEST(MessageTemplate, TokensAndRenderings) {
  std::vector<std::string> holes;
  // Only two of these are holes. {{x}} is escaped, {bad name} has a space after the name, {c:} has
  // an empty format and {unclosed lacks its brace. The "$" of {$b} is dropped from the name.
  ForEachToken("{{x}} {a,5:F1} {bad name} {$b} {c:} {unclosed", [&](const TemplateToken& token) {
    if (token.is_property) holes.push_back(std::string(token.name) + "|" + std::string(token.format));
  });
  EXPECT_THAT(holes, ElementsAre("a|F1", "b|"));

  // Rows whose format does not suit the value, such as "X" on 1.5 or "F2" on text, expect the
  // plain text of the value. The row with -0.04 expects no minus sign, because the rounded result
  // is zero.
  struct Case {
    nlohmann::ordered_json value;
    const char* format;
    const char* expected;
  } cases[] = {
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {-42, "D5", "-00042"},
      {3.14159, "F2", "3.14"},
      {2, "F", "2.00"},
      {1234567.891, "N2", "1,234,567.89"},
      {0.256, "P1", "25.6 %"},
      {1234.5, "E3", "1.235E+003"},  // a half, away from zero
      {3.14159, "0.0", "3.1"},
      {1234.5, "#,##0.00", "1,234.50"},
      {2.5, "0.##", "2.5"},
      {0.5, "#.##", ".5"},
      {7, "000", "007"},
      {-0.04, "0.0", "0.0"},
      {1.5, "X", "1.5"},
      {100000.0, "X", "100000"},
      {1.5e-7, "X", "1.5E-07"},
      // Halves round away from zero, on the exact binary value.
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},
      {1.005, "F2", "1.00"},  // 1.00499999999999989...
      {0.5, "0", "1"},
      {2.5, "N0", "3"},
      {1.25, "E1", "1.3E+000"},
      {-1.25, "e1", "-1.3e+000"},
      {9.96, "E1", "1.0E+001"},
      {0.0, "E2", "0.00E+000"},
      {"text", "F2", "text"},
      {true, "0.0", "true"},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderFormatted(c.value, c.format), c.expected) << c.format;
  // Long renderings are whole, not cut or dropped.
  const std::string huge = RenderFormatted(1e308, "F99");
  // 1e308 has 309 digits before the point, then come the point and 99 decimals.
  EXPECT_EQ(huge.size(), 309u + 1 + 99);
  EXPECT_EQ(huge.substr(0, 2), "10");
  // Each "0" after the point demands a digit, so 0.5 is followed by 499 zeros that must not be
  // trimmed.
  EXPECT_EQ(RenderFormatted(0.5, "0." + std::string(500, '0')), "0.5" + std::string(499, '0'));
}

TEST(RoundTripTime, SevenFractionalDigitsInUniversalTime) {
  EXPECT_EQ(FormatRoundTripTime(kNow), "2024-05-01T12:34:56.1234567Z");
  // The epoch shows that zero decimals are written out and not left off.
  EXPECT_EQ(FormatRoundTripTime(system_clock::time_point{}), "1970-01-01T00:00:00.0000000Z");
  EXPECT_EQ(ToLogValue(kNow), "2024-05-01T12:34:56.1234567Z");
}

}  // namespace
}  // namespace core
