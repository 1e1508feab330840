/*
 * Checks the catalogue against exact bytes and exact log lines, using small message types made for
 * the purpose. TwelveTypes builds the same catalogue for the tests, so the index bytes in the hex
 * strings follow from the order of its list. Reordering that list changes the expected signature
 * and bytes. Two short tests at the end cover the room's tick and the logging assertion.
 */
#include "match/simulation/netcode/protocol.h"

#include <gtest/gtest.h>

#include "match/simulation/netcode/netcode_test_support.h"
#include "match/simulation/netcode/room.h"

namespace netcode {
namespace {

using testing::Hex;
using testing::RecordingLog;

// Has no fields, so it adds nothing to the signature and folds to its index byte alone.
struct Empty : IHasScheme {
  void Serialize(Scheme&) override {}
};
struct Derived final : Empty {};  // not listed itself
// Each N gives a distinct type with the same single field, which fills the catalogue cheaply and
// shows that types are told apart by index, not by layout.
template <int N>
struct Numbered final : IHasScheme {
  void Serialize(Scheme& scheme) override { scheme.Field(value); }
  int32_t value = 0;
};
struct WithText final : IHasScheme {
  void Serialize(Scheme& scheme) override {
    scheme.Field(flag);
    scheme.Field(text);
  }
  bool flag = false;
  std::string text;
};
// Carries the variable-length array that the length limit of 65535 entries is tested with.
struct WithArray final : IHasScheme {
  void Serialize(Scheme& scheme) override { scheme.VarLenArray(values); }
  std::vector<uint8_t> values;
};

// Twelve types: index 3 is Numbered<3>, index 0 is Empty.
Protocol TwelveTypes() {
  return Protocol(
      "Test", {Protocol::TypeOf<Empty>(), Protocol::TypeOf<WithText>(), Protocol::TypeOf<WithArray>(),
               Protocol::TypeOf<Numbered<3>>(), Protocol::TypeOf<Numbered<4>>(), Protocol::TypeOf<Numbered<5>>(),
               Protocol::TypeOf<Numbered<6>>(), Protocol::TypeOf<Numbered<7>>(), Protocol::TypeOf<Numbered<8>>(),
               Protocol::TypeOf<Numbered<9>>(), Protocol::TypeOf<Numbered<10>>(), Protocol::TypeOf<Numbered<11>>()});
}

const std::vector<std::string> kUnknownType{"[IScheme] Type is not part of Protocol Test"};

std::vector<std::string> ReadError(const std::string& error) {
  return {"[IScheme] Problem while deserializing Test", error};
}

TEST(Protocol, SignatureIsTheNameThenEveryTypesCodesInOrder) {
  // Empty gives no codes, WithText gives "bstr", WithArray gives "ux", and the nine Numbered types
  // give "_32" each.
  EXPECT_EQ(TwelveTypes().Signature(),
            "Test"
            ""
            "bstr"
            "ux"
            "_32_32_32_32_32_32_32_32_32");
}

TEST(Protocol, FoldWritesTheTypeIndexThenTheFields) {
  RecordingLog log;
  const Protocol protocol = TwelveTypes();
  EXPECT_EQ(protocol.Fold(Empty{}, log), Hex("00"));
  WithText text;
  text.flag = true;
  text.text = "abc";
  // Index 1, then the flag as 01, then the text as its length 3 and the bytes of "abc".
  EXPECT_EQ(protocol.Fold(text, log), Hex("01 01 03616263"));
  Numbered<3> three;
  three.value = -2;
  // Index 3, then -2 as a 32-bit two's complement number with the low byte first.
  EXPECT_EQ(protocol.Fold(three, log), Hex("03 FEFFFFFF"));
  EXPECT_TRUE(log.lines.empty());
}

TEST(Protocol, FoldRefusesATypeOutsideTheCatalogueEvenASubclass) {
  RecordingLog log;
  const Protocol protocol = TwelveTypes();
  EXPECT_EQ(protocol.Fold(Derived{}, log), std::nullopt);
  EXPECT_EQ(log.Texts(), kUnknownType);
}

TEST(Protocol, FoldRefusesWhatTheWriterRefuses) {
  RecordingLog log;
  WithArray array;
  // 70000 is above the 65535 entries an array may have, so the writer fails and Fold gives up the
  // bytes it had begun.
  array.values.resize(70000);
  EXPECT_EQ(TwelveTypes().Fold(array, log), std::nullopt);
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"[IScheme] Problem while serializing Test", "array longer than 65535 entries"}));
}

TEST(Protocol, UnfoldCreatesTheIndexedTypeAndIgnoresTrailingBytes) {
  RecordingLog log;
  // Index 3, the value 5 in four bytes, then two bytes that belong to no field.
  const std::vector<uint8_t> bytes = Hex("03 05000000 FFFF");
  std::unique_ptr<IHasScheme> message = TwelveTypes().Unfold(bytes, log);
  auto* three = dynamic_cast<Numbered<3>*>(message.get());
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->value, 5);
  EXPECT_TRUE(log.lines.empty());
}

// Bad bytes are logged with the catalogue's texts and yield nothing.
TEST(Protocol, UnfoldOfBadBytesLogsAndYieldsNothing) {
  // In order: index 12, one past the last; index 255; no index byte at all; two of the four bytes
  // of a number; a text that claims nine bytes but has one; an array whose length is over the
  // limit.
  const struct {
    const char* hex;
    std::vector<std::string> log;
  } cases[] = {
      {"0C", kUnknownType},
      {"FF 00", kUnknownType},
      {"", ReadError("end of data")},
      {"03 0500", ReadError("end of data")},
      {"01 01 09 61", ReadError("end of data")},
      {"02 FFFF7F", ReadError("array longer than 65535 entries")},
  };
  const Protocol protocol = TwelveTypes();
  for (const auto& c : cases) {
    RecordingLog log;
    EXPECT_EQ(protocol.Unfold(Hex(c.hex), log), nullptr) << c.hex;
    EXPECT_EQ(log.Texts(), c.log) << c.hex;
    for (const auto& line : log.lines) EXPECT_EQ(line.first, LogLevel::kInfo);
  }
}

TEST(Protocol, UnfoldIntoReusesTheMessageOfTheIndexedTypeOnly) {
  RecordingLog log;
  const Protocol protocol = TwelveTypes();
  Numbered<3> three;
  EXPECT_TRUE(protocol.UnfoldInto(Hex("03 07000000"), three, log));
  EXPECT_EQ(three.value, 7);
  // Numbered<4> has the same layout, yet index 4 is refused for a Numbered<3>.
  EXPECT_FALSE(protocol.UnfoldInto(Hex("04 07000000"), three, log));
  EXPECT_EQ(log.Texts(), ReadError("type index 4 names another message type"));
}

TEST(Room, RaisesOnTickEverySixthStep) {
  Room room;
  int raised = 0;
  core::Subscription subscription = room.OnTick().Subscribe([&] { ++raised; });
  // Five steps raise nothing; the seven that follow reach step 12, so the event has fired at 6 and
  // at 12.
  for (int i = 0; i < 5; ++i) room.Step();
  EXPECT_EQ(raised, 0);
  for (int i = 0; i < 7; ++i) room.Step();
  EXPECT_EQ(room.Tick(), 12);
  EXPECT_EQ(raised, 2);
}

TEST(Utils, AssertLogsOnlyAFalseCondition) {
  RecordingLog log;
  Utils::Assert(log, true, "fine");
  Utils::Assert(log, false, "broken");
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"broken"});
}

}  // namespace
}  // namespace netcode
