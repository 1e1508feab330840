#include "services/framework/ntp_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/build_date.h"
#include "services/framework/plausible_time.h"

namespace services {
namespace {

// A server reply to the request stamped `originate`, with the given transmit timestamp.
NtpPacket Reply(uint64_t originate, uint32_t seconds, uint32_t fraction, uint8_t first = 0x24, uint8_t stratum = 2) {
  NtpPacket p{};
  p[0] = first;
  p[1] = stratum;
  for (int i = 0; i < 8; ++i) p[kNtpOriginateOffset + i] = static_cast<uint8_t>(originate >> (56 - 8 * i));
  for (int i = 0; i < 4; ++i) {
    p[kNtpTransmitOffset + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
    p[kNtpTransmitOffset + 4 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
  }
  return p;
}

// The NTP seconds of Unix `seconds`, in whichever era holds them (the 32 bits wrap in 2036).
uint32_t NtpSecondsOf(int64_t unix_seconds) { return static_cast<uint32_t>(unix_seconds + kNtpUnixOffsetSeconds); }

// A day after the build's date: a time the build can run at.
constexpr int64_t kPlausibleUnixSeconds = core::kBuildDateUnixSeconds + 86400;

TEST(NtpFormat, RequestIsAClientPacketCarryingItsTransmitTimestamp) {
  const NtpPacket request = BuildNtpRequest(0x0102030405060708ULL);
  EXPECT_EQ(request.size(), 48u);
  EXPECT_EQ(request[0], 0x23);
  for (size_t i = 1; i < kNtpTransmitOffset; ++i) EXPECT_EQ(request[i], 0) << i;
  EXPECT_EQ(std::vector<uint8_t>(request.begin() + 40, request.end()), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(NtpFormat, TimestampsBecomeUnixMillisecondsAcrossThe2036Era) {
  struct Case {
    uint32_t seconds;
    uint32_t fraction;
    int64_t unix_millis;
  };
  // clang-format off
  const Case cases[] = {
      {2208988800u, 0,           0},                 // 1970-01-01
      {2208988800u, 0x80000000u, 500},               // half a second
      {2208988801u, 0xFFFFFFFFu, 1999},              // the fraction truncates
      {3976214400u, 0,           1767225600000},     // 2026-01-01
      {0xFFFFFFFFu, 0,           2085978495000},     // the last second of era 0
      {0u,          0,           2085978496000},     // 2036-02-07 06:28:16: era 1 begins
      {1u,          0x40000000u, 2085978497250},
      {0x7FFFFFFFu, 0,           4233462143000},     // 2104, the last second read as era 1
      {0x80000000u, 0,           -61505152000},      // 1968-01-20, the first second read as era 0
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(NtpTimestampToUnixMillis(c.seconds, c.fraction), c.unix_millis) << c.seconds;
  }
}

TEST(NtpFormat, RepliesAreCheckedBeforeTheirTimeIsTrusted) {
  constexpr uint64_t kStamp = 0x1122334455667788ULL;
  const uint32_t kSeconds = NtpSecondsOf(kPlausibleUnixSeconds);
  struct Case {
    NtpPacket reply;
    const char* refusal;  // empty: accepted
  };
  // clang-format off
  const Case cases[] = {
      {Reply(kStamp, kSeconds, 0),                     ""},
      {Reply(kStamp, kSeconds, 0, 0x1C),               ""},                 // version 3 server
      {Reply(kStamp, kSeconds, 0, 0x23),               "mode 3"},           // our own request echoed
      {Reply(kStamp, kSeconds, 0, 0x25),               "mode 5"},
      {Reply(kStamp, kSeconds, 0, 0x24, 0),            "stratum 0"},        // kiss-of-death
      {Reply(kStamp, kSeconds, 0, 0x24, 16),           "stratum 16"},
      {Reply(kStamp, kSeconds, 0, 0xE4),               "not synchronised"}, // leap alarm
      {Reply(kStamp + 1, kSeconds, 0),                 "originate"},
      {Reply(kStamp, 0, 0),                            "zero transmit"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const NtpReplyCheck check = CheckNtpReply(c.reply, kStamp);
    if (*c.refusal == 0) {
      EXPECT_EQ(check.unix_millis, kPlausibleUnixSeconds * 1000) << check.refusal;
    } else {
      EXPECT_FALSE(check.unix_millis) << c.refusal;
      EXPECT_NE(check.refusal.find(c.refusal), std::string::npos) << check.refusal;
    }
  }
  const NtpPacket full = Reply(kStamp, kSeconds, 0);
  EXPECT_FALSE(CheckNtpReply(std::span<const uint8_t>(full.data(), 47), kStamp).unix_millis);
}

// The rule the HTTP time service is held to too: from the build's date to decades after it, whatever the era.
TEST(NtpFormat, OnlyATimeTheBuildCanRunAtIsTrusted) {
  constexpr uint64_t kStamp = 0x0102030405060708ULL;
  const int64_t floor = core::kBuildDateUnixSeconds;
  const std::string before = std::string(" is before the build's date ") + core::kBuildDateText;
  const std::string past = std::string(" is past the build's date ") + core::kBuildDateText + " by more than 50 years";
  struct Case {
    const char* name;
    NtpPacket reply;
    std::optional<int64_t> unix_millis;  // none: refused
    std::string refusal;
  };
  const Case cases[] = {
      {"1970", Reply(kStamp, NtpSecondsOf(0), 0), std::nullopt, "the time 1970-01-01 00:00:00 UTC" + before},
      {"1968, the first second of era 0", Reply(kStamp, 0x80000000u, 0), std::nullopt,
       "the time 1968-01-20 03:14:08 UTC" + before},
      {"a second before the build's date", Reply(kStamp, NtpSecondsOf(floor - 1), 0), std::nullopt, before},
      {"a millisecond before it", Reply(kStamp, NtpSecondsOf(floor - 1), 0xFFFFFFFFu), std::nullopt, before},
      {"the build's date", Reply(kStamp, NtpSecondsOf(floor), 0), floor * 1000, ""},
      {"a second after it", Reply(kStamp, NtpSecondsOf(floor + 1), 0), (floor + 1) * 1000, ""},
      {"the last second of the span", Reply(kStamp, NtpSecondsOf(kLatestPlausibleUnixSeconds), 0),
       kLatestPlausibleUnixSeconds * 1000, ""},
      {"a second past it", Reply(kStamp, NtpSecondsOf(kLatestPlausibleUnixSeconds + 1), 0), std::nullopt,
       "the year " + std::to_string(static_cast<int>(core::kBuildDate.year()) + 50) + past},
  };
  for (const Case& c : cases) {
    const NtpReplyCheck check = CheckNtpReply(c.reply, kStamp);
    EXPECT_EQ(check.unix_millis, c.unix_millis) << c.name << ": " << check.refusal;
    EXPECT_NE(check.refusal.find(c.refusal), std::string::npos) << c.name << ": " << check.refusal;
    EXPECT_EQ(check.refusal.empty(), c.refusal.empty()) << c.name << ": " << check.refusal;
  }
  // An empty datagram and one of garbage say what they are.
  EXPECT_EQ(CheckNtpReply({}, kStamp).refusal, "reply of 0 bytes");
  NtpPacket garbage;
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(0xA7 + 31 * i);
  const NtpReplyCheck check = CheckNtpReply(garbage, kStamp);
  EXPECT_FALSE(check.unix_millis);
  EXPECT_EQ(check.refusal, "mode 7");
}

}  // namespace
}  // namespace services
