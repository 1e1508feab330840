// The buffer keeps its capacity apart from what was written: growth keeps
// the bytes before it, and a reused writer shows only the current message.

#include "match/networking/byte_writer.h"

#include <gtest/gtest.h>

#include <vector>

namespace networking {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteWriter, GrowingKeepsTheBytesWrittenAndAResetShowsOnlyTheNextMessage) {
  ByteWriter writer;
  writer.WriteUInt16(0x0201);
  const Bytes large(1000, 0xAB);
  writer.WriteBytes(large);
  writer.WriteUInt32(0x06050403);
  ASSERT_EQ(writer.Size(), 1006u);
  EXPECT_EQ(writer.ToArray()[0], 0x01);
  EXPECT_EQ(writer.ToArray()[1], 0x02);
  EXPECT_EQ(writer.ToArray()[1001], 0xAB);
  EXPECT_EQ(Bytes(writer.Bytes().begin() + 1002, writer.Bytes().end()), (Bytes{3, 4, 5, 6}));

  writer.Reset();
  EXPECT_EQ(writer.Size(), 0u);
  EXPECT_TRUE(writer.Bytes().empty());
  writer.WriteUInt8(7);
  writer.WriteBytes({});
  writer.WriteUInt16(0);
  writer.PatchUInt16(1, 0x0908);
  EXPECT_EQ(writer.ToArray(), (Bytes{7, 8, 9}));
}

}  // namespace
}  // namespace networking
