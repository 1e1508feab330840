/*
 * Checks WriteTests and ReadTests against each other: written lists must read back equal, and
 * bytes damaged at a chosen spot must give no list at all. The damaging tests change a copy of the
 * bytes written for kSample, finding the spot by searching for a stored name or by adding up the
 * record sizes of the fixed layout. A layout change therefore moves those offsets too.
 */
#include "services/ab_tests_format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace services::ab_tests {
namespace {

// Not gtest's Test inside the test bodies.
using StoredTest = services::ab_tests::Test;

// Covers empty texts together with a negative version in the second element, and a two-byte UTF-8
// character in the third.
const std::vector<StoredTest> kSample = {
    {"shop_layout", "B", 3, "active"},
    {"", "", -2, ""},
    {"tutorial \xC3\xA9", "control", 0, "finished"},
};

// Overwrites four bytes in place, lowest first: 4097 becomes 01 10 00 00. The unsigned cast turns
// -1 into FF FF FF FF. The caller keeps at + 3 inside the string.
void WriteLength(std::string& bytes, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

TEST(ABTestsFormat, ListsOfAnySizeReadBackUnchanged) {
  const std::vector<std::vector<StoredTest>> lists = {{}, {kSample[0]}, kSample};
  for (const auto& tests : lists) EXPECT_EQ(ReadTests(WriteTests(tests)), tests) << tests.size();
}

TEST(ABTestsFormat, TextsUpToTheLimitReadBackAndLongerOnesAreRefused) {
  // Both 1024 and 200 exceed 127, so their length prefixes need two bytes of seven bits each: 200
  // is stored as C8 01.
  const std::vector<StoredTest> longest = {{std::string(kMaxTextBytes, 'n'), std::string(200, 'g'), 1, "s"}};
  EXPECT_EQ(ReadTests(WriteTests(longest)), longest);
  // WriteTests has no failure result, so a text one byte too long shows up only when its output is
  // read back.
  const std::vector<StoredTest> too_long = {{std::string(kMaxTextBytes + 1, 'n'), "", 1, ""}};
  EXPECT_EQ(ReadTests(WriteTests(too_long)), std::nullopt);
}

TEST(ABTestsFormat, EmptyListHasTheFixedLayout) {
  const std::string bytes = WriteTests({});
  // Header 17, library 5 + 13, array 1 + 4 + 1 + 4 + 4 + 1 + 25 + 4, end 1.
  EXPECT_EQ(bytes.size(), 17u + 18u + 44u + 1u);
  EXPECT_EQ(static_cast<uint8_t>(bytes.front()), binary_object::kRecordHeader);
  EXPECT_EQ(static_cast<uint8_t>(bytes.back()), binary_object::kRecordMessageEnd);
}

TEST(ABTestsFormat, EveryTruncationAndTrailingByteIsRefused) {
  const std::string bytes = WriteTests(kSample);
  // Starts at the empty input and stops one byte short of the full, valid one.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_EQ(ReadTests(std::string_view(bytes).substr(0, length)), std::nullopt) << length;
  }
  EXPECT_EQ(ReadTests(bytes + '\0'), std::nullopt);
}

TEST(ABTestsFormat, OtherClassOrLibraryNamesAreRefused) {
  const std::string bytes = WriteTests(kSample);
  for (const std::string_view name : {kClassName, kLibraryName}) {
    std::string changed = bytes;
    const size_t at = changed.find(name);
    ASSERT_NE(at, std::string::npos);
    // Flipping one bit keeps the name's length, so the length prefixes still fit and the refusal
    // must come from comparing the name.
    changed[at + name.size() - 1] ^= 0x01;
    EXPECT_EQ(ReadTests(changed), std::nullopt) << name;
  }
  std::string member = bytes;
  member[member.find("version")] = 'V';
  EXPECT_EQ(ReadTests(member), std::nullopt);
}

TEST(ABTestsFormat, OversizedLengthsAreRefusedBeforeAllocation) {
  const std::string bytes = WriteTests(kSample);
  // The array length follows header (17), library (18) and the array's id, type and rank (10).
  const size_t length_at = 17 + 18 + 1 + 4 + 1 + 4;
  // 4 is within the limit of 4096, but three elements are stored, so reading must fail where the
  // fourth should begin.
  for (const int32_t length : {kMaxTests + 1, 0x7FFFFFFF, -1, 4}) {
    std::string changed = bytes;
    WriteLength(changed, length_at, length);
    EXPECT_EQ(ReadTests(changed), std::nullopt) << length;
  }
  // A text length prefix announcing 2^28 bytes, and one of six bytes.
  std::string huge = bytes;
  // The text has 11 bytes, so its length prefix is the single byte before it.
  const size_t text_at = huge.find("shop_layout") - 1;
  huge.replace(text_at, 1, "\x80\x80\x80\x80\x01");
  EXPECT_EQ(ReadTests(huge), std::nullopt);
  std::string long_prefix = bytes;
  // The low seven bits of 8B give 11, the true length, and the other bytes add nothing, so the
  // prefix is wrong by its size alone. The count 6 keeps the final zero byte, where a plain
  // literal would end.
  long_prefix.replace(text_at, 1, "\x8B\x80\x80\x80\x80\x00", 6);
  EXPECT_EQ(ReadTests(long_prefix), std::nullopt);
}

TEST(ABTestsFormat, RandomCorruptionNeverCrashes) {
  const std::string bytes = WriteTests(kSample);
  // A fixed seed repeats the same corruptions on each run.
  std::mt19937 random(41);
  for (int round = 0; round < 2000; ++round) {
    std::string changed = bytes;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) changed[random() % changed.size()] = static_cast<char>(random() & 0xFF);
    const auto tests = ReadTests(changed);
    // A changed letter or version digit can still leave a valid list, so acceptance is allowed and
    // just the element count is bounded.
    if (tests) {
      EXPECT_LE(tests->size(), kSample.size());
    }
  }
}

}  // namespace
}  // namespace services::ab_tests
