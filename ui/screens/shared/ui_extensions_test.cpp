// The palette by rarity (black for anything unknown), item-type keys, hex
// colour text, and the quest parameter's localization: only the first
// parameter, by its key, with tour numbers cut from their prefix.

#include "ui/screens/shared/ui_extensions.h"

#include <gtest/gtest.h>

#include "testing/fixtures/fixture_login.h"
#include "ui/screens/shared/quest_extensions.h"
#include "ui/screens/shared/ui_constants.h"

namespace shared {
namespace {

using gameplay_data::ItemRarity;
using gameplay_data::ItemType;

// Runs each rarity through the colour getters and then checks both ends of its gradient.
TEST(UIExtensionsTest, ColoursFollowTheRarity) {
  struct Case {
    ItemRarity rarity;
    engine::Color border, color, strong, tag;
  };
  const engine::Color black = engine::Color::Black();
  // EPIC and UNIQUE expect the same colours, and for both the label colour differs from the
  // border. The cast 9 checks that a value given as a bare number also turns black, like UNKNOWN.
  const Case cases[] = {
      {ItemRarity::COMMON, UIConstants::CommonRarityColor, UIConstants::CommonRarityColor,
       UIConstants::CommonRarityStrongColor, UIConstants::CommonRarityTagColor},
      {ItemRarity::RARE, UIConstants::RareRarityColor, UIConstants::RareRarityColor, UIConstants::RareRarityStrongColor,
       UIConstants::RareRarityTagColor},
      {ItemRarity::EPIC, UIConstants::EpicRarityColor, UIConstants::EpicLabelRarityColor,
       UIConstants::EpicRarityStrongColor, UIConstants::EpicRarityTagColor},
      {ItemRarity::UNIQUE, UIConstants::EpicRarityColor, UIConstants::EpicLabelRarityColor,
       UIConstants::EpicRarityStrongColor, UIConstants::EpicRarityTagColor},
      {ItemRarity::UNKNOWN, black, black, black, black},
      {static_cast<ItemRarity>(9), black, black, black, black},
  };
  for (const Case& c : cases) {
    // Names the failing row by its numeric rarity in the test output.
    SCOPED_TRACE(static_cast<int>(c.rarity));
    EXPECT_EQ(UIExtensions::GetUIBorderColor(c.rarity), c.border);
    EXPECT_EQ(UIExtensions::GetUIColor(c.rarity), c.color);
    EXPECT_EQ(UIExtensions::GetUIStrongColor(c.rarity), c.strong);
    EXPECT_EQ(UIExtensions::GetUiTagColor(c.rarity), c.tag);
    const engine::Gradient gradient = UIExtensions::GetUiGradient(c.rarity);
    // Black as the expected border marks an unknown rarity, which works because no palette border
    // in the table is black.
    const bool known = c.border != black;
    EXPECT_EQ(gradient.Evaluate(0), known ? c.border : black);
    // An unknown rarity expects white here although its strong colour is black, so c.strong cannot
    // serve for every row.
    EXPECT_EQ(gradient.Evaluate(1), known ? c.strong : engine::Color::White());
  }
  // Fractions of 255 are kept as fractions.
  EXPECT_FLOAT_EQ(UIConstants::CommonRarityColor.g, 230 / 255.0f);
}

TEST(UIExtensionsTest, TextsOfRaritiesAndItemTypes) {
  // The expected texts are the keys themselves, so these checks show which key was chosen rather
  // than any translation.
  testing_support::KeyLocalization texts;
  EXPECT_EQ(UIExtensions::GetString(&texts, ItemRarity::COMMON), "rarity_common_name");
  EXPECT_EQ(UIExtensions::GetString(&texts, ItemRarity::UNIQUE), "type_character_string");
  EXPECT_EQ(UIExtensions::GetString(&texts, ItemRarity::UNKNOWN), "");
  // Before the texts exist: the enumerator's name.
  EXPECT_EQ(UIExtensions::GetString(nullptr, ItemRarity::EPIC), "EPIC");

  // Pairs each item type with its key; the cast 42 reaches the fallback after the switch.
  const std::pair<ItemType, const char*> keys[] = {
      {ItemType::Character, "type_character_string"}, {ItemType::Coach, "type_racket_string"},
      {ItemType::Sunglasses, "type_shoes_string"},    {ItemType::KneePad, "type_grip_string"},
      {ItemType::Wristband, "type_wristband_string"}, {ItemType::Diet, "type_diet_string"},
      {ItemType::Workout, "type_workout_string"},     {ItemType::String, "shop_section_strings_title"},
      {static_cast<ItemType>(42), "Undefined"},
  };
  for (const auto& [type, key] : keys) EXPECT_EQ(UIExtensions::GetString(type), key);
}

TEST(UIExtensionsTest, HexTextIsLowerCaseRgba) {
  // 18, 52 and 86 are 12, 34 and 56 in hexadecimal, so swapped channels would show at once.
  EXPECT_EQ(UIExtensions::ToHex({18, 52, 86, 255}), "#123456ff");
  EXPECT_EQ(UIExtensions::ToHex({255, 0, 0, 255}), "#ff0000ff");
  // Zero channels must still take two digits each.
  EXPECT_EQ(UIExtensions::ToHex({0, 0, 0, 0}), "#00000000");
}

// Sends one quest per row through Localize and looks at which entries it leaves.
TEST(QuestExtensionsTest, TheFirstParameterIsLocalizedByItsKey) {
  testing_support::FixtureLogin login;
  testing_support::KeyLocalization texts;
  // The prefix makes the item look-up visible in the result: "char_a" comes back with it, while
  // "Nylon Pro" becomes plain "nylon_pro".
  const auto names = [](const std::string& itemId) { return "item_name_" + itemId; };
  // An empty optional means that no entry may exist, which differs from an entry with empty text.
  // "smash" is no known stroke, and "t3" is too short to have a number after a four-letter prefix,
  // so both expect none.
  struct Case {
    const char* key;
    const char* value;
    std::optional<std::string> localized;
  };
  // clang-format off
  const Case cases[] = {
      {"stroke",            "forehand",     "attribute_forehand_label"},
      {"stroke",            "smash",        std::nullopt},
      {"playerStringSkill", "critical",     "attribute_critical_buff_label"},
      {"playerStringSkill", "top spin",     "attribute_top_spin_label"},
      {"playerCharacter",   "Striker-Gold", "striker"},
      {"playerCharacter",   "Keeper",       "keeper"},
      {"playerString",      "Nylon Pro",    "nylon_pro"},
      {"playerItemType",    "Knee Pad",     "type_knee_pad_string"},
      {"targetTour",        "tour3",        "3"},
      {"targetTour",        "tour12",       "12"},
      {"targetTour",        "t3",           std::nullopt},
      // An item id becomes its name key before the key's rule applies.
      {"playerString",      "char_a",       "item_name_char_a"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    metagame::Quest quest;
    quest.Parameters[c.key] = c.value;
    // Holds a stroke word that would localize if it were reached, so its missing entry shows that
    // Localize stops at the first parameter.
    quest.Parameters["second"] = "forehand";
    QuestExtensions::Localize(quest, *login.Configs().ItemsConfig(), names, texts);
    if (c.localized) {
      // Asserted before the read below, because operator[] on a map would insert an empty entry
      // for a missing key.
      ASSERT_EQ(quest.LocalizedParameters.count(c.key), 1u);
      EXPECT_EQ(quest.LocalizedParameters[c.key], *c.localized);
    } else {
      EXPECT_EQ(quest.LocalizedParameters.count(c.key), 0u);
    }
    EXPECT_EQ(quest.LocalizedParameters.count("second"), 0u);
  }
  // A quest without parameters must return before its first parameter is read.
  metagame::Quest none;
  QuestExtensions::Localize(none, *login.Configs().ItemsConfig(), names, texts);
  EXPECT_TRUE(none.LocalizedParameters.empty());
}

}  // namespace
}  // namespace shared
