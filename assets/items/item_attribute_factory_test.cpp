/*
 * Checks the attribute maths, the row lists and the deck totals against numbers worked by hand.
 * The first two tests call the parser's static functions directly; the others run on a fixture
 * that loads the small catalogue below and sets increments on the fake config. That setup comes
 * before a factory is built, since a factory takes its bar maximums at construction. Row values
 * are power plus accuracy plus increment, floored, so a changed catalogue number or increment can
 * shift expectations in several tests.
 */
#include "assets/items/item_attribute_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assets/items/item_attribute_test_support.h"

namespace assets {
namespace {

using A = AttributeIdentifierType;
using gameplay_data::ItemConfigCollection;

// A hero with two levels, a coach with two relevant attributes, sunglasses with four, a wristband with none, a
// string with two displayable skills and a plain string. Every value is power + accuracy + increment.
core::Json Catalogue() {
  // Hero agility 4.5 exercises the floor, and its two levels tell a maximum at the last level
  // (120) from one at the first (100). defenseAccuracy feeds STAMINA, while blocking and defense
  // both feed DEFENSE: 7 + 3 = 10 before the increment. The blank item's minRecoverTime reaches
  // none of the six rows, so that item has nothing relevant.
  return core::Json::parse(R"({"hash": "h", "content": {
    "hero": {"metagame": {"rarity": 0, "type": 0, "category": 3, "upgrades": [{"quantity": 1, "softCost": 1}]},
             "physics": [{"servePower": 10, "serveAccuracy": 6, "agility": 4.5, "defenseAccuracy": 100},
                         {"servePower": 20, "serveAccuracy": 10, "agility": 5, "defenseAccuracy": 120}]},
    "coach": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": []},
              "physics": [{"blocking": 7, "defense": 3, "attackPower": 2}]},
    "glasses": {"metagame": {"rarity": 0, "type": 2, "category": 3, "upgrades": []},
                "physics": [{"agility": 1, "servePower": 1, "setting": 1, "attackPower": 1}]},
    "blank": {"metagame": {"rarity": 0, "type": 4, "category": 3, "upgrades": []},
              "physics": [{"minRecoverTime": 1}]},
    "string": {"metagame": {"rarity": 0, "type": 7, "category": 4, "upgrades": []},
               "physics": [{"defenseAccuracy": 1.25}],
               "skills": {"staminaBuff": {"multiplier": 1.5}, "criticalBuff": {"chance": 0.1, "multiplier": 2}}},
    "plain": {"metagame": {"rarity": 0, "type": 7, "category": 4, "upgrades": []}, "physics": [{}]}
  }})");
}

std::vector<A> Types(const std::vector<ItemAttributeData>& rows) {
  std::vector<A> types;
  for (const ItemAttributeData& row : rows) types.push_back(row.GetAttributeIdentifierType());
  return types;
}

std::vector<float> Values(const std::vector<ItemAttributeData>& rows) {
  std::vector<float> values;
  for (const ItemAttributeData& row : rows) values.push_back(row.StartValue());
  return values;
}

class ItemAttributeFactoryTest : public ::testing::Test {
 protected:
  // The coach's DEFENSE increment turns 7 + 3 into 13, and the string's default adds 1 to each of
  // its six rows, even where its physics are zero. Both must be set before MakeFactory, because
  // the maximums are worked out with them.
  ItemAttributeFactoryTest() {
    catalogue_->UpdateConfig(Catalogue());
    config_.increments[gameplay_data::ItemType::Coach].AttributesIncrement[A::DEFENSE] = 3;
    config_.increments[gameplay_data::ItemType::String].DefaultIncrement = 1;
  }

  ItemAttributeFactory MakeFactory() {
    return ItemAttributeFactory(
        *catalogue_, config_,
        [this](const std::string& icon) -> std::optional<engine::Sprite> {
          // The lambda holds the fixture's pointer, so a factory must not outlive the fixture. One
          // icon resolves and the others do not, which lets a test compare both outcomes.
          icons_asked_.push_back(icon);
          if (icon == "icnStamina") return engine::Sprite::Named(icon);
          return std::nullopt;
        },
        localization_);
  }
  const gameplay_data::ItemConfig& Item(const std::string& id) { return *catalogue_->GetItemConfig(id); }

  gameplay_data::Deck DeckOf(std::vector<std::pair<gameplay_data::ItemType, std::string>> slots) {
    gameplay_data::Deck deck(catalogue_);
    for (auto& [type, id] : slots)
      deck.Set(type, std::make_shared<gameplay_data::PlayerItemInfo>(id, 1, 0, true, false));
    return deck;
  }

  // Declared first, so the logger is installed before the other members are built and removed
  // after they are destroyed.
  testing::LogCapture log_;
  testing::FakeLocalization localization_;
  testing::FakeAttributesConfig config_;
  std::shared_ptr<ItemConfigCollection> catalogue_ = std::make_shared<ItemConfigCollection>();
  std::vector<std::string> icons_asked_;
};

