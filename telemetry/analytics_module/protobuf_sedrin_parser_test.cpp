/*
 * Pins the exact texts that ProtobufSedrinParser gives for the generated Sample and Child
 * messages. The tests fill a Sample and compare either the whole flattened list or, through Entry,
 * the text of one field. The last test instead goes through the Analytics module, with a recording
 * sink in place of the SDK.
 */
#include "telemetry/analytics_module/protobuf_sedrin_parser.h"

#include <gtest/gtest.h>

#include <limits>

#include "flatten_test.pb.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"

namespace telemetry {
namespace {

using dp::flatten::Child;
using dp::flatten::Sample;

// The text of one top-level field, or "(absent)".
std::string Entry(const Sample& sample, const std::string& name) {
  for (const auto& [key, value] : ProtobufSedrinParser::ToStringMap(&sample)) {
    if (key == name) return value;
  }
  // The marker keeps a field that was left out apart from one that is present with an empty text.
  return "(absent)";
}

TEST(ProtobufSedrinParserTest, TopLevelFieldsInNumberOrderWithoutDefaults) {
  Sample sample;
  sample.set_name("abc");
  // Zero is the default of a number field, so this call must leave no "count" entry in the list
  // below.
  sample.set_count(0);
  sample.add_tags("x");
  sample.add_tags("y");
  sample.mutable_child()->set_id(5);
  EXPECT_EQ(ProtobufSedrinParser::GetProtoName(&sample), "dp.flatten.Sample");
  EXPECT_EQ(ProtobufSedrinParser::ToStringMap(&sample),
            (AnalyticsParameters{{"name", "abc"}, {"tags", "[\"x\",\"y\"]"}, {"child", "{\"id\":5}"}}));
  EXPECT_EQ(ProtobufSedrinParser::GetProtoName(nullptr), "");
  EXPECT_TRUE(ProtobufSedrinParser::ToStringMap(nullptr).empty());
}

TEST(ProtobufSedrinParserTest, TextsByKindAndPlace) {
  Sample sample;
  sample.mutable_child();  // set, every field default
  (*sample.mutable_by_id())[2] = "b";
  (*sample.mutable_by_id())[1] = "a";
  for (int i = 0; i < 3; ++i) sample.add_colours(dp::flatten::COLOUR_RED);
  sample.set_flag(true);
  sample.set_ratio(0.1);
  // A float has to be printed with float precision: 0.1f widened to double would read
  // 0.10000000149011612 and not "0.1".
  sample.set_weight(0.1f);
  sample.set_colour(dp::flatten::COLOUR_BLUE);
  sample.set_blob("hi");
  // 18446744073709551615 fits neither a signed 64-bit integer nor a double exactly, so this
  // catches a detour through either type.
  sample.set_big(std::numeric_limits<uint64_t>::max());
  sample.set_negative(-5);
  Child* child = sample.add_children();
  child->set_label("say \"hi\"\n");
  child->set_colour(dp::flatten::COLOUR_RED);
  child->set_blob("hi");
  (*sample.mutable_named())["k"].set_id(1);
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"child",    "{}"},
      {"by_id",    R"({"1":"a","2":"b"})"},
      {"colours",  "[,,]"},
      {"flag",     "true"},
      {"ratio",    "0.1"},
      {"weight",   "0.1"},
      {"colour",   "COLOUR_BLUE"},
      {"blob",     "aGk="},
      {"big",      "18446744073709551615"},
      {"negative", "-5"},
      {"children", "[{\"label\":\"say \"hi\"\n\",\"colour\":\"COLOUR_RED\",\"blob\":\"aGk=\"}]"},
      {"named",    R"({"k":{"id":1}})"},
  };
  // clang-format on
  for (const auto& [name, text] : expected) EXPECT_EQ(Entry(sample, name), text) << name;
  // "count" and "name" were never set here, while the untouched child above still gives "{}"
  // because a message field records its presence.
  EXPECT_EQ(Entry(sample, "count"), "(absent)");
  EXPECT_EQ(Entry(sample, "name"), "(absent)");
}

// Doubles need up to 17 significant digits to read back: 0.1 + 0.2 must not shrink to "0.3".
// Exponents carry a capital E, a sign and at least two digits, as in "1E-07". Negative zero
// compares equal to the default 0 and is expected to be left out.
TEST(ProtobufSedrinParserTest, NumbersReadBackExactly) {
  struct Case {
    double ratio;
    std::string text;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20,      "1E+20"},
      {1e-7,      "1E-07"},
      {-0.0,      "(absent)"},
      {std::numeric_limits<double>::infinity(),  "Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  // clang-format on
  for (const Case& c : cases) {
    Sample sample;
    sample.set_ratio(c.ratio);
    EXPECT_EQ(Entry(sample, "ratio"), c.text) << c.text;
  }
  Sample sample;
  // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already rounded to 16777216
  // before the parser sees it.
  sample.set_weight(16777217.0f);
  EXPECT_EQ(Entry(sample, "weight"), "16777216");
  sample.set_weight(0.3f);
  EXPECT_EQ(Entry(sample, "weight"), "0.3");
}

TEST(ProtobufSedrinParserTest, UnnamedEnumNumbersGiveTheirDecimalText) {
  Sample sample;
  // Proto3 enums are open, so the message keeps the number 9 although no value has that name.
  sample.set_colour(static_cast<dp::flatten::Colour>(9));
  EXPECT_EQ(Entry(sample, "colour"), "9");
}

TEST(ProtobufSedrinParserTest, StructAndTimestampByTheJsonPrinter) {
  Sample sample;
  sample.mutable_at()->set_seconds(1709288100);  // 2024-03-01T10:15:00Z
  sample.mutable_child()->mutable_at()->set_seconds(1709288100);
  (*sample.mutable_extra()->mutable_fields())["n"].set_number_value(2);
  // The same Timestamp is checked in both places, and it stays unquoted inside the child's braces
  // as well as at top level.
  EXPECT_EQ(Entry(sample, "at"), "2024-03-01T10:15:00Z");
  EXPECT_EQ(Entry(sample, "child"), "{\"at\":2024-03-01T10:15:00Z}");
  EXPECT_EQ(Entry(sample, "extra"), R"({"n":2})");
}

TEST(ProtobufSedrinParserTest, TheModuleSendsAMessageAsItsFlattenedEvent) {
  engine::World world;
  auto sedrin = InstallRecordingSedrin(world);
  Analytics::Initialize(world);
  Sample sample;
  sample.set_name("abc");
  sample.set_flag(true);
  Analytics::SendEvent(world, &sample);
  // The null message must add no event, so the count below stays at 1.
  Analytics::SendEvent(world, static_cast<const google::protobuf::Message*>(nullptr));
  ASSERT_EQ(sedrin->events.size(), 1u);
  EXPECT_EQ(sedrin->events[0], (RecordedEvent{"dp.flatten.Sample", {{"name", "abc"}, {"flag", "true"}}, false}));
}

}  // namespace
}  // namespace telemetry
