// Every reader against truncated, mutated and random bytes on every
// encoding: each read ends in a body or a FormatError, never in a crash, an
// unbounded allocation or another exception. Run under the address sanitizer
// to catch reads outside the bytes.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "match/networking/wire_test_support.h"

namespace networking {
namespace {

using testing::Encoding;
using Bytes = std::vector<uint8_t>;

struct Reader {
  std::string name;
  std::function<std::vector<uint8_t>(Encoding)> sample;  // a valid encoding
  std::function<void(Encoding, const Bytes&)> read;      // throws FormatError on malformed bytes
};

template <typename T>
Reader Make(std::string name, T sample) {
  return {std::move(name), [sample](Encoding e) { return testing::Encode(e, sample); },
          [](Encoding e, const Bytes& bytes) { (void)testing::Decode<T>(e, bytes); }};
}

// Every body of the catalogue, and the parts of the match-end body read on their own.
std::vector<Reader> EveryReader() {
  std::vector<Reader> readers;
  for (const testing::SampleBody& body : testing::SampleBodies()) {
    readers.push_back({body.name, body.encode,
                       [read = body.read](Encoding e, const Bytes& bytes) { read(*testing::MakeReader(e, bytes)); }});
  }
  readers.push_back(Make("EndMatchPrize", EndMatchPrize(1, "gold", "t")));
  readers.push_back(Make("MatchEndArenaOfferMessage", MatchEndArenaOfferMessage()));
  return readers;
}

// True when the read ended in a body or a FormatError; anything else fails the test.
bool ReadEndsCleanly(const Reader& reader, Encoding e, const Bytes& bytes, bool* refused) {
  try {
    reader.read(e, bytes);
    *refused = false;
  } catch (const FormatError&) {
    *refused = true;
  } catch (const std::exception& other) {
    ADD_FAILURE() << reader.name << " on " << testing::Name(e) << " threw " << other.what();
    return false;
  }
  return true;
}

TEST(ReaderFuzz, EveryTruncationOfAValidBodyIsRefused) {
  for (const Reader& reader : EveryReader()) {
    for (Encoding e : testing::kEncodings) {
      const Bytes whole = reader.sample(e);
      bool refused = true;
      ASSERT_TRUE(ReadEndsCleanly(reader, e, whole, &refused));
      EXPECT_FALSE(refused) << reader.name << " on " << testing::Name(e);
      for (size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length));
        ASSERT_TRUE(ReadEndsCleanly(reader, e, cut, &refused));
        EXPECT_TRUE(refused) << reader.name << " on " << testing::Name(e) << " cut to " << length;
      }
    }
  }
}

TEST(ReaderFuzz, MutatedAndRandomBytesEndInABodyOrAFormatError) {
  std::mt19937 random(20240501);
  std::uniform_int_distribution<int> byte(0, 255);
  for (const Reader& reader : EveryReader()) {
    for (Encoding e : testing::kEncodings) {
      const Bytes whole = reader.sample(e);
      bool refused = false;
      for (int round = 0; round < 300; ++round) {
        Bytes mutated = whole;
        const int flips = 1 + round % 4;
        for (int i = 0; i < flips && !mutated.empty(); ++i) {
          mutated[static_cast<size_t>(random()) % mutated.size()] = static_cast<uint8_t>(byte(random));
        }
        ASSERT_TRUE(ReadEndsCleanly(reader, e, mutated, &refused));

        Bytes noise(static_cast<size_t>(random() % 96));
        for (uint8_t& b : noise) b = static_cast<uint8_t>(byte(random));
        ASSERT_TRUE(ReadEndsCleanly(reader, e, noise, &refused));
      }
    }
  }
}

TEST(ReaderFuzz, HugeCountsAreRefusedBeforeAnythingIsAllocated) {
  const Bytes max_count = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0};
  const Bytes max_int16 = {0xFF, 0x7F, 0, 0};
  for (Encoding e : testing::kEncodings) {
    EXPECT_THROW(testing::Decode<InputMessage>(e, max_count), FormatError);
    EXPECT_THROW(testing::Decode<EquippedMessage>(e, max_count), FormatError);
    EXPECT_THROW(testing::Decode<PrepareMatchMessage>(e, max_count), FormatError);
    EXPECT_THROW(testing::Decode<MatchEndedMessage>(e, max_int16), FormatError);
    EXPECT_THROW(testing::Decode<ReplayMatchEndedMessage>(e, max_int16), FormatError);
    const Bytes negative = {0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_THROW(testing::Decode<InputMessage>(e, negative), FormatError);
  }
}

}  // namespace
}  // namespace networking