TEST(ItemAttributeParserTest, ValueOfOneAttribute) {
  struct Case {
    float power, accuracy, ratio;
    std::vector<double> p, a;
    float increment;
    int32_t value;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // clang-format off
  const Case cases[] = {
      {3, 1, 0.6f, {0, 10}, {5},     2,    22},  // 5 x 0.4 + 30 x 0.6 + 2
      {0, 0, 0.5f, {0},     {0},     0,    0},
      {0, 0, 0.5f, {4},     {2},     0.5f, 3},   // x^0 is 1 for x = 0: 2 x 0.5 + 4 x 0.5 + 0.5
      {2, 0, 1.0f, {-50, 1},{},      0,    0},   // negative results show 0
      {2, 0, 1.0f, {},      {},      7.9f, 7},   // empty lists give 0
      {2, 0, 1.0f, {nan},   {},      0,    0},
      {1, 0, 1.0f, {1e12},  {},      0,    INT32_MAX},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The order is ratio, power list, accuracy list. With the lists swapped the first case would
    // give 10 x 0.4 + 5 x 0.6 + 2 = 9 instead of 22.
    const metagame::AttributeConfiguration configuration{c.ratio, c.p, c.a};
    EXPECT_EQ(ItemAttributeParser::GetAttributeValue(c.power, c.accuracy, configuration, c.increment), c.value)
        << c.power << " " << c.accuracy;
  }
  // 1 - r is formed in single precision: 1 - 0.1f is 0.9f, not the double 0.9.
  const metagame::AttributeConfiguration tenth{0.1f, {}, {1e9}};
  // The factor 1e9 lifts the tiny difference into whole numbers: the single-precision weight gives
  // 899999976, while subtracting 0.1f in double would give 899999998. At accuracy 0 the constant
  // term alone counts.
  EXPECT_EQ(ItemAttributeParser::GetAttributeValue(0, 0, tenth, 0), static_cast<int32_t>(1e9 * (1.0f - 0.1f)));
}

TEST(ItemAttributeParserTest, BuffRelevanceAndRelativeValues) {
  EXPECT_EQ(ItemAttributeParser::GetAttributeBuff(3, 1), 2.0f);
  EXPECT_EQ(ItemAttributeParser::GetAttributeBuff(3, 0), 3.0f) << "power alone, not half of it";
  EXPECT_FALSE(ItemAttributeParser::NotZero(0, 0));
  EXPECT_TRUE(ItemAttributeParser::NotZero(0, -1));
  EXPECT_EQ(ItemAttributeParser::RelativeAttribute(125, 1.25f), 25.0f);
  EXPECT_EQ(ItemAttributeParser::RelativeAttribute(125, 0), 0.0f);
}

TEST_F(ItemAttributeFactoryTest, TierComesFromTheBuffRoundedHalfToEven) {
  ItemAttributeParser parser(config_, {}, localization_);
  parser.GetAttribute(A::SERVE, 1, 1.25f, 1, true);
  parser.GetAttribute(A::SERVE, 1, 1.35f, 1, true);  // slightly above 1.35 in single precision
  parser.GetAttribute(A::SERVE, 1, 2.0f, 1, true);
  ASSERT_EQ(config_.tier_queries.size(), 3u);
  EXPECT_DOUBLE_EQ(config_.tier_queries[0], 1.2);
  EXPECT_DOUBLE_EQ(config_.tier_queries[1], 1.4);
  EXPECT_DOUBLE_EQ(config_.tier_queries[2], 2.0);
}

TEST_F(ItemAttributeFactoryTest, ItemRowsFollowTheParserOrderWithSpritesAndNormalization) {
  const ItemAttributeFactory factory = MakeFactory();
  const auto rows = factory.GetItemAttributes(Item("hero"), 0);
  EXPECT_EQ(Types(rows), (std::vector<A>{A::AGILITY, A::STAMINA, A::SERVE, A::SETTING, A::DEFENSE, A::ATTACK}));
  EXPECT_EQ(Values(rows), (std::vector<float>{4, 100, 16, 0, 0, 0}));
  EXPECT_EQ(rows[0].MaxValue(), 120.0f) << "the characters' maximum";
  EXPECT_EQ(rows[2].AttributeBuff(), 8.0f);
  EXPECT_FALSE(rows[3].IsRelevantToDisplay());
  EXPECT_TRUE(rows[1].GetAttributeSprite().has_value());
  EXPECT_FALSE(rows[0].GetAttributeSprite().has_value()) << "an icon the lookup cannot find leaves none";
  EXPECT_EQ(rows[2].GetStartValueNormalizedBySlowdownFactor(0.5f), 8.0f);
  EXPECT_EQ(rows[5].Name(), "T:attribute_backhand_label");
}

TEST_F(ItemAttributeFactoryTest, MaximumsComeFromTheCatalogueAndItemsWithoutRelevantAttributesCountZero) {
  const ItemAttributeFactory factory = MakeFactory();
  // 120 is the hero's stamina at its second level, and 13 is the coach's DEFENSE with its
  // increment, 7 + 3 + 3. The strings' 400 does not enter the equipment maximum.
  EXPECT_EQ(factory.CharacterMaxValue(), 120.0f);
  EXPECT_EQ(factory.EquipmentMaxValue(), 13.0f);
  EXPECT_EQ(factory.ItemMaxAttributeValue(Item("blank")), 0.0f);
  EXPECT_EQ(factory.GetItemAttributes(Item("coach"), 0)[0].MaxValue(), 13.0f);
}

TEST_F(ItemAttributeFactoryTest, RelevantRowsMoveThePrimaryLastOnlyForTwoOrThree) {
  const ItemAttributeFactory factory = MakeFactory();
  // In display order the coach has DEFENSE before ATTACK; DEFENSE is its primary attribute and
  // moves behind. The glasses keep four relevant rows, so their order stays as parsed. The hero
  // has three, but there is no primary to move.
  EXPECT_EQ(Types(factory.GetItemRelevantAttributes(Item("coach"), 0)), (std::vector<A>{A::ATTACK, A::DEFENSE}));
  EXPECT_EQ(Types(factory.GetItemRelevantAttributes(Item("glasses"), 0)),
            (std::vector<A>{A::AGILITY, A::SERVE, A::SETTING, A::ATTACK}));
  EXPECT_EQ(Types(factory.GetItemRelevantAttributes(Item("hero"), 0)),
            (std::vector<A>{A::AGILITY, A::STAMINA, A::SERVE}))
      << "a character has no primary attribute";
  EXPECT_TRUE(factory.GetItemRelevantAttributes(Item("blank"), 0).empty());
}

TEST_F(ItemAttributeFactoryTest, ConsumableOnItsOwnShowsRelevantRowsAndSkillsByTier) {
  const ItemAttributeFactory factory = MakeFactory();
  const auto rows = factory.GetConsumableRelevantAttributes(Item("string"));
  // The fake config gives CRITICAL_BUFF tier 1, physics rows tier 2 and STAMINA_BUFF tier 3, so
  // sorting by tier puts the STAMINA row between the two skills although it was parsed ahead of
  // both.
  EXPECT_EQ(Types(rows), (std::vector<A>{A::CRITICAL_BUFF, A::STAMINA, A::STAMINA_BUFF}));
  EXPECT_EQ(rows[1].StartValue(), 1.0f) << "no deck: only the increment";
  EXPECT_EQ(rows[1].MaxValue(), 400.0f);
  EXPECT_FLOAT_EQ(rows[2].RawStartValue(), 1.5f);
  EXPECT_EQ(rows[2].MaxValue(), 1.5f);
  EXPECT_EQ(rows[2].AttributeBuff(), 0.0f);
  EXPECT_TRUE(factory.GetConsumableRelevantAttributes(Item("plain")).empty());
}

TEST_F(ItemAttributeFactoryTest, DeckRowsAndPowerMatchTheHandWorkedTotals) {
  const ItemAttributeFactory factory = MakeFactory();
  const auto deck = DeckOf({{gameplay_data::ItemType::Character, "hero"},
                            {gameplay_data::ItemType::Coach, "coach"},
                            {gameplay_data::ItemType::String, "string"}});
  // hero (4, 100, 16, 0, 0, 0) + coach (0, 0, 0, 0, 7 + 3 + 3, 2) + string against the deck: stamina
  // 100 x 1.25 = 125 grows by 125 - 125 / 1.25 = 25, every row by the string's increment 1.
  const auto rows = DeckExtensions::GetDeckAttributes(deck, factory);
  // Stamina 126 lies above the bar maximum of 120 checked next: a deck's total is not capped at
  // the character's maximum. The power is the plain sum, 5 + 126 + 17 + 1 + 14 + 3 = 166.
  EXPECT_EQ(Values(rows), (std::vector<float>{5, 126, 17, 1, 14, 3}));
  EXPECT_EQ(rows[4].MaxValue(), 120.0f) << "the character's maximum in every row";
  EXPECT_EQ(rows[2].AttributeBuff(), 8.0f) << "the character's buff";
  EXPECT_EQ(DeckExtensions::GetDeckPower(deck, factory), 166);

  const std::vector<gameplay_data::ServerItem> equipped = {{"hero", 0}, {"coach", 0}, {"string", 0}};
  // The list includes the string itself, so stamina is measured against 125: 125 - 100 = 25, plus
  // 1. Against a deck value of 100 the gain would be 100 - 80 = 20 and the row 21.
  const auto string_rows = factory.GetConsumableAttributes(Item("string"), equipped);
  EXPECT_EQ(Values(string_rows), (std::vector<float>{1, 26, 1, 1, 1, 1}));
}

TEST_F(ItemAttributeFactoryTest, DeckWithoutCharacterFails) {
  const ItemAttributeFactory factory = MakeFactory();
  EXPECT_THROW(DeckExtensions::GetDeckPower(DeckOf({{gameplay_data::ItemType::Coach, "coach"}}), factory),
               std::out_of_range);
}

}  // namespace
}  // namespace assets
