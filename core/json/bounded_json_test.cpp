#include "core/json/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

// {"k0":0,...,"k<n-1>":n-1}, each member's value its position.
std::string WideObject(int members, const std::string& tail = "") {
  std::string text = "{";
  for (int i = 0; i < members; ++i) text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + tail + "}";
}

// What the parse builds is what the library's own parser builds from the same text: the same values, members in the
// text's order, and a key given twice in its first place with its last value, in small objects and in ones past the
// size where the parse indexes their keys.
TEST(ParseBoundedJsonTest, BuildsWhatTheLibraryBuilds) {
  const std::string cases[] = {
      R"({"b":1,"a":[true,false,null,"x\u00e9\n",-3,18446744073709551615,1.5e3,{}],"c":{"z":{},"y":[]}})",
      R"({"a":1,"b":2,"a":3})",
      R"({"a":{"x":1},"a":[2]})",
      R"([{"q":1,"q":2},{"q":3}])",
      R"("text")",
      "42",
      "null",
      WideObject(15, R"(,"k0":"again")"),
      WideObject(16, R"(,"k15":"again","k3":"again")"),
      WideObject(40, R"(,"k0":"first again","k39":"last again","k17":{"nested":{"k17":1,"k17":2}},"k0":"twice")"),
      R"({"outer":)" + WideObject(30, R"(,"k29":[1],"k1":[2])") + R"(,"outer":)" + WideObject(20) + "}",
      R"([[{"a":1,"a":2}],[{"b":[{"c":{},"c":[]}]}],[[],{}]])",
      R"({"":1,"":{"":[]}})",
      " \t\r\n{ } \n",
      // Numbers at the edges of their kinds: the sign of zero, the ends of the integers, past them a float.
      "[-0,0.0,-0.0,1E2,-1e-2,1e-400,-9223372036854775808,-9223372036854775809,18446744073709551616]",
      // A pair of escapes that makes one character, and raw UTF-8.
      R"(["\ud83d\ude00","\u0000","\/\b\f\n\r\t\"\\",")"
      "\xc3\xa9"
      R"("])",
      // Brackets inside strings nest nothing, escaped quotes included.
      "[\"" + std::string(80, '[') + "\",\"\\\"" + std::string(80, '{') + "\",\"\\\\\"," + std::string(62, '[') +
          std::string(62, ']') + "]",
  };
  for (const std::string& text : cases) {
    const std::optional<Json> parsed = ParseBoundedJson(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->dump(), Json::parse(text).dump()) << text;
  }
}

TEST(ParseBoundedJsonTest, KeepsTheOrderOfManyMembers) {
  const std::optional<Json> parsed = ParseBoundedJson(WideObject(1000, R"(,"k500":"again")"));
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->size(), 1000u);
  int position = 0;
  for (const auto& [key, value] : parsed->items()) {
    EXPECT_EQ(key, "k" + std::to_string(position));
    if (position == 500) {
      EXPECT_EQ(value, "again");
    } else {
      EXPECT_EQ(value, position);
    }
    ++position;
  }
}

TEST(ParseBoundedJsonTest, RefusesWhatIsNoJsonOrNestsTooDeep) {
  const std::string cases[] = {"", "{", R"({"a":1,})", R"({"a":1} x)", "/* note */ {}", "[1,2,]", R"({"a" 1})", "NaN",
                               "1e999", std::string(65, '[') + std::string(65, ']'),
                               // Numbers JSON does not write, and strings no text is: a lone half of a pair, bytes that
                               // are no UTF-8, a control character unescaped.
                               "01", "1.", ".5", "+1", "-", "0x10", R"(["\ud800"])", R"(["\udc00"])", "[\"\xff\"]",
                               "[\"\xc0\x80\"]", "[\"\xed\xa0\x80\"]", "[\"\x01\"]", R"(["\x"])", "[1]]", "{}}"};
  for (const std::string& text : cases) EXPECT_FALSE(ParseBoundedJson(text).has_value()) << text;
  EXPECT_TRUE(ParseBoundedJson(std::string(64, '[') + std::string(64, ']')).has_value());
  EXPECT_FALSE(ParseBoundedJsonObject("[1]").has_value());
  EXPECT_TRUE(ParseBoundedJsonObject("{}").has_value());
}

}  // namespace
}  // namespace core
