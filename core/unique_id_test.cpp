/*
 * Checks identifiers from text to bytes and back, along with the three generators and both
 * orderings. Parsing and name-based generation are compared with fixed texts, while random and
 * sequential results are checked by their version bits, distinctness and order. The time-based
 * generator is also run on a scripted clock, which makes its waiting and its clock sequence
 * predictable to the digit.
 */
#include "core/unique_id.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <unordered_set>

namespace core {
namespace {

using ::testing::ThrowsMessage;

TEST(UniqueIdParse, AcceptsBracedHyphenatedAndPlainForms) {
  const UniqueId braced = UniqueId::Parse("{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}");
  EXPECT_EQ(braced, UniqueId::NamespaceDNS);
  EXPECT_EQ(braced.ToString(), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
  EXPECT_EQ(UniqueId::Parse("6ba7b8109dad11d180b400c04fd430c8"), UniqueId::NamespaceDNS);
  // The three characters before the first hex digit are skipped, and reading stops after the last
  // digit, so the trailing word does no harm.
  EXPECT_EQ(UniqueId("<< 6ba7b811-9dad-11d1-80b4-00c04fd430c8 trailing"), UniqueId::NamespaceURL);
}

TEST(UniqueIdParse, ReportsFormatErrors) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"6ba7b8109dad11d180b400c04fd430c", "Unrecognized format"},  // 31 digits
      {"", "Unrecognized format"},
      {"6ba7b8109-dad-11d1-80b4-00c04fd430c8", "Not a hex character"},  // misplaced hyphen read as digits
      {"6ba7b810-9dad-11d1-80b4-00c04fd430cZ", "Not a hex character"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { UniqueId::Parse(c.text); }, ThrowsMessage<UniqueIdFormatError>(c.message)) << c.text;
    // Starts from a value other than Empty, so the check below proves that a failed TryParse
    // overwrites the result.
    UniqueId result = UniqueId::NamespaceDNS;
    EXPECT_FALSE(UniqueId::TryParse(c.text, result));
    EXPECT_EQ(result, UniqueId::Empty);
  }
}

TEST(UniqueIdGenerate, NameBasedMatchesTheRfcVector) {
  const UniqueId id = UniqueId::GenerateName(UniqueId::NamespaceDNS, "abc");
  EXPECT_EQ(id.ToString(), "6cb8e707-0fc5-5f55-88d4-d4fed43e64a8");
  // The 5 is the first digit of the third group, 5f55; the 8 that opens 88d4 carries the variant.
  EXPECT_EQ(id.Version(), 5);
  EXPECT_EQ(UniqueId::GenerateName(UniqueId::NamespaceDNS, "python.org").ToString(),
            "886313e1-3b8a-5372-9b90-0c9aee199e5d");
}

