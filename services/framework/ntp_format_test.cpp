#include "services/framework/ntp_format.h"

#include <gtest/gtest.h>

#include <vector>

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
  constexpr uint32_t kSeconds = 3976214400u;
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
      EXPECT_EQ(check.unix_millis, 1767225600000) << check.refusal;
    } else {
      EXPECT_FALSE(check.unix_millis) << c.refusal;
      EXPECT_NE(check.refusal.find(c.refusal), std::string::npos) << check.refusal;
    }
  }
  const NtpPacket full = Reply(kStamp, kSeconds, 0);
  EXPECT_FALSE(CheckNtpReply(std::span<const uint8_t>(full.data(), 47), kStamp).unix_millis);
}

}  // namespace
}  // namespace services
