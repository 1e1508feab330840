// The two best attributes of a logged deck: the ranking rule as a table (ties keep the earlier attribute, a
// short list leaves NULL places), and a deck the attribute factory cannot add up showing none instead of failing.

#include "ui/screens/social/better_attrib_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/fixture_login.h"

namespace social {
namespace {

using gameplay_data::AttributeIdentifierType;
using Type = AttributeIdentifierType;

// One attribute as the table states it: the raw start value and the maximum it is measured
// against. The ranking goes by their ratio, so 30 of 40 (0.75) stands above 60 of 200 (0.3).
struct Row {
  Type type;
  float value;
  float max;
};

// Builds the rows in the order given, which matters because ties are settled by position. The rows
// share one integer formatter.
std::vector<assets::ItemAttributeData> Rows(const std::vector<Row>& rows, metagame::IMetagameLocalization& texts) {
  std::vector<assets::ItemAttributeData> out;
  const auto displayer = std::make_shared<assets::IntegerDisplayFormatter>();
  for (const Row& row : rows) out.emplace_back(displayer, row.type, row.value, row.max, true, texts);
  return out;
}

TEST(BetterAttribInfo, TakesTheTwoHighestNormalizedValuesTiesKeepingTheEarlier) {
  // Expected types and raw values for both places. An empty place is written as NULL_ATTRIBUTE
  // with value 0, the defaults of the result struct.
  struct Case {
    const char* name;
    std::vector<Row> rows;
    Type first;
    float firstValue;
    Type second;
    float secondValue;
  };
  const Type none = Type::NULL_ATTRIBUTE;
  // The rows cover each branch of the ranking. "rising" moves the leader down twice; in "best
  // first" 0.1 takes the empty second place and is then replaced by 0.5; "one" also shows the
  // fraction dropped, 40.7 read as 40.
  for (const Case& c : std::vector<Case>{
           {"none", {}, none, 0, none, 0},
           {"one", {{Type::POWER, 40.7f, 100}}, Type::POWER, 40, none, 0},
           {"rising",
            {{Type::POWER, 20, 100}, {Type::SERVE, 50, 100}, {Type::STAMINA, 90, 100}},
            Type::STAMINA,
            90,
            Type::SERVE,
            50},
           {"best first",
            {{Type::AGILITY, 90, 100}, {Type::POWER, 10, 100}, {Type::ATTACK, 50, 100}},
            Type::AGILITY,
            90,
            Type::ATTACK,
            50},
           // Normalized, not raw: 30 of 40 beats 60 of 200.
           {"normalized", {{Type::POWER, 60, 200}, {Type::DEFENSE, 30, 40}}, Type::DEFENSE, 30, Type::POWER, 60},
           {"tie for first", {{Type::POWER, 50, 100}, {Type::SERVE, 50, 100}}, Type::POWER, 50, Type::SERVE, 50},
           {"tie for second",
            {{Type::POWER, 90, 100}, {Type::SERVE, 50, 100}, {Type::SETTING, 50, 100}},
            Type::POWER,
            90,
            Type::SERVE,
            50},
       }) {
    assets::testing::FakeLocalization texts;
    const BetterAttribInfo best = GetBetterAttributes(Rows(c.rows, texts));
    EXPECT_EQ(best.AttribType0, c.first) << c.name;
    EXPECT_EQ(best.AttribValue0, c.firstValue) << c.name;
    EXPECT_EQ(best.AttribType1, c.second) << c.name;
    EXPECT_EQ(best.AttribValue1, c.secondValue) << c.name;
  }
}

// Three decks fail in different ways: a coach without a character, a character at level 40, which
// its item does not have, and a card that is missing from the catalogue, which leaves the deck
// empty. All must end in two empty places without an exception reaching the test.
TEST(BetterAttribInfo, ADeckWithoutACharacterOrWithAnUnknownLevelShowsNoAttributes) {
  testing_support::FixtureLogin login;
  login.LoadAll();
  assets::testing::FakeLocalization texts;
  assets::testing::FakeAttributesConfig config;
  const auto catalogue = login.Configs().ItemsConfig();
  const assets::ItemAttributeFactory factory(*catalogue, config, nullptr, texts);
  assets::testing::LogCapture logs;
  for (const std::vector<metagame::BattleLogItem>& deck : std::vector<std::vector<metagame::BattleLogItem>>{
           {{"coach_1", 0}},
           {{"char_a", 40}, {"coach_1", 0}},
           {{"no_such_card", 0}},
       }) {
    // Goes through the whole chain, so it covers the dropped card and the caught exception as well
    // as the ranking.
    const BetterAttribInfo best = GetPlayerDeckInfo(deck, catalogue, factory);
    EXPECT_EQ(best.AttribType0, Type::NULL_ATTRIBUTE) << deck.front().id;
    EXPECT_EQ(best.AttribType1, Type::NULL_ATTRIBUTE) << deck.front().id;
  }
  // The character's rows and the coach's added up.
  const BetterAttribInfo played = GetPlayerDeckInfo({{"char_a", 1}, {"coach_1", 0}}, catalogue, factory);
  // The counter-check with the same factory and catalogue: a valid deck fills both places, so the
  // empty results above come from the decks and not from the setup.
  EXPECT_NE(played.AttribType0, Type::NULL_ATTRIBUTE);
  EXPECT_NE(played.AttribType1, Type::NULL_ATTRIBUTE);
}

}  // namespace
}  // namespace social
