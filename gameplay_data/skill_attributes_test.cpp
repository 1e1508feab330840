/*
 * Checks the string skills by calling them directly: what a default set lists, how usage steps
 * through a sequence, when quick catch has an effect, and what a clone keeps. The inputs are short
 * literal sequences built by one helper, so no config is loaded and no state passes between tests.
 */
#include "gameplay_data/skill_attributes.h"

#include <gtest/gtest.h>

namespace gameplay_data {
namespace {

FloatSequence Seq(std::vector<float> values) { return std::make_shared<const std::vector<float>>(std::move(values)); }

TEST(StringSkills, DefaultListsFourAttributesNoneDisplayable) {
  const StringSkillsAttributes skills;
  const auto all = skills.Attributes();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->IdentifierType(), AttributeIdentifierType::LONG_CATCH);
  EXPECT_EQ(all[1]->IdentifierType(), AttributeIdentifierType::QUICK_CATCH);
  EXPECT_EQ(all[2]->IdentifierType(), AttributeIdentifierType::STAMINA_BUFF);
  EXPECT_EQ(all[3]->IdentifierType(), AttributeIdentifierType::CRITICAL_BUFF);
  for (const auto* a : all) EXPECT_FALSE(a->Displayable());
}

TEST(StringSkills, LongCatchWalksItsSequence) {
  LongCatchAttributes long_catch(Seq({1.2f, 1.1f}));
  EXPECT_FLOAT_EQ(long_catch.Value(), 1.2f);
  EXPECT_TRUE(long_catch.Displayable());
  // Three steps on a two-value sequence: the position stops at the last index, 1, so the boost
  // stays at 1.1.
  for (int i = 0; i < 3; ++i) long_catch.IncreaseUsage();
  EXPECT_EQ(long_catch.Position(), 1);
  EXPECT_FLOAT_EQ(long_catch.GetMaxSpeedBoost(), 1.1f);
  long_catch.ResetUsage();
  EXPECT_FLOAT_EQ(long_catch.GetMaxSpeedBoost(), 1.2f);
  // An explicit index is not held at the end as usage is: index 2 of two values throws.
  EXPECT_THROW(long_catch.GetMaxSpeedBoostWithIndex(2), std::out_of_range);
}

TEST(StringSkills, QuickCatchEffectAndHelp) {
  QuickCatchAttributes quick(Seq({0.8f}));
  EXPECT_TRUE(quick.Displayable());
  EXPECT_TRUE(quick.HasEffect(-0.1f));
  EXPECT_FALSE(quick.HasEffect(0));
  EXPECT_FLOAT_EQ(QuickCatchAttributes::GetNormalizedHelp(-0.1f, 0.5f, 0.8f), 1);
  EXPECT_FLOAT_EQ(QuickCatchAttributes::GetNormalizedHelp(0, 0.5f, 0.8f), 0);
  EXPECT_FLOAT_EQ(QuickCatchAttributes::GetNormalizedHelp(-0.1f, 0.5f, 1), 0);
}

TEST(StringSkills, ClonesShareSequencesButNotLongCatchPosition) {
  StringSkillsAttributes skills({CounterStrokeAttributes{}}, LongCatchAttributes(Seq({1.3f, 1.2f, 1.1f})),
                                QuickCatchAttributes(Seq({0.9f, 0.8f, 0.7f})), StaminaBuffAttributes(1.2f),
                                CriticalBuffAttributes(0.5f, 3));
  skills.Counters[0].ErrorRadiusMultiplier = 2;
  skills.LongCatch.IncreaseUsage();
  skills.LongCatch.IncreaseUsage();
  skills.QuickCatch.SetPointer(2);
  const StringSkillsAttributes clone = skills.Clone();
  // Both sequences of the original stand at position 2 here; the clone starts long catch again at
  // 0 but keeps the quick catch pointer.
  EXPECT_EQ(clone.LongCatch.Position(), 0);
  EXPECT_EQ(clone.QuickCatch.Position(), 2);
  EXPECT_EQ(clone.LongCatch.MaxSpeedBoost(), skills.LongCatch.MaxSpeedBoost());
  // The 2 written to the original's counter does not show in the clone, whose counter reads 0.
  EXPECT_EQ(clone.Counters[0].ErrorRadiusMultiplier, 0);
  EXPECT_EQ(clone.StaminaBuff.StaminaMultiplier, 1.2f);
  EXPECT_EQ(clone.CriticalBuff.PowerMultiplier, 3);
  // The four attributes of a default set plus the one counter.
  EXPECT_EQ(clone.Attributes().size(), 5u);
}

}  // namespace
}  // namespace gameplay_data
