/*
 * Checks the attribute rows and the identifier table behind their names and icons. Each test
 * builds rows through the fixture's Row helper, which ties them to a fake localization and an
 * integer formatter. Expectations then read the row, the captured log and the localization's
 * lookup counter, so both the results and the side effects of construction are pinned.
 */
#include "assets/items/item_attribute_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/items/item_attribute_test_support.h"

namespace assets {
namespace {

using A = AttributeIdentifierType;

class ItemAttributeDataTest : public ::testing::Test {
 protected:
  // Building a row already looks up its texts, so a call here can move the lookup counter and
  // write to the log before the test reads anything.
  ItemAttributeData Row(float start, float max = 100.0f, A type = A::SERVE) {
    return ItemAttributeData(displayer_, type, start, max, true, localization_);
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  testing::LogCapture log_;
  testing::FakeLocalization localization_;
  std::shared_ptr<const IAttributeDisplayer> displayer_ = std::make_shared<IntegerDisplayFormatter>();
};

// The pairing is deliberate data: SETTING shows the volley icon and label, and ATTACK the backhand
// ones. Deriving the texts from the enumerator names would fail here.
TEST_F(ItemAttributeDataTest, ShownWordsFollowTheTableNotTheTypeNames) {
  struct Expected {
    A type;
    const char* icon;
    const char* label;
  };
  // clang-format off
  const Expected table[] = {
      {A::SERVE,        "icnServe",    "attribute_serve_label"},
      {A::SETTING,      "icnVolley",   "attribute_volley_label"},
      {A::ATTACK,       "icnBackhand", "attribute_backhand_label"},
      {A::DEFENSE,      "icnForehand", "attribute_forehand_label"},
      {A::AGILITY,      "icnSpeed",    "attribute_agility_label"},
      {A::STAMINA_BUFF, "icnStamina",  "attribute_stamina_buff_label"},
      {A::SCORE_BUFF_FOREHAND, "icnScoreBuffForehand", "attribute_score_buff_forehand_label"},
  };
  // clang-format on
  for (const Expected& e : table) {
    const AttributeIdentifier identifier(e.type);
    EXPECT_EQ(identifier.GetAttributeIconName(), e.icon);
    // The "T:" in front comes from the fake localization, so a match proves the key was sent
    // through it and not returned as it stands.
    EXPECT_EQ(identifier.GetAttributeLabel(localization_), std::string("T:") + e.label);
  }
  EXPECT_EQ(AttributeIdentifier(A::DEFENSE).GetAttributeDescription(localization_), "T:attribute_forehand_description");
  EXPECT_TRUE(log_.Events().empty());
}

TEST_F(ItemAttributeDataTest, TypesWithoutTextsLogAndNeverAskTheLocalization) {
  const ItemAttributeData power = Row(1, 1, A::POWER);
  EXPECT_EQ(power.Name(), "");
  EXPECT_EQ(power.Description(), "");
  EXPECT_EQ(power.AttributeIconName(), "icnPower");
  // Zero lookups shows that a missing key is caught before the localization is called, not
  // answered by it with an empty text.
  EXPECT_EQ(localization_.lookups, 0);
  auto events = log_.Events();
  ASSERT_EQ(events.size(), 2u);
  // The order follows the constructor, which asks for the label before the description.
  EXPECT_EQ(events[0].message_template, "Missing Label for: {attributeType}");
  EXPECT_EQ(events[1].message_template, "Missing Description for: {attributeType}");
  EXPECT_EQ(*events[0].FindProperty("attributeType"), "POWER");

  // Without this the two construction events would still be counted and the size check below would
  // see four.
  log_.Clear();
  EXPECT_EQ(AttributeIdentifier(A::BLOCKING).GetAttributeIconName(), "icnMissing");
  EXPECT_EQ(AttributeIdentifier(static_cast<A>(99)).GetAttributeIconName(), "icnMissing");
  events = log_.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].message_template, "Missing Icon for: {attributeType}");
  EXPECT_EQ(*events[0].FindProperty("attributeType"), "BLOCKING");
  // A value with no enumerator is logged by its number.
  EXPECT_EQ(*events[1].FindProperty("attributeType"), "99");
}

TEST_F(ItemAttributeDataTest, TextsAreResolvedOnceAtConstruction) {
  const ItemAttributeData row = Row(1);
  localization_.prefix = "Other:";
  EXPECT_EQ(row.Name(), "T:attribute_serve_label");
  // Two lookups are the label and the description made at construction; reading Name after the
  // prefix change adds none.
  EXPECT_EQ(localization_.lookups, 2);
}

TEST_F(ItemAttributeDataTest, ValueTextsAndDeltasStartFromFlooredValues) {
  EXPECT_EQ(Row(-0.5f).StartValue(), -1.0f);
  EXPECT_EQ(Row(87.9f).GetDisplayValue(), "87");
  EXPECT_EQ(Row(87.9f).GetDeltaValue(Row(90.2f)), 3);
  // Traced: 12 - 10 = 2, while truncating the raw difference of 1.2 would give 1.
  EXPECT_EQ(Row(10.9f).GetDeltaValue(Row(12.1f)), 2);
  EXPECT_EQ(Row(12.1f).GetDeltaDisplayValue(Row(10.9f)), "-2");
  EXPECT_FLOAT_EQ(Row(50.5f, 200).GetStartValueNormalized(), 50.5f / 200);
  // Dividing 1 by a maximum of 0 is not guarded and gives infinity.
  EXPECT_TRUE(std::isinf(Row(1, 0).GetStartValueNormalized()));
}

TEST_F(ItemAttributeDataTest, CombineAddsRawValuesAndSettersChain) {
  ItemAttributeData row = Row(1.4f);
  row.Combine(Row(1.7f));
  EXPECT_FLOAT_EQ(row.RawStartValue(), 3.1f);
  // The sum is floored, not its parts: 1.4 + 1.7 = 3.1 gives 3, where 1 + 1 would give 2.
  EXPECT_EQ(row.StartValue(), 3.0f);
  ItemAttributeData& same =
      row.SetAttributeTier(3).SetAttributeBuff(1.5f).SetAttributeSprite(engine::Sprite::Named("x"));
  // Equal addresses show that the chained setters changed this record and not a copy.
  EXPECT_EQ(&same, &row);
  EXPECT_EQ(row.AttributeTier(), 3);
  EXPECT_EQ(row.AttributeBuff(), 1.5f);
  EXPECT_EQ(row.GetAttributeSprite()->name, "x");
}

TEST_F(ItemAttributeDataTest, NormalizationUsesTheLastSubscriberAndZeroWithoutOne) {
  ItemAttributeData row = Row(10.5f);
  EXPECT_EQ(row.GetStartValueNormalizedBySlowdownFactor(2), 0.0f);
  const int first = row.SubscribeNormalization([](float v, float f) { return v * f; });
  const int second = row.SubscribeNormalization([](float v, float f) { return v + f; });
  EXPECT_EQ(row.GetStartValueNormalizedBySlowdownFactor(2), 12.5f) << "the raw value, not the floored one";
  row.UnsubscribeNormalization(second);
  // With the second gone the first answers again: 10.5 * 2 = 21, where the floored 10 would give
  // 20.
  EXPECT_EQ(row.GetStartValueNormalizedBySlowdownFactor(2), 21.0f);
  row.UnsubscribeNormalization(first);
  EXPECT_EQ(row.GetStartValueNormalizedBySlowdownFactor(2), 0.0f);
}

}  // namespace
}  // namespace assets
