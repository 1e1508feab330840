/*
 * Pins the conversion table of the typed getters case by case. In the first tests a small JSON
 * text is parsed, wrapped as an object with one member and read back through Get, so the parser
 * decides whether a number arrives as an integer or a double. The later tests build whole objects,
 * to cover missing and null members, defaults, lists, dictionaries and serialization. Failures are
 * matched by exception type, and by message where the wording is part of the contract. The tests
 * share no state.
 */
#include "core/json/json_object_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace core {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// One object holds every value a case reads, under the key "v".
Json With(Json value) { return Json{{"v", std::move(value)}}; }

// The argument is JSON, so its inner quotes decide the source type: 12 is a number, "12" a text.
template <typename T>
T Read(const char* value_json) {
  // The wrapping object is a temporary that lives until this statement ends, which is enough
  // because Get returns by value.
  return Get<T>(With(Json::parse(value_json)), "v");
}

// Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. 2147483647.4 lies above the int32
// maximum and still passes, because the range applies to the rounded number.
TEST(JsonGet, IntegersFollowTheConversionTable) {
  struct Case {
    const char* value;
    int32_t expected;
  } cases[] = {
      {"7", 7},
      {"7.5", 8},
      {"6.5", 6},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"\"12\"", 12},
      {"\" -12 \"", -12},
      {"\"+3\"", 3},
      {"true", 1},
      {"false", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483647.4", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(Read<int32_t>(c.value), c.expected) << c.value;
}

TEST(JsonGet, IntegerRangeAndFormatErrors) {
  EXPECT_THROW(Read<int32_t>("2147483648"), JsonOverflowError);
  EXPECT_THROW(Read<int32_t>("-2147483649"), JsonOverflowError);
  EXPECT_THROW(Read<int32_t>("2147483647.5"), JsonOverflowError);  // rounds to even: 2147483648
  EXPECT_THROW(Read<int16_t>("32768"), JsonOverflowError);
  EXPECT_THROW(Read<int16_t>("\"-32769\""), JsonOverflowError);
  // One above INT64_MAX, written without fraction or exponent; 1e19 on the next line reaches the
  // range check as a double instead.
  EXPECT_THROW(Read<int64_t>("9223372036854775808"), JsonOverflowError);
  EXPECT_THROW(Read<int64_t>("1e19"), JsonOverflowError);
  // A negative number must be refused for an unsigned target, not wrapped to a huge value; the
  // same holds for text.
  EXPECT_THROW(Read<uint64_t>("-1"), JsonOverflowError);
  EXPECT_THROW(Read<uint64_t>("\"-1\""), JsonOverflowError);
  // Too long for 64 bits but still a well-formed number, hence overflow and not a format error.
  EXPECT_THROW(Read<int32_t>("\"99999999999999999999999\""), JsonOverflowError);
  // Text is stricter than a number here: the number 1.5 would be rounded, while the text "1.5" is
  // refused for an integer target.
  for (const char* text : {"\"1.5\"", "\"abc\"", "\"\"", "\"+-1\"", "\"1 2\"", "\"0x10\""}) {
    EXPECT_THROW(Read<int32_t>(text), JsonFormatError) << text;
  }
  EXPECT_EQ(Read<int64_t>("9223372036854775807"), INT64_MAX);
  // A double cannot hold this value and would round it to 2^64, so the exact result needs the
  // integer to be read without a detour through floating point.
  EXPECT_EQ(Read<uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(Read<uint64_t>("\"-0\""), 0u);
}

// Pairs outside the table fail as casts, not as format errors. The number 12 is not taken as a
// count of time units for a date.
TEST(JsonGet, ObjectsAndArraysAreNotNumbers) {
  EXPECT_THROW(Read<int32_t>("{}"), JsonInvalidCastError);
  EXPECT_THROW(Read<double>("[1]"), JsonInvalidCastError);
  EXPECT_THROW(Read<bool>("{}"), JsonInvalidCastError);
  EXPECT_THROW(Read<std::string>("[\"a\"]"), JsonInvalidCastError);
  EXPECT_THROW(Read<DateTime>("12"), JsonInvalidCastError);
}

TEST(JsonGet, FloatingPointIsCultureInvariant) {
  EXPECT_EQ(Read<double>("\"1.5\""), 1.5);
  EXPECT_EQ(Read<float>("\" +1.5e2 \""), 150.0f);
  EXPECT_EQ(Read<double>("3"), 3.0);
  EXPECT_EQ(Read<double>("true"), 1.0);
  EXPECT_EQ(Read<float>("0.1"), 0.1f);
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold; it lies midway between two
  // floats and goes to the even one.
  EXPECT_EQ(Read<float>("16777217"), 16777216.0f);
  // Too small a number becomes 0 without an error, whereas too large a one, as 1e400 below,
  // overflows.
  EXPECT_EQ(Read<double>("\"1e-400\""), 0.0);
  EXPECT_THROW(Read<float>("1e300"), JsonOverflowError);
  EXPECT_THROW(Read<double>("\"1e400\""), JsonOverflowError);
  // Common number parsers accept "inf" and "NaN" and stop quietly at the x of "1.5x", so these
  // cases guard the refusal of non-finite and partly read text.
  for (const char* text : {"\"1,5\"", "\"NaN\"", "\"inf\"", "\"Infinity\"", "\"\"", "\"1.5x\""}) {
    EXPECT_THROW(Read<double>(text), JsonFormatError) << text;
  }
}

TEST(JsonGet, BooleansFromNumbersAndWords) {
  EXPECT_FALSE(Read<bool>("0"));
  EXPECT_TRUE(Read<bool>("2"));
  // The number is compared with 0 as it is; rounding -0.5 to an integer first would give 0 and so
  // false.
  EXPECT_TRUE(Read<bool>("-0.5"));
  EXPECT_FALSE(Read<bool>("0.0"));
  EXPECT_TRUE(Read<bool>("\"true\""));
  EXPECT_TRUE(Read<bool>("\"TrUe\""));
  EXPECT_FALSE(Read<bool>("\" False \""));
  EXPECT_THROW(Read<bool>("\"yes\""), JsonFormatError);
  // Text is matched against the two words only, so "1" fails although the number 1 would be true.
  EXPECT_THROW(Read<bool>("\"1\""), JsonFormatError);
}

TEST(JsonGet, TextFromNumbersAndBooleans) {
  EXPECT_EQ(Read<std::string>("\"abc\""), "abc");
  EXPECT_EQ(Read<std::string>("12"), "12");
  EXPECT_EQ(Read<std::string>("-3"), "-3");
  EXPECT_EQ(Read<std::string>("1.5"), "1.5");
  // A whole double loses its fraction in text form, and small numbers take an exponent of at least
  // two digits, as in NumberText.
  EXPECT_EQ(Read<std::string>("2.0"), "2");
  EXPECT_EQ(Read<std::string>("100000.0"), "100000");
  EXPECT_EQ(Read<std::string>("0.0001"), "0.0001");
  EXPECT_EQ(Read<std::string>("1e-7"), "1E-07");
  EXPECT_EQ(Read<std::string>("true"), "true");
}

TEST(JsonGet, DatesFromIsoText) {
  using namespace std::chrono;
  const auto base = sys_days{2024y / May / 1} + 12h + 34min + 56s;
  EXPECT_EQ(Read<DateTime>("\"2024-05-01T12:34:56Z\""), base);
  // Seven fraction digits are 1234567 ticks of 100 ns, which is 123456700 ns.
  EXPECT_EQ(Read<DateTime>("\"2024-05-01T12:34:56.1234567Z\""), base + nanoseconds{123456700});
  // 14:34:56 at two hours ahead of universal time is 12:34:56 universal time.
  EXPECT_EQ(Read<DateTime>("\"2024-05-01T14:34:56+02:00\""), base);
  EXPECT_EQ(Read<DateTime>("\"2024-05-01 12:34:56\""), base);
  EXPECT_EQ(Read<DateTime>("\"2024-05-01\""), sys_days{2024y / May / 1});
  // The day is checked against its month: even in the leap year 2024 February ends at 29.
  for (const char* text : {"\"2024-02-30\"", "\"2024-05-01T25:00\"", "\"tomorrow\"", "\"2024-05-01T12:34:56Q\""}) {
    EXPECT_THROW(Read<DateTime>(text), JsonFormatError) << text;
  }
}

TEST(JsonGet, DatesCoverTheYearsOneToNineThousandNineHundredNinetyNine) {
  using namespace std::chrono;
  const auto last = sys_days{9999y / December / 31} + 23h + 59min + 59s;
  EXPECT_EQ(Read<DateTime>("\"9999-12-31T23:59:59Z\""), last);
  EXPECT_EQ(Read<DateTime>("\"9999-12-31T23:59:59.9999999Z\""), kMaxDateTime);
  EXPECT_EQ(Read<DateTime>("\"0001-01-01T00:00:00Z\""), kMinDateTime);
  // Checks the calendar date as well, since a constant and a parser that wrapped alike would still
  // compare equal above.
  EXPECT_EQ(year_month_day{floor<days>(Read<DateTime>("\"0001-01-01T00:00:00Z\""))}, 1y / January / 1);
  EXPECT_EQ(Read<DateTime>("\"1600-02-29T06:00:00+06:00\""), DateTime{sys_days{1600y / February / 29}});
  // Outside the range, also once the offset is applied: refused, never wrapped.
  for (const char* text :
       {"\"0000-12-31T23:59:59Z\"", "\"0001-01-01T00:30:00+01:00\"", "\"9999-12-31T23:30:00-01:00\""}) {
    // 00:30 at +01:00 on the first day falls back into year 0, and 23:30 at -01:00 on the last day
    // runs into year 10000.
    EXPECT_THROW(Read<DateTime>(text), JsonFormatError) << text;
  }
}

TEST(JsonGet, MissingOrNullFailsForValueTypesAndIsNoneForObjectTypes) {
  const Json object = {{"null", nullptr}, {"n", 1}};
  for (const char* key : {"absent", "null"}) {
    EXPECT_THROW(Get<int32_t>(object, key), JsonInvalidCastError);
    EXPECT_THROW(Get<bool>(object, key), JsonInvalidCastError);
    EXPECT_THROW(Get<DateTime>(object, key), JsonInvalidCastError);
    // The empty text does not tell a missing member from a present ""; the optional form below
    // does.
    EXPECT_EQ(Get<std::string>(object, key), "");
    EXPECT_TRUE(Get<Json>(object, key).is_null());
    EXPECT_EQ(Get<std::optional<std::string>>(object, key), std::nullopt);
    EXPECT_EQ(Get<std::optional<int32_t>>(object, key), std::nullopt);
  }
  EXPECT_EQ(Get<std::optional<int32_t>>(object, "n"), 1);
  EXPECT_THAT([&] { Get<int32_t>(object, "absent"); }, ThrowsMessage<JsonInvalidCastError>(HasSubstr("'absent'")));
}

TEST(JsonGet, NestedValuesComeBackUnchanged) {
  const Json object = Json::parse(R"({"o":{"b":2,"a":1},"a":[1,"x"]})");
  EXPECT_EQ(Get<Json>(object, "o").dump(), R"({"b":2,"a":1})");
  EXPECT_EQ(Get<Json>(object, "a").dump(), R"([1,"x"])");
  EXPECT_THROW(Get<int32_t>(Json::array(), "k"), JsonInvalidCastError);
}

// The default stands in for absence only. A present "x" that does not parse still throws, so bad
// data is not hidden behind the 9.
TEST(JsonGetWithDefault, DefaultOnlyForMissingOrNull) {
  const Json object = {{"null", nullptr}, {"text", "5"}, {"bad", "x"}};
  EXPECT_EQ(GetWithDefault<int32_t>(object, "null", 9), 9);
  EXPECT_EQ(GetWithDefault<int32_t>(object, "absent", 9), 9);
  EXPECT_EQ(GetWithDefault<int32_t>(object, "text", 9), 5);
  EXPECT_EQ(GetWithDefault<std::string>(object, "absent", "d"), "d");
  EXPECT_FLOAT_EQ(GetWithDefault<float>(object, "text", 1.0f), 5.0f);
  EXPECT_THROW(GetWithDefault<int32_t>(object, "bad", 9), JsonFormatError);
}

TEST(JsonGetList, ElementsMustBeExactlyOfTheType) {
  const Json object = Json::parse(R"({"ints":[1,2],"mixed":["a",null],"reals":[1.5,2],"o":{},"objs":[{"a":1}]})");
  EXPECT_EQ(GetList<int64_t>(object, "ints"), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(GetList<Json>(object, "objs").at(0).dump(), R"({"a":1})");
  // 1 would fit an int32_t, but whole numbers count as exactly int64_t and GetList does not
  // convert.
  EXPECT_THAT([&] { GetList<int32_t>(object, "ints"); },
              ThrowsMessage<JsonError>("Value 1 in list is not of type Int32!"));
  EXPECT_THAT([&] { GetList<std::string>(object, "mixed"); },
              ThrowsMessage<JsonError>("Value null in list is not of type String!"));
  // 1.5 passes and the whole number 2 fails, so one array can mix both kinds and be refused
  // midway.
  EXPECT_THAT([&] { GetList<double>(object, "reals"); },
              ThrowsMessage<JsonError>("Value 2 in list is not of type Double!"));
  for (const char* key : {"o", "absent"}) {
    EXPECT_THAT([&] { GetList<int64_t>(object, key); },
                ThrowsMessage<JsonError>("Object at key " + std::string(key) + " is not a json array!"));
  }
}

TEST(JsonToDictionary, KeepsMemberOrderAndRefusesDuplicateMappedKeys) {
  const Json object = Json::parse(R"({"b":"2","a":1,"c":3.5})");
  const auto map = ToDictionary<int32_t>(object);
  ASSERT_EQ(map.size(), 3u);
  // "b" comes first as in the source text; a sorted map would begin with "a".
  EXPECT_EQ(map.begin()->first, "b");
  EXPECT_EQ(map.at("b"), 2);
  EXPECT_EQ(map.at("c"), 4);

  const auto lengths = ToDictionary<size_t, int32_t>(Json::parse(R"({"x":1,"yy":2})"),
                                                     [](const std::string& key) { return key.size(); });
  EXPECT_EQ(lengths.at(2), 2);
  const auto by_length = [&] {
    ToDictionary<size_t, int32_t>(object, [](const std::string& key) { return key.size(); });
  };
  // All three keys have length 1: "b" is stored, then "a" collides. The message names the original
  // key, not the mapped 1.
  EXPECT_THAT(by_length, ThrowsMessage<JsonError>(HasSubstr("Duplicate key a")));
}

TEST(JsonSerialize, WritesCompactText) {
  EXPECT_EQ(SerializeAsJson(std::vector<int>{1, 2}), "[1,2]");
  EXPECT_EQ(SerializeAsJson(Json::parse(R"({"b":1,"a":2})")), R"({"b":1,"a":2})");
  // The byte FF occurs nowhere in valid UTF-8 and comes out as the three bytes of U+FFFD.
  EXPECT_EQ(SerializeAsJson(std::string("a\xFF")), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace core
