// What the store offers to the debug options panel.

#include "match/tuning/debug_panel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tuning {
namespace {

// settings_ and ui_ come before menu_ because its constructor takes them. Each test starts with
// empty settings.
class DebugPanelTest : public ::testing::Test {
 protected:
  engine::Preferences settings_;
  UIUtils ui_;
  CheatsMenu menu_{settings_, ui_};
};

// Walks the whole registry instead of a chosen list, so a property added to the catalogue is
// covered without a change here.
TEST_F(DebugPanelTest, EveryWritableRowRefreshesByItsOwnName) {
  std::vector<std::string> changed;
  auto subscription = menu_.PropertyChanged().Subscribe(
      [&](CheatsMenu&, std::string_view name) { changed.push_back(std::string(name)); });
  std::set<std::string_view> names;
  for (const PanelRow& row : DebugPanelRows()) {
    // insert reports false in second when the name was already there, which exposes a duplicate
    // row.
    EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
    // Read-only rows have no setter to call.
    if (!row.set) continue;
    changed.clear();
    // Writing back the value just read always supplies the type that the row expects. It also
    // requires the event to be raised when the value stays the same.
    row.set(menu_, row.get(menu_));
    ASSERT_FALSE(changed.empty()) << row.name;
    // A setter may report other names first. Only the last one has to be the row's own.
    EXPECT_EQ(changed.back(), row.name);
  }
}

// The cases mix plain, grouped, ranged, relabelled and read-only rows, so each source of a row's
// data is sampled.
TEST_F(DebugPanelTest, RowsCarryTheCatalogueGroupsRangesAndDisplayNames) {
  const struct {
    const char* name;
    const char* group;
    const char* display_name;
    std::optional<PanelRange> range;
  } cases[] = {
      {"Goals", "Win Condition", "", std::nullopt},
      {"StepDurationConfig", "Dev Stuff - Please Ignore", "", std::nullopt},
      {"BotDifficulty", "", "", std::nullopt},
      {"StaminaSpentPerKick", "Stamina Spend - General", "", PanelRange{0.0f, 1.0f}},
      {"VolderStaminaRecoveryPercentage", "Stamina Recovery - Volder", "", PanelRange{0.0f, 1.0f}},
      {"KickDuration", "Kick", "", PanelRange{0.0f, 5.0f}},
      {"CharacterScale", "Environment", "", PanelRange{0.1f, 1.5f}},
      {"PowerUpProbability", "", "", PanelRange{0.0f, 1.0f}},
      {"ModeD_KT", "New Input System - Mode D ((Length) Length vs (Duration) Time of Flight)", "", std::nullopt},
      {"ImprecisionSizeIncrementPerVelocityUnit", "Imprecision", "Velocity Influence", std::nullopt},
      {"ImprecisionSizeIncrementPerDistanceUnit", "Imprecision", "Distance Influence", std::nullopt},
      {"ImprecisionSizeIncrementPerCurveUnit", "Imprecision", "Curve Influence", std::nullopt},
      {"ImprecisionMinCurve", "Imprecision", "Min Curve Influence", std::nullopt},
      {"CurrentArena", "Profiles - Arena Style", "", std::nullopt},
      {"CD_Pos_Height", "Camera - Defense - Parameters", "", std::nullopt},
      {"OverrideGameplayStats", "Gameplay Stats Overrider", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const PanelRow* row = FindPanelRow(c.name);
    // Stops the test here, since the lines below dereference the row.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->group, c.group) << c.name;
    EXPECT_EQ(row->display_name, c.display_name) << c.name;
    // An ASSERT, so that the range is read below only when both sides have one.
    ASSERT_EQ(row->range.has_value(), c.range.has_value()) << c.name;
    if (c.range) {
      EXPECT_EQ(row->range->min, c.range->min) << c.name;
      EXPECT_EQ(row->range->max, c.range->max) << c.name;
    }
  }
}

// Follows single rows through get and set: an enumeration, a float and the read-only ones.
TEST_F(DebugPanelTest, RowsReadAndWriteTypedValues) {
  const PanelRow& mode = *FindPanelRow("CurrentInputMode");
  EXPECT_EQ(mode.type, ValueType::kEnum);
  // std::span has no equality operator, so both sides are compared as vectors.
  EXPECT_EQ(std::vector<std::string_view>(mode.choices.begin(), mode.choices.end()),
            (std::vector<std::string_view>{"ModeA", "ModeB", "ModeC", "ModeD"}));
  // 3 is the position of "ModeD" in the choices and also the value of the enumerator.
  mode.set(menu_, int32_t{3});
  EXPECT_EQ(menu_.CurrentInputMode(), NewInputPresets::ModeD);
  // Comparing variants also compares the alternative held: a float 3 would not equal this int32_t
  // 3.
  EXPECT_EQ(mode.get(menu_), PanelValue(int32_t{3}));
  // The value fits in meaning but not in type, and nothing is converted.
  EXPECT_THROW(mode.set(menu_, 3.0f), std::bad_variant_access);

  const PanelRow& gravity = *FindPanelRow("BallGravity");
  gravity.set(menu_, -20.0f);
  EXPECT_EQ(menu_.BallGravity(), -20.0f);

  // Values that can only be read: the panel must see a null setter and offer no editing.
  for (const char* name : {"CurrentArena", "NonInflatedStepDuration", "InflatedStepDuration"}) {
    EXPECT_EQ(FindPanelRow(name)->set, nullptr) << name;
  }
  EXPECT_EQ(FindPanelRow("NoSuchProperty"), nullptr);
}

// The groups are listed in the order of the action table, because that order is checked as well.
TEST_F(DebugPanelTest, ActionsCarryTheirGroups) {
  const struct {
    const char* group;
    std::vector<std::string_view> actions;
  } groups[] = {
      {"Camera - Defense", {"CamDef_BehindGoal", "CamDef_BehindGoalReducedArena", "CamDef_EqualsAttack"}},
      {"Camera - Atk", {"CamAtk_BehindGoal", "CamAtk_BehindGoalReducedArena", "CamAtk_Old"}},
      {"Profiles - Arena Style", {"Arena40", "ForceLoadArena"}},
      {"Profiles - Win Condition", {"WinConditionMaxDuration", "WinConditionChessTimerOrGoals"}},
      {"ABTest - Input", {"ABTest_InputA", "ABTest_InputB", "ABTest_InputC", "ABTest_InputD"}},
      {"Misc",
       {"EnableBigHead", "DisableBigHead", "EnableBigFoot", "DisableBigFoot", "EnableBigHands", "DisableBigHands"}},
      {"Gameplay Stats Overrider", {"LoadMinOverrides", "LoadMaxOverrides"}},
      {"",
       {"LoadDefaultValues", "EnforceProductionSettings", "SetupImprecision", "SetupInputSystem",
        "LoadArenaSize40Bounds", "LoadArenaSize25Bounds", "LoadBounds", "LoadDefaultCamera",
        "LoadCameraForReducedArena", "UpdateStamina"}},
  };
  // Collects the names group by group. Comparing this list with the offered one finds missing,
  // extra and misplaced actions at once, which the lookups by name could not.
  std::vector<std::string_view> expected_all;
  for (const auto& g : groups) {
    for (std::string_view name : g.actions) {
      expected_all.push_back(name);
      const PanelAction* action = FindPanelAction(name);
      ASSERT_NE(action, nullptr) << name;
      EXPECT_EQ(action->group, g.group) << name;
    }
  }
  std::vector<std::string_view> offered;
  for (const PanelAction& action : DebugPanelActions()) offered.push_back(action.name);
  EXPECT_EQ(offered, expected_all);
  // The internal steps are not offered.
  EXPECT_EQ(FindPanelAction("LoadSettings"), nullptr);
  // SetupQuickShot is left out of the table like LoadSettings, whereas SetupImprecision and
  // SetupInputSystem are offered.
  EXPECT_EQ(FindPanelAction("SetupQuickShot"), nullptr);
}

// Calls through the stored member pointer. The arrow binds tighter than .*, so run is fetched
// first; the outer parentheses are needed because a call would otherwise bind before .* does.
TEST_F(DebugPanelTest, RunningAnActionRunsTheOperation) {
  (menu_.*FindPanelAction("EnforceProductionSettings")->run)();
  // Nothing was stored before, so -9.8 can only come from the action.
  EXPECT_EQ(menu_.BallGravity(), -9.8f);
  (menu_.*FindPanelAction("CamAtk_Old")->run)();
  EXPECT_EQ(menu_.CA_Pos_Height(), 14.0f);
}

}  // namespace
}  // namespace tuning
