/*
 * Pins the contract of a round-trip measurement without sending any traffic: which host names are
 * accepted, how a result settles, and how the scripted probe mimics both. A caller polls the
 * shared result that Start returns, and a negative time means failure.
 */
#include "platform/net/round_trip_probe.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/net/scripted_round_trip_probe.h"

namespace net {
namespace {

// A dot-separated label may have 63 characters but not 64, and shell metacharacters, spaces and
// newlines are refused.
TEST(RoundTripProbe, HostNamesAreCheckedBeforeAnyLookup) {
  struct Case {
    std::string host;
    bool valid;
  };
  // clang-format off
  const Case cases[] = {
      {"eu-1.rooms.example", true}, {"127.0.0.1", true}, {"::1", true}, {"fe80::1", true}, {"a", true},
      {std::string(63, 'a') + ".b", true},
      {"", false}, {std::string(64, 'a') + ".b", false}, {std::string(254, 'a'), false},
      {"-lead.example", false}, {"trail-.example", false}, {"a..b", false}, {".a", false},
      {"a b", false}, {"a;reboot", false}, {"$(id)", false}, {"`id`", false}, {"a|b", false},
      {"host\n", false}, {"::1;id", false}, {"a/../b", false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(IsValidHostName(c.host), c.valid) << c.host;

  RoundTripProbe probe;
  const auto refused = probe.Start("a;reboot");
  EXPECT_TRUE(refused->IsDone());  // at once, nothing looked up
  EXPECT_LT(refused->TimeMs(), 0);
}

TEST(RoundTrip, TheFirstFinishCountsAndTheDeadlineEndsAnUnansweredOne) {
  RoundTrip trip;
  EXPECT_FALSE(trip.IsDone());
  trip.Finish(12.5);
  trip.Finish(3);
  EXPECT_TRUE(trip.IsDone());
  EXPECT_DOUBLE_EQ(trip.TimeMs(), 12.5);

  // The deadline is already 1 ms past, so the trip reads as done and failed though nothing calls
  // Finish.
  const RoundTrip late(RoundTrip::Clock::now() - std::chrono::milliseconds(1));
  EXPECT_TRUE(late.IsDone());
  EXPECT_LT(late.TimeMs(), 0);

  RoundTrip failed;
  // Every failure reads as the same value: -7 becomes -1.
  failed.Finish(-7);
  EXPECT_EQ(failed.TimeMs(), -1);
}

TEST(ScriptedRoundTripProbe, AnswersAsScriptedAndRecordsTheHosts) {
  ScriptedRoundTripProbe probe;
  probe.Answer("a", 20);
  probe.Hold("b");
  // Start reads the script when called, so Answer and Hold must come first.
  const auto a = probe.Start("a");
  const auto b = probe.Start("b");
  const auto c = probe.Start("c");
  EXPECT_DOUBLE_EQ(a->TimeMs(), 20);
  EXPECT_FALSE(b->IsDone());
  EXPECT_TRUE(c->IsDone());
  EXPECT_LT(c->TimeMs(), 0);
  // The probe keeps the same RoundTrip that b points to, so finishing it here shows through b.
  probe.FinishPending("b", 7);
  EXPECT_DOUBLE_EQ(b->TimeMs(), 7);
  EXPECT_EQ(probe.Started(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace net
