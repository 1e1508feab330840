/*
 * Checks the span and date texts against fixed examples, mostly in both directions. Accepted spans
 * sit in one table that is formatted and parsed back, and refused texts run through loops that
 * print the text that failed. The date tests go down to single nanoseconds at both ends of the
 * range.
 */
#include "services/framework/time_text.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::nanoseconds;
using std::chrono::seconds;

TEST(TimeText, TimeSpansRoundTripInConstantFormat) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {TimeSpan::zero(),                                   "00:00:00"},
      {seconds(90),                                        "00:01:30"},
      {-(hours(1) + milliseconds(250)),                    "-01:00:00.2500000"},
      {days(2) + hours(3) + minutes(4) + seconds(5),       "2.03:04:05"},
      {nanoseconds(100),                                   "00:00:00.0000001"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTimeSpan(c.span), c.text);
    EXPECT_EQ(ParseTimeSpan(c.text), c.span) << c.text;
  }
  // The parser takes more than the formatter writes: one-digit fields and a short fraction.
  EXPECT_EQ(ParseTimeSpan("1:2:3.5"), hours(1) + minutes(2) + seconds(3) + milliseconds(500));
}

// Each text breaks one rule of the parser: "12:30" lacks the seconds, "1.2.3:00:00" has a '.'
// where a colon must follow the hours, and 999999 days exceed the cap.
TEST(TimeText, TimeSpanTextsThatAreNotSpansAreRefused) {
  for (const char* text : {"", "-", "12", "12:30", "24:00:00", "00:60:00", "00:00:60", "1.2.3:00:00", "00:00:00.",
                           "00:00:00.12345678", " 00:00:00", "00:00:00Z", "999999.00:00:00", "--00:00:00"}) {
    EXPECT_FALSE(ParseTimeSpan(text)) << text;
  }
}

TEST(TimeText, InstantsRoundTripAndWholeSecondsReadBack) {
  const Instant instant = Instant(milliseconds(1767225600123));
  EXPECT_EQ(FormatRoundTrip(instant), "2026-01-01T00:00:00.1230000Z");
  EXPECT_EQ(ParseDateText(FormatRoundTrip(instant)), instant);
  // One o'clock at an offset of +01:00 is midnight UTC, so both texts name the same instant.
  EXPECT_EQ(ParseDateText("2026-01-01T01:00:00.123+01:00"), instant);
  EXPECT_EQ(FormatWholeSeconds(instant), "2026-01-01 00:00:00");
  EXPECT_EQ(ParseDateText("2026-01-01 00:00:00"), Instant(milliseconds(1767225600000)));
  for (const char* text : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-01-01T00:00:00Zjunk"}) {
    EXPECT_FALSE(ParseDateText(text)) << text;
  }
}

TEST(TimeText, DatesBeyondWhatAnInstantHoldsAreRefused) {
  // The core reads years 1 to 9999; an Instant's nanoseconds span 1677-09-21 to 2262-04-11.
  for (const char* text : {"0001-01-01T00:00:00Z", "1677-09-21T00:12:43Z", "2262-04-11T23:47:17Z",
                           "9999-12-31T23:59:59.9999999Z", "2262-04-12 00:30:00-01:00"}) {
    EXPECT_FALSE(ParseDateText(text)) << text;
  }
  // The smallest nanosecond count ends in 08 and the largest in 07, so the nearest whole 100 ns
  // ticks inside the range lie 8 ns after the minimum and 7 ns before the maximum.
  EXPECT_EQ(ParseDateText("1677-09-21T00:12:43.1452242Z"), Instant::min() + nanoseconds(8));
  EXPECT_EQ(ParseDateText("2262-04-11T23:47:16.8547758Z"), Instant::max() - nanoseconds(7));
}

}  // namespace
}  // namespace services