TEST(UniqueIdGenerate, RandomIsVersionFourAndDistinct) {
  // Inserting relies on both std::hash and operator==, so this exercises them as well.
  std::unordered_set<UniqueId> seen;
  for (int i = 0; i < 100; ++i) {
    const UniqueId id = UniqueId::Generate();
    EXPECT_EQ(id.Version(), 4);
    EXPECT_EQ(id.D() & 0xC0, 0x80);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(UniqueIdGenerate, SequentialIsVersionOneAndSortsByTime) {
  const UniqueId first = UniqueId::GenerateSequential();
  const UniqueId second = UniqueId::GenerateSequential();
  EXPECT_EQ(first.Version(), 1);
  // These two node bits are forced to one whatever the random bytes were.
  EXPECT_EQ(first.F() & 0x03, 0x03);
  EXPECT_EQ(UniqueId::SequentialComparer().Compare(first, second), -1);
  EXPECT_EQ(UniqueId::SequentialComparer().Compare(second, first), 1);
  // The random identifier is version 4, which the comparer refuses even though the other argument
  // is valid.
  EXPECT_THAT([&] { UniqueId::SequentialComparer().Compare(first, UniqueId::Generate()); },
              ThrowsMessage<UniqueIdFormatError>("UniqueId's must be version 1"));
}

TEST(TimeBasedGenerator, EncodesTheTimestampAndMovesTheSequenceWhenTheClockGoesBack) {
  using namespace std::chrono;
  // Unix epoch: 0x01B21DD213814000 ticks after 1582-10-15.
  std::vector<system_clock::time_point> times = {system_clock::time_point{}, system_clock::time_point{},
                                                 system_clock::time_point{nanoseconds{100}},
                                                 system_clock::time_point{}};
  size_t next = 0;
  // Each reading takes the next scripted time and the last one repeats. The constructor takes the
  // first; the first Next takes the second, equal to it, and then the third, one tick later. The
  // second Next takes the fourth, which is back at the epoch.
  TimeBasedUniqueIdGenerator generator([&] { return times[std::min(next++, times.size() - 1)]; },
                                       {0x12, 0x34, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55});
  // Creation read the epoch, so the first identifier waits for the next tick.
  const UniqueId later = generator.Next();
  // The version turns 01b2 into 11b2, the variant turns sequence byte 12 into 92, and the node's
  // first byte 00 becomes 03.
  EXPECT_EQ(later.ToString(), "13814001-1dd2-11b2-9234-031122334455");
  const UniqueId back = generator.Next();
  // The clock went back one tick, so the sequence moves from 1234 to 1235 and appears as 9235.
  EXPECT_EQ(back.ToString(), "13814000-1dd2-11b2-9235-031122334455");
  // Time decides before the sequence does: a is smaller in back, so its higher sequence is never
  // looked at.
  EXPECT_EQ(UniqueId::SequentialComparer().Compare(back, later), -1);
}

TEST(UniqueIdForms, BytesStreamAndOrder) {
  const UniqueId id = UniqueId::NamespaceDNS;
  const auto bytes = id.ToByteArray();
  EXPECT_EQ(bytes[0], 0x6b);
  EXPECT_EQ(UniqueId::FromBytes(bytes), id);
  const auto stream = id.Serialize();
  // The stream form starts with the lowest byte of a and, at index 4, the lowest byte of b.
  EXPECT_EQ(stream[0], 0x10);
  EXPECT_EQ(stream[4], 0xad);
  EXPECT_EQ(UniqueId::Deserialize(stream), id);
  EXPECT_THAT([&] { UniqueId::FromBytes(std::span(bytes.data(), 15)); },
              ThrowsMessage<std::invalid_argument>("Array length should be at least 16"));

  // Seventeen bytes with offset 1 fit exactly; the sixteen-byte array below is one short for the
  // same offset.
  std::array<uint8_t, 17> array{};
  EXPECT_EQ(id.GetBytes(array, 1), 16);
  EXPECT_EQ(array[1], 0x6b);
  std::array<uint8_t, 16> exact{};
  EXPECT_THAT([&] { id.GetBytes(exact, 1); }, ThrowsMessage<std::invalid_argument>("Array doesn't fit data"));

  // Unsigned order: 8... is after 7... although negative as a signed 32-bit number.
  const UniqueId seven = UniqueId::Parse("7fffffff-0000-0000-0000-000000000000");
  const UniqueId eight = UniqueId::Parse("80000000-0000-0000-0000-000000000000");
  EXPECT_EQ(eight.CompareTo(seven), 1);
  EXPECT_EQ(seven.CompareTo(eight), -1);
  EXPECT_EQ(seven.CompareTo(seven), 0);
  EXPECT_LT(seven, eight);
  // Version() reports a version only under the right variant, so this also shows that FromBytes
  // set both. Empty has no variant bits and reports 0.
  EXPECT_EQ(UniqueId::FromBytes(std::array<uint8_t, 16>{}, 3).Version(), 3);
  EXPECT_EQ(UniqueId::Empty.Version(), 0);
}

}  // namespace
}  // namespace core
