/*
 * Pins the wire format to literal hex bytes and checks how both sides fail. Encoding tests pass a
 * lambda to the Write helper and compare its bytes, and many then feed the same bytes to a
 * SchemeReader. Two small messages supply the flat and nested layouts, so changing their fields
 * changes the expected bytes, signatures and size bounds further down. Failure tests start from
 * fields with known old values, which shows whether a refused read left them alone.
 */
#include "match/simulation/netcode/scheme.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "match/simulation/netcode/netcode_test_support.h"

namespace netcode {
namespace {

using testing::Hex;

// Takes 1 + 3 * 4 + 4 = 17 bytes on the wire, whatever its values. The nested, signature and
// array-bound tests depend on that size or on this field order.
struct Sample final : IHasScheme {
  void Serialize(Scheme& scheme) override {
    scheme.Field(flag);
    scheme.Field(a);
    scheme.Field(b);
    scheme.Field(c);
    scheme.Field(count);
  }
  bool flag = false;
  float a = 0, b = 0, c = 0;
  int32_t count = 0;
};

// Holds the same message once inline and once as array elements. The list's count therefore
// follows 1 + 17 = 18 bytes of tag and inner.
struct Outer final : IHasScheme {
  void Serialize(Scheme& scheme) override {
    scheme.Field(tag);
    scheme.Field(inner);
    scheme.VarLenArray(list);
  }
  uint8_t tag = 0;
  Sample inner;
  std::vector<Sample> list;
};

// Bytes returns a copy, so the result outlives the local writer. The check is an EXPECT because
// googletest's fatal ASSERT macros need a function that returns void.
template <class Describe>
std::vector<uint8_t> Write(Describe describe) {
  SchemeWriter writer;
  describe(writer);
  EXPECT_FALSE(writer.Failed()) << SchemeErrorText(writer.Error());
  return writer.Bytes();
}

// The rows sit on the size boundaries: 127 is the largest one-byte value and 128 the first to need
// two. The 64-bit maximum fills nine groups with 63 bits and leaves a single bit for the tenth
// byte.
TEST(SchemeWriter, UnsignedVarintsAreLittleEndianSevenBitGroups) {
  const struct {
    uint64_t value;
    const char* hex;
  } cases[] = {
      {0, "00"},
      {127, "7F"},
      {128, "80 01"},
      {300, "AC 02"},
      {std::numeric_limits<uint64_t>::max(), "FF FF FF FF FF FF FF FF FF 01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Write([&](SchemeWriter& w) { w.WriteVarintUnsigned(c.value); }), Hex(c.hex)) << c.value;
    const std::vector<uint8_t> bytes = Hex(c.hex);
    SchemeReader reader(bytes);
    EXPECT_EQ(reader.ReadVarintUnsigned(), c.value);
    EXPECT_FALSE(reader.Failed());
  }
}

// One byte covers -63 to 63, since 63 maps to 2 * 63 + 1 = 127. 64 maps to 129 and -64 to 128, so
// both take two bytes. The last two rows are the ends of the writable range, mapping to 2^64 - 1
// and 2^64 - 2.
TEST(SchemeWriter, SignedVarintsMapNonNegativeToOddAndNegativeToEven) {
  const struct {
    int64_t value;
    const char* hex;
  } cases[] = {
      {0, "01"},
      {-1, "02"},
      {1, "03"},
      {-2, "04"},
      {63, "7F"},
      {64, "81 01"},
      {-64, "80 01"},
      {std::numeric_limits<int64_t>::max(), "FF FF FF FF FF FF FF FF FF 01"},
      {std::numeric_limits<int64_t>::min() + 1, "FE FF FF FF FF FF FF FF FF 01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Write([&](SchemeWriter& w) { w.WriteVarint(c.value); }), Hex(c.hex)) << c.value;
    const std::vector<uint8_t> bytes = Hex(c.hex);
    SchemeReader reader(bytes);
    EXPECT_EQ(reader.ReadVarint(), c.value);
    EXPECT_FALSE(reader.Failed());
  }
}

TEST(SchemeWriter, RefusesTheMostNegativeLongInsteadOfWritingZero) {
  SchemeWriter writer;
  int64_t value = std::numeric_limits<int64_t>::min();
  writer.VarIntField(value);
  EXPECT_EQ(writer.Error(), SchemeError::kUnrepresentable);
  // The refusal comes before the first byte, so the buffer holds no partial value.
  EXPECT_TRUE(writer.Bytes().empty());
}

TEST(SchemeWriter, FixedWidthFieldsAreLittleEndian) {
  const std::vector<uint8_t> bytes = Write([](SchemeWriter& w) {
    // The braced types pick the overload, and with it the width: int8_t takes one byte and int16_t
    // two for the same -2.
    w.Write(int8_t{-2});
    w.Write(int16_t{-2});
    w.Write(int32_t{0x01020304});
    w.Write(int64_t{-1});
    w.Write(uint8_t{0xAB});
    w.Write(uint16_t{0x1234});
    w.Write(uint32_t{0xDEADBEEF});
    w.Write(uint64_t{1});
    w.Write(1.0f);
    w.Write(-2.0);
    // Resolves to the const char* overload. Without it the pointer would convert to bool in
    // preference to std::string_view and write a single 01.
    w.Write("abc");
    w.Write("");
    w.Write(true);
    w.Write(false);
  });
  // The lowest byte comes first in floats too: 1.0f has the bits 3F800000 and appears as 0000803F.
  // The empty string is just its count, 00.
  EXPECT_EQ(bytes, Hex("FE  FEFF  04030201  FFFFFFFFFFFFFFFF  AB  3412  EFBEADDE  0100000000000000"
                       "0000803F  00000000000000C0  03616263  00  01  00"));
}

TEST(SchemeReader, ReadsBackEveryPrimitiveField) {
  const std::vector<uint8_t> bytes =
      Hex("FE  FEFF  04030201  FFFFFFFFFFFFFFFF  AB  3412  EFBEADDE  0100000000000000"
          "0000803F  00000000000000C0  03616263  07  04 05");
  SchemeReader r(bytes);
  int8_t i8 = 0;
  int16_t i16 = 0;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string s;
  bool flag = false;
  int64_t signedVarint = 0;
  uint64_t unsignedVarint = 0;
  // The comma operator runs its operands left to right, so the fields are read in wire order.
  r.Field(i8), r.Field(i16), r.Field(i32), r.Field(i64), r.Field(u8), r.Field(u16), r.Field(u32), r.Field(u64);
  r.Field(f), r.Field(d), r.Field(s), r.Field(flag), r.VarIntField(signedVarint), r.VarIntField(unsignedVarint);
  ASSERT_FALSE(r.Failed()) << SchemeErrorText(r.Error());
  EXPECT_EQ(i8, -2);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(i32, 0x01020304);
  EXPECT_EQ(i64, -1);
  EXPECT_EQ(u8, 0xAB);
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(u32, 0xDEADBEEF);
  EXPECT_EQ(u64, 1u);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(d, -2.0);
  EXPECT_EQ(s, "abc");
  EXPECT_TRUE(flag);  // any non-zero byte is true
  EXPECT_EQ(signedVarint, -2);
  EXPECT_EQ(unsignedVarint, 5u);
  // Nothing left over means the widths of all the fields together match the input exactly.
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(SchemeReader, MostNegativeSignedVarintFormReadsAsZero) {
  // What an older writer produced for the most negative long.
  const std::vector<uint8_t> bytes = Hex("00");
  // An even value means negative, and half of 0 is 0, so the result is -0 = 0. WriteVarint itself
  // encodes zero as 01, so it does not produce this byte.
  SchemeReader reader(bytes);
  EXPECT_EQ(reader.ReadVarint(), 0);
  EXPECT_FALSE(reader.Failed());
}

TEST(SchemeReader, TenthVarintGroupKeepsOnlyBitSixtyThree) {
  // The first nine bytes add only zero bits and ask for more. The tenth has no continuation bit,
  // so the read succeeds. Its seven bits are shifted by 63, which leaves room for just the lowest.
  const std::vector<uint8_t> bytes = Hex("80 80 80 80 80 80 80 80 80 7F");
  SchemeReader reader(bytes);
  EXPECT_EQ(reader.ReadVarintUnsigned(), uint64_t{1} << 63);
  EXPECT_FALSE(reader.Failed());
}

TEST(SchemePackedBools, PackIntoOneByteBitZeroFirst) {
  bool a = true, b = false, c = true;
  // Bits 0 and 2 are set, so the byte is 1 + 4 = 5.
  EXPECT_EQ(Write([&](SchemeWriter& w) { w.Field(a, b, c); }), Hex("05"));

  const std::vector<uint8_t> bytes = Hex("05");
  SchemeReader reader(bytes);
  std::array<bool, 8> flags;
  // Starting from true shows that the reader clears flags whose bit is 0, including those past the
  // three that were written.
  flags.fill(true);
  reader.Field(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7]);
  EXPECT_EQ(flags, (std::array<bool, 8>{true, false, true, false, false, false, false, false}));

  // The bools reach the scheme as one packed uint8_t field, so the signature gains a single u8 and
  // no b.
  SchemeSignature signature("P");
  signature.Field(a, b, c);
  EXPECT_EQ(signature.Signature(), "Pu8");
}

TEST(SchemeArrays, VarLenArrayWritesCountThenElementsAndReaderResizes) {
  std::vector<uint8_t> empty;
  EXPECT_EQ(Write([&](SchemeWriter& w) { w.VarLenArray(empty); }), Hex("00"));

  std::vector<int16_t> values{1, -1};
  // std::vector<bool> has no real bool elements to refer to, so this covers the branch that copies
  // each flag out and back.
  std::vector<bool> flags{true, false, true};
  const std::vector<uint8_t> bytes = Write([&](SchemeWriter& w) {
    w.VarLenArray(values);
    w.VarLenArray(flags);
  });
  EXPECT_EQ(bytes, Hex("02 0100 FFFF  03 01 00 01"));

  SchemeReader reader(bytes);
  // Four old entries against a count of two: the reader must shrink the array, not only overwrite
  // its start.
  std::vector<int16_t> readValues{9, 9, 9, 9};
  std::vector<bool> readFlags;
  reader.VarLenArray(readValues);
  reader.VarLenArray(readFlags);
  EXPECT_FALSE(reader.Failed());
  EXPECT_EQ(readValues, values);
  EXPECT_EQ(readFlags, flags);
}

TEST(SchemeArrays, FixLenArrayFillsTheAgreedLengthWithoutACount) {
  std::array<float, 2> values{1.0f, -1.0f};
  const std::vector<uint8_t> bytes = Write([&](SchemeWriter& w) { w.FixLenArray(values); });
  // Eight bytes for two floats, with no count in front, so the reader has to bring an array of the
  // same length.
  EXPECT_EQ(bytes, Hex("0000803F 000080BF"));
  std::array<float, 2> read{};
  SchemeReader reader(bytes);
  reader.FixLenArray(read);
  EXPECT_EQ(read, values);
}

TEST(SchemeArrays, WriterRefusesMoreThan65535EntriesInsteadOfCutting) {
  // One entry over the limit. The count is refused before it is written, which is why the buffer
  // stays empty.
  std::vector<uint8_t> tooLong(65536, 7);
  SchemeWriter writer;
  writer.VarLenArray(tooLong);
  EXPECT_EQ(writer.Error(), SchemeError::kArrayTooLong);
  EXPECT_TRUE(writer.Bytes().empty());

  std::vector<uint8_t> longest(65535, 7);
  SchemeWriter ok;
  ok.VarLenArray(longest);
  EXPECT_FALSE(ok.Failed());
  // The count 65535 needs 16 bits, hence three seven-bit groups: FF FF 03.
  EXPECT_EQ(ok.Bytes().size(), 3u + 65535u);
}

TEST(SchemeNested, NestedMessagesAreInlineWithoutIndexOrLength) {
  Outer outer;
  outer.tag = 9;
  outer.inner.flag = true;
  outer.inner.count = -1;
  outer.list.resize(1);
  outer.list[0].a = 1.0f;
  const std::vector<uint8_t> bytes = Write([&](SchemeWriter& w) { w.Field(outer); });
  // Reads as the tag, the 17 bytes of inner, the list count 01, then 17 bytes for the one element.
  // Neither message has a marker or length of its own.
  EXPECT_EQ(bytes, Hex("09  01 00000000 00000000 00000000 FFFFFFFF"
                       "01  00 0000803F 00000000 00000000 00000000"));
  Outer read;
  SchemeReader reader(bytes);
  reader.Field(read);
  ASSERT_FALSE(reader.Failed());
  EXPECT_EQ(read.tag, 9);
  EXPECT_TRUE(read.inner.flag);
  EXPECT_EQ(read.inner.count, -1);
  // Fatal on a mismatch, because the next line indexes the first element.
  ASSERT_EQ(read.list.size(), 1u);
  EXPECT_EQ(read.list[0].a, 1.0f);
}

TEST(SchemeNested, AnArrayCountIsBoundedByTheElementsSmallestSizeBeforeAllocating) {
  // 1,000 nested elements need at least 17,000 bytes; three are left.
  const std::vector<uint8_t> bytes = Hex("09  00 00000000 00000000 00000000 00000000  E8 07  01 02 03");
  Outer read;
  // Two existing elements tell an untouched list apart from one that was cleared or resized.
  read.list.resize(2);
  SchemeReader reader(bytes);
  reader.Field(read);
  // E8 07 decodes to 104 + 7 * 128 = 1000. That is under the entry limit, so it is the comparison
  // with the bytes left that fails, before the resize.
  EXPECT_EQ(reader.Error(), SchemeError::kEndOfData);
  EXPECT_EQ(read.list.size(), 2u);
}

TEST(SchemeSignature, AppendsOneCodePerFieldAfterTheName) {
  Sample sample;
  SchemeSignature signature("Name");
  sample.Serialize(signature);
  EXPECT_EQ(signature.Signature(),
            "Nameb"
            "f32"
            "f32"
            "f32"
            "_32");

  SchemeSignature all("");
  // These need no initial values: the signature takes them by reference and uses only their types.
  int8_t i8;
  int16_t i16;
  int32_t i32;
  int64_t i64;
  uint8_t u8;
  uint16_t u16;
  uint32_t u32;
  uint64_t u64;
  float f;
  double d;
  std::string s;
  bool b;
  std::vector<Sample> list;
  all.Field(i8), all.Field(i16), all.Field(i32), all.Field(i64), all.Field(u8), all.Field(u16), all.Field(u32);
  all.Field(u64), all.Field(f), all.Field(d), all.Field(s), all.Field(b), all.VarIntField(i64), all.VarIntField(u64);
  all.VarLenArray(list);  // an empty array adds only its count
  // The tail after strb is _x for the signed varint, ux for the unsigned one and ux for the list's
  // count. The empty list adds no element codes.
  EXPECT_EQ(all.Signature(), "_8_16_32_64u8u16u32u64f32f64strb_xuxux");
}

// Each bad input ends the read with its error; the field being read keeps its
// old value and nothing after it is read.
TEST(SchemeReader, BadInputFailsWithItsErrorAndLeavesTheFieldUnchanged) {
  // The name also selects which field is read, through the prefix tests below, so a new row needs
  // a name that leads to the right branch. 80 80 04 decodes to 4 * 2^14 = 65536, one over the
  // limit. FF FF 03 is 65535, which passes the limit but needs four bytes per element with one
  // byte left.
  const struct {
    const char* name;
    const char* hex;
    SchemeError error;
  } cases[] = {
      {"int from 3 bytes", "01 02 03", SchemeError::kEndOfData},
      {"empty", "", SchemeError::kEndOfData},
      {"varint of 11 bytes", "80 80 80 80 80 80 80 80 80 80 01", SchemeError::kVarintTooLong},
      {"varint cut short", "80 80", SchemeError::kEndOfData},
      {"string count of 6 bytes", "80 80 80 80 80 01", SchemeError::kBadStringCount},
      {"string longer than the data", "05 61 62", SchemeError::kEndOfData},
      {"huge string count", "FF FF FF FF 0F", SchemeError::kEndOfData},
      {"array count over 65535", "80 80 04", SchemeError::kArrayTooLong},
      {"array count over the data", "FF FF 03 00", SchemeError::kEndOfData},
      {"NaN", "0000C07F", SchemeError::kNonFiniteFloat},
      {"infinity", "0000807F", SchemeError::kNonFiniteFloat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = Hex(c.hex);
    const std::string_view name = c.name;
    SchemeReader reader(bytes);
    // 42 and "old" differ from the 0 and empty string that a failed direct read returns, so
    // storing such a result would show up.
    int32_t before = 42, after = 42;
    float number = 42;
    uint64_t varint = 42;
    std::string text = "old";
    std::vector<int32_t> list{42};
    // Order matters little here, but the string test searches the whole name because one row
    // starts with "huge".
    if (name.starts_with("int") || name == "empty") {
      reader.Field(before);
      EXPECT_EQ(before, 42);
    } else if (name.starts_with("varint")) {
      reader.VarIntField(varint);
      EXPECT_EQ(varint, 42u);
    } else if (name.find("string") != std::string_view::npos) {
      reader.Field(text);
      EXPECT_EQ(text, "old");
    } else if (name.starts_with("array")) {
      reader.VarLenArray(list);
      EXPECT_EQ(list, std::vector<int32_t>{42});
    } else {
      reader.Field(number);
      EXPECT_EQ(number, 42);
    }
    // Compared before the extra read below, so this is the error of the bad field itself.
    EXPECT_EQ(reader.Error(), c.error) << SchemeErrorText(reader.Error());
    reader.Field(after);
    EXPECT_EQ(after, 42);  // sticky: nothing more is read
  }
}

TEST(SchemeReader, FieldsReadBeforeAFailureKeepTheirNewValues) {
  // One byte for flag, four for a, then two where b needs four.
  const std::vector<uint8_t> bytes = Hex("01 0000803F 0000");
  Sample sample;
  SchemeReader reader(bytes);
  // Serialize does not stop at the failure. It goes on to call Field for c and count, and each of
  // those calls leaves its value as it was.
  sample.Serialize(reader);
  EXPECT_EQ(reader.Error(), SchemeError::kEndOfData);
  EXPECT_TRUE(sample.flag);
  EXPECT_EQ(sample.a, 1.0f);
  EXPECT_EQ(sample.b, 0.0f);
}

}  // namespace
}  // namespace netcode
