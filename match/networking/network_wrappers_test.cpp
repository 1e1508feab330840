// The three encodings byte by byte, their limits, and reading back.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "match/networking/wire_test_support.h"

namespace networking {
namespace {

using testing::Decode;
using testing::Encoding;
using testing::MakeReader;
using testing::MakeWriter;
using Bytes = std::vector<uint8_t>;

// Runs `write` against a new writer of the given encoding and hands back a copy of its bytes. The
// check for failure does not end the test, and it matters because a refused value writes nothing:
// without it a refusal would only show up later as an odd byte mismatch.
Bytes Write(Encoding encoding, const std::function<void(INetworkWriter&)>& write) {
  auto writer = MakeWriter(encoding);
  write(*writer);
  EXPECT_FALSE(writer->Failed()) << writer->Error();
  return writer->ToArray();
}

// One write operation and the bytes expected of it on each transport; `what` names the row when a
// comparison fails.
struct EncodingCase {
  const char* what;
  std::function<void(INetworkWriter&)> write;
  Bytes udp, package, legacy;
};

// The expected bytes are spelled out instead of being read back, so a mistake made alike in a
// writer and its reader still shows. For example "é" is two UTF-8 bytes: UdpLibrary puts the int32
// count 2 before them, MultiplayerPackage the uint16 2 + 1 = 3, and LegacyNet the uint16 2. The
// rows for empty and absent values differ only in the MultiplayerPackage column, where empty is 1
// and absent is 0.
TEST(WireEncodings, EveryOperationWritesTheBytesOfItsTransport) {
  // clang-format off
  const std::vector<EncodingCase> cases = {
      {"string é", [](INetworkWriter& w) { w.Write("\xC3\xA9"); },
       {0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}, {0x03, 0x00, 0xC3, 0xA9}, {0x02, 0x00, 0xC3, 0xA9}},
      {"empty string", [](INetworkWriter& w) { w.Write(""); }, {0, 0, 0, 0}, {0x01, 0x00}, {0, 0}},
      {"absent string", [](INetworkWriter& w) { w.WriteAbsentString(); }, {0, 0, 0, 0}, {0, 0}, {0, 0}},
      {"char U+0141", [](INetworkWriter& w) { w.Write(u'\u0141'); }, {0x41, 0x01}, {0x41, 0x01}, {0x41}},
      {"bools", [](INetworkWriter& w) { w.Write(true), w.Write(false); }, {1, 0}, {1, 0}, {1, 0}},
      {"int16 -2", [](INetworkWriter& w) { w.Write(int16_t{-2}); }, {0xFE, 0xFF}, {0xFE, 0xFF}, {0xFE, 0xFF}},
      {"int32 0x01020304", [](INetworkWriter& w) { w.Write(int32_t{0x01020304}); },
       {4, 3, 2, 1}, {4, 3, 2, 1}, {4, 3, 2, 1}},
      {"int64 1", [](INetworkWriter& w) { w.Write(int64_t{1}); },
       {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"float 1", [](INetworkWriter& w) { w.Write(1.0f); }, {0, 0, 0x80, 0x3F}, {0, 0, 0x80, 0x3F}, {0, 0, 0x80, 0x3F}},
      {"double -2", [](INetworkWriter& w) { w.Write(-2.0); },
       {0, 0, 0, 0, 0, 0, 0, 0xC0}, {0, 0, 0, 0, 0, 0, 0, 0xC0}, {0, 0, 0, 0, 0, 0, 0, 0xC0}},
      {"bytes and size, count 0", [](INetworkWriter& w) { w.WriteBytesAndSize({}); }, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0}},
      {"bytes and size AB", [](INetworkWriter& w) { w.WriteBytesAndSize(Bytes{0xA, 0xB}); },
       {2, 0, 0, 0, 0xA, 0xB}, {3, 0, 0, 0, 0xA, 0xB}, {2, 0, 0xA, 0xB}},
      {"absent bytes", [](INetworkWriter& w) { w.WriteAbsentBytesAndSize(); }, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}},
      {"raw bytes", [](INetworkWriter& w) { w.Write(std::span<const uint8_t>(Bytes{7, 8})); }, {7, 8}, {7, 8}, {7, 8}},
      {"color32", [](INetworkWriter& w) { w.Write(Color32{1, 2, 3, 4}); }, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"vector2 (1, -2)", [](INetworkWriter& w) { w.Write(Vector2{1, -2}); },
       {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}, {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}, {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0}},
  };
  // clang-format on
  for (const EncodingCase& c : cases) {
    EXPECT_EQ(Write(Encoding::UdpLibrary, c.write), c.udp) << c.what;
    EXPECT_EQ(Write(Encoding::MultiplayerPackage, c.write), c.package) << c.what;
    EXPECT_EQ(Write(Encoding::LegacyNet, c.write), c.legacy) << c.what;
  }
}

// The bytes carry no types or names, so the reads below must follow the order of the writes
// exactly; a line added to one half needs its partner at the same place in the other.
TEST(WireEncodings, EveryValueReadsBackOnEveryEncoding) {
  const Bytes blob = {0, 1, 254, 255};
  for (Encoding e : testing::kEncodings) {
    const Bytes bytes = Write(e, [&](INetworkWriter& w) {
      // The unsigned values lie above the range of the signed type of the same width (200 over
      // 127, 65000 over 32767), so a mix-up of signs changes the result.
      w.Write(uint8_t{200}), w.Write(int8_t{-5}), w.Write(int16_t{-300}), w.Write(uint16_t{65000});
      w.Write(int32_t{-70000}), w.Write(uint32_t{4000000000u}), w.Write(int64_t{-1}), w.Write(~uint64_t{0} - 1);
      // 0.25 is exact in binary, which allows a plain equality check, and 1e300 is far beyond the
      // range of a float, so a double narrowed on the way would not survive.
      w.Write(0.25f), w.Write(1e300), w.Write("héllo"), w.Write(u'z'), w.Write(true);
      // The same blob goes out twice: first bare, then behind its length.
      w.Write(std::span<const uint8_t>(blob)), w.WriteBytesAndSize(blob);
      w.Write(Vector3{1, 2, 3}), w.Write(Vector4{1, 2, 3, 4}), w.Write(Color{0.5f, 0.25f, 1, 0});
      w.Write(Color32{9, 8, 7, 6}), w.Write(Quaternion{0, 0, 0, 1});
    });
    // The reader only views `bytes`, so they stay in a named local that outlives it.
    auto r = MakeReader(e, bytes);
    EXPECT_EQ(r->ReadByte(), 200);
    EXPECT_EQ(r->ReadSByte(), -5);
    EXPECT_EQ(r->ReadInt16(), -300);
    EXPECT_EQ(r->ReadUInt16(), 65000);
    EXPECT_EQ(r->ReadInt32(), -70000);
    EXPECT_EQ(r->ReadUInt32(), 4000000000u);
    EXPECT_EQ(r->ReadInt64(), -1);
    EXPECT_EQ(r->ReadUInt64(), ~uint64_t{0} - 1);
    EXPECT_EQ(r->ReadSingle(), 0.25f);
    EXPECT_EQ(r->ReadDouble(), 1e300);
    EXPECT_EQ(r->ReadString(), "héllo");
    EXPECT_EQ(r->ReadChar(), u'z');
    EXPECT_TRUE(r->ReadBoolean());
    // The bare blob has no length on the wire, so the caller has to supply the 4.
    EXPECT_EQ(r->ReadBytes(4), blob);
    EXPECT_EQ(r->ReadBytesAndSize(), blob);
    EXPECT_EQ(r->ReadVector3(), (Vector3{1, 2, 3}));
    EXPECT_EQ(r->ReadVector4(), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(r->ReadColor(), (Color{0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(r->ReadColor32(), (Color32{9, 8, 7, 6}));
    EXPECT_EQ(r->ReadQuaternion(), (Quaternion{0, 0, 0, 1}));
    // Nothing left over means each read took as many bytes as its write produced; a wrong width in
    // the last value would otherwise go unnoticed.
    EXPECT_EQ(r->Remaining(), 0u) << testing::Name(e);
  }
}

// Two absent strings are written because each of the two string reads consumes one.
TEST(WireEncodings, AbsentStringsReadAsEmptyExceptOnTheMultiplayerPackage) {
  for (Encoding e : testing::kEncodings) {
    const Bytes bytes = Write(e, [](INetworkWriter& w) { w.WriteAbsentString(), w.WriteAbsentString(); });
    auto r = MakeReader(e, bytes);
    EXPECT_EQ(r->ReadString(), "");
    // UdpLibrary and LegacyNet write a count of 0 for absent and for empty alike, so the optional
    // read yields a present, empty string there.
    EXPECT_EQ(r->ReadOptionalString().has_value(), e != Encoding::MultiplayerPackage) << testing::Name(e);
  }
}

// The narrowing to one byte loses data: U+0141 is 0x0141, its low byte is 0x41, and that reads
// back as 'A'.
TEST(WireEncodings, LegacyNetCharIsItsLowByteAndOnlyOneIsTrue) {
  const Bytes bytes = Write(Encoding::LegacyNet, [](INetworkWriter& w) { w.Write(u'\u0141'); });
  EXPECT_EQ(MakeReader(Encoding::LegacyNet, bytes)->ReadChar(), u'A');

  // The byte 2 separates the two rules for booleans: it is non-zero but not equal to 1.
  const Bytes two = {2};
  EXPECT_FALSE(MakeReader(Encoding::LegacyNet, two)->ReadBoolean());
  EXPECT_TRUE(MakeReader(Encoding::UdpLibrary, two)->ReadBoolean());
  EXPECT_TRUE(MakeReader(Encoding::MultiplayerPackage, two)->ReadBoolean());
}

// The four bytes are the int32 -1. The string read takes such a count as empty, while the byte
// array read refuses it.
TEST(WireEncodings, UdpLibraryCountsOfZeroOrLessReadAsEmptyStrings) {
  const Bytes negative = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(MakeReader(Encoding::UdpLibrary, negative)->ReadString(), "");
  EXPECT_THROW(MakeReader(Encoding::UdpLibrary, negative)->ReadBytesAndSize(), FormatError);
}

// Each value is one step too long: 32768 bytes for a string, and 65536 for an array, which a
// uint16 count would wrap to 0. The lambdas capture both by reference, so these locals must
// outlive the cases.
TEST(WireEncodings, ValuesAnEncodingCannotCarryFailTheWriterAndWriteNothing) {
  const std::string long_string(32768, 'x');
  const Bytes long_bytes(65536, 1);
  struct Case {
    Encoding encoding;
    std::function<void(INetworkWriter&)> write;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {Encoding::LegacyNet, [&](INetworkWriter& w) { w.Write(long_string); }},
      {Encoding::MultiplayerPackage, [&](INetworkWriter& w) { w.Write(long_string); }},
      {Encoding::LegacyNet, [&](INetworkWriter& w) { w.WriteBytesAndSize(long_bytes); }},
      {Encoding::LegacyNet, [&](INetworkWriter& w) { w.Write(std::span<const uint8_t>(long_bytes)); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A failure sticks until Reset, so every case starts with its own writer.
    auto writer = MakeWriter(c.encoding);
    c.write(*writer);
    EXPECT_TRUE(writer->Failed());
    // Size 0 also proves that no count was left behind ahead of the refused bytes.
    EXPECT_EQ(writer->Writer().Size(), 0u);
    writer->Reset();
    EXPECT_FALSE(writer->Failed());
  }
  // One byte under the limit still goes.
  auto legacy = MakeWriter(Encoding::LegacyNet);
  // The total is the 2-byte count plus the text.
  legacy->Write(std::string(32767, 'x'));
  EXPECT_FALSE(legacy->Failed());
  EXPECT_EQ(legacy->Writer().Size(), 2u + 32767u);
}

// `head`, then `count` bytes 'x': a count the data does hold.
Bytes WithTail(Bytes head, size_t count) {
  // `head` is taken by value, so growing it leaves the caller's bytes alone.
  head.insert(head.end(), count, 'x');
  return head;
}

TEST(WireEncodings, ReadersRefuseWhatTheDataCannotHold) {
  struct Case {
    const char* what;
    Encoding encoding;
    Bytes bytes;
    std::function<void(INetworkReader&)> read;
  };
  // Two kinds of refusal are mixed here. Some counts promise more than the data holds: {3, 0, 'a'}
  // on MultiplayerPackage means 3 - 1 = 2 bytes with only one there. The 32768 rows do hold all
  // their bytes, so only the length limit can refuse them: 0x8000 is 32768 directly, and 0x8001 is
  // 32769 - 1. The last two rows are complete numbers that are refused because they are not
  // finite.
  const std::vector<Case> cases = {
      {"int32 past the end", Encoding::UdpLibrary, {1, 2, 3}, [](INetworkReader& r) { r.ReadInt32(); }},
      {"string longer than the data",
       Encoding::UdpLibrary,
       {5, 0, 0, 0, 'a'},
       [](INetworkReader& r) { r.ReadString(); }},
      {"huge string count", Encoding::UdpLibrary, {0xFF, 0xFF, 0xFF, 0x7F}, [](INetworkReader& r) { r.ReadString(); }},
      {"legacy string of 32768", Encoding::LegacyNet, WithTail({0x00, 0x80}, 32768),
       [](INetworkReader& r) { r.ReadString(); }},
      {"package string past the end",
       Encoding::MultiplayerPackage,
       {3, 0, 'a'},
       [](INetworkReader& r) { r.ReadString(); }},
      {"package string of 32768", Encoding::MultiplayerPackage, WithTail({0x01, 0x80}, 32768),
       [](INetworkReader& r) { r.ReadString(); }},
      {"package array past the end",
       Encoding::MultiplayerPackage,
       {0xFF, 0xFF, 0xFF, 0xFF},
       [](INetworkReader& r) { r.ReadBytesAndSize(); }},
      {"negative raw count", Encoding::LegacyNet, {1, 2}, [](INetworkReader& r) { r.ReadBytes(-1); }},
      {"NaN", Encoding::LegacyNet, {0, 0, 0xC0, 0x7F}, [](INetworkReader& r) { r.ReadSingle(); }},
      {"infinity", Encoding::LegacyNet, {0, 0, 0, 0, 0, 0, 0xF0, 0x7F}, [](INetworkReader& r) { r.ReadDouble(); }},
  };
  for (const Case& c : cases) {
    // The reader views the bytes inside `cases`, which live until the end of the test.
    auto reader = MakeReader(c.encoding, c.bytes);
    EXPECT_THROW(c.read(*reader), FormatError) << c.what;
  }
}

// Without a serializer the message encodes to no bytes at all, not even a count; with one, the
// int16 7 comes out as 7, 0.
TEST(RawMessage, WritesWhatItsSerializerWritesAndNothingWithoutOne) {
  RawMessage raw;
  EXPECT_TRUE(testing::Encode(Encoding::UdpLibrary, raw).empty());
  raw.SetSerializer([](INetworkWriter& w) { w.Write(int16_t{7}); });
  EXPECT_EQ(testing::Encode(Encoding::UdpLibrary, raw), (Bytes{7, 0}));
}

}  // namespace
}  // namespace networking
