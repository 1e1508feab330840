// The production values of every stored tuning key, as the catalogue gives
// them, checked against what the set-up steps leave in the stored settings.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "match/tuning/cheats_menu.h"

namespace tuning {
namespace {

using Value = std::variant<bool, int32_t, float, std::string, Vector2, Vector3>;

// One catalogue row: the value after EnforceProductionSettings and the value
// after LoadSettings alone; none means "keeps what was stored".
struct Row {
  // For a vector this is the base name, without the component suffix.
  std::string key;
  // Rows for enumerations carry kInt, because their Value holds only the number.
  ValueType type;
  // When empty, EnforceProductionSettings must leave the key exactly as it found it.
  std::optional<Value> production;
  // Kept apart from production because EnforceProductionSettings goes further than LoadSettings:
  // some keys it alone writes, and some it leaves at another value.
  std::optional<Value> after_load_settings;
};

// Uses the variant's index to pick the tag, so kTypes must list the kinds in the order of Value's
// alternatives. A float is alternative 2 and gives kFloat.
ValueType TypeOf(const Value& v) {
  static constexpr ValueType kTypes[] = {ValueType::kBool,   ValueType::kInt,     ValueType::kFloat,
                                         ValueType::kString, ValueType::kVector2, ValueType::kVector3};
  return kTypes[v.index()];
}
// Written by LoadSettings (and so by EnforceProductionSettings too).
Row Ls(std::string key, Value v) { return {std::move(key), TypeOf(v), v, v}; }
// Written by EnforceProductionSettings only.
Row En(std::string key, Value v) { return {std::move(key), TypeOf(v), v, std::nullopt}; }
// Written by both, with another value by LoadSettings alone.
Row EnLs(std::string key, Value production, Value load_settings) {
  // The type is taken from the production value, so both values must be of the same kind.
  return {std::move(key), TypeOf(production), production, load_settings};
}
// Written by no set-up step.
Row None(std::string key, ValueType type) { return {std::move(key), type, std::nullopt, std::nullopt}; }

// Gives an enumerator the form in which it is stored, so ModeD becomes the int 3.
Value Enum(auto e) { return static_cast<int32_t>(e); }

// clang-format off
std::vector<Row> Catalogue() {
  // The kind of each literal matters, as it fixes the row's type: 90 makes an int row and 90.0f a
  // float row. A wrong kind would be read back through the wrong getter and fail to match.
  std::vector<Row> rows = {
      // Match rules, time and bot switches.
      Ls("Goals", 5), Ls("UseGoals", true), Ls("MatchDuration", 90), Ls("UseMatchDuration", false),
      En("UseIndividualDuration", false), Ls("IndividualDuration", 45),
      En("ForceMatchEndIfIndividualDurationIsZero", false), Ls("BonusTimePerGoal", 5),
      Ls("StepDuration", 0.01666f), Ls("TimeShrink", 1.0f), Ls("TicksBeforeForcedOut", 1200),
      Ls("BotDifficultyMode", Enum(BotDifficulty::None)), Ls("AIBehaviour", 0),
      EnLs("ForceBotMatch", true, false), EnLs("MatchmakingBotMatchMaxWait", 11, 9999),
      EnLs("MinPingToForceBotMatch", 175, 100000), En("MaxDelayToForceBotMatchDueToPing", 2.5f),
      // Stamina.
      Ls("MinVelocityToSpendStamina", 0.025f), Ls("StaminaSpentPerKick", 0.05f), Ls("StaminaSpentPerDash", 0.1f),
      Ls("JumpStaminaConsumption", 0.05f), Ls("VolderStaminaThreshold", 0.4f),
      Ls("VolderStaminaVelocityHandicap", 0.2f), Ls("VolderStaminaPercentualDecrementPerSecond", 0.018f),
      Ls("VolderStaminaRecoveryPercentage", 0.9f), Ls("GradualStaminaRecovery", 0.0f),
      Ls("MaxGradualStaminaRecover", 0.4f), Ls("DelayBeforeGradualStaminaRecover", 150),
      Ls("BurstVelocityStaminaConsumption", 0.01f), En("InfiniteStamina", false),
      None("LinearStaminaMinValue", ValueType::kFloat),
      None("LinearStaminaPercentualDecrementPerSecond", ValueType::kFloat),
      None("FlatStaminaRecoveryAmount", ValueType::kFloat),
      // Input modes, kick and trajectory preview.
      Ls("UseNewInputSystem", true), Ls("SelectedInputMode", Enum(NewInputPresets::ModeD)),
      Ls("ModeD_Param1_InMin", 0.05f), Ls("ModeD_Param1_InMax", 1.5f), Ls("ModeD_Param2_InMax", 0.8f),
      Ls("ModeD_KT", 3.0f), Ls("ModeD_KL", 40.0f), Ls("ModeD_Velocity_OutMax", 32.0f),
      Ls("InputDMode", Enum(InputDType::Version2)), Ls("ActivateBothTrajectories", false),
      Ls("ModeA_FieldLength", 36.0f), Ls("ModeA_NegativeHeight", 5.0f),
      None("ModeA_AddHeightByProximity", ValueType::kFloat), Ls("CurveInputModifier", 0.1f),
      Ls("MinDotToAllowKick", 0.4f), Ls("MaxKickDuration", 72), Ls("KickDuration", 5.0f),
      Ls("AfterKickCountdown", 0.7f), Ls("MaxAngleKick", 20.0f), Ls("EnableAngleConstrain", false),
      Ls("MaxSwipeAngleCorrection", 0.3f), Ls("EnableSwipeAngleCorrection", false),
      None("EnableCurveSwipe", ValueType::kBool), Ls("GestureDirectionAlgorithm", 6),
      Ls("MinPixelsDeltaPerSample", 5), Ls("MaxTapDuration", 999999.0f), Ls("MaxTapLength", 100.0f),
      Ls("TapFingerDeadzoneDistance", 50.0f), En("TrajectoryPreview", true),
      Ls("TrajectoryPreviewLingerTime", 1.25f), Ls("MaxTrajectoryDistance", 50.0f),
      Ls("TrajectoryDamp", Vector3{1.0f, 1.0f, 1.0f}),
      // Ball flight and ball contact.
      Ls("BallGravity", -9.8f), Ls("BallVirtualRadius", 0.4f), Ls("BallGoalCollisionDamp", 0.35f),
      Ls("BallGoalCollisionVibrateEnabled", false), Ls("BackWallReflectionVelocityPenalty", 0.1f),
      Ls("SideWallReflectionVelocityPenalty", 0.3f), Ls("GroundVelocityPenalty", 0.7f),
      Ls("IgnoreBallCooldown", 30), Ls("EnableBallPositionConstrain", true), Ls("ReflectionVelocityPalm", 0.15f),
      Ls("ReflectionVerticalVelocityPalm", 3.0f), Ls("CharacterFetchRange", 0.8f), Ls("CharacterPalmRange", 2.1f),
      Ls("CharacterPalmRadius", 2.2f), None("BallScale", ValueType::kFloat),
      None("EnableHorizontalAnneal", ValueType::kBool),
      // Player movement, dash, jump and controls.
      Ls("Gravity", -6.0f), Ls("FreeMove", true), Ls("BackwardVelocityRatio", 0.6f),
      Ls("PlayerWithBallVelocityRatio", 1.0f), Ls("MinMoveSpeedMagn", 0.2f), Ls("MoveSpeedBurst", 0.15f),
      Ls("BurstThreshold", 0.9f), None("VibrationCooldown", ValueType::kInt), Ls("PlayerColliderY", 0.8f),
      Ls("CharacterScale", 1.0f), Ls("EnableAutoBallChase", true), Ls("AutoBallChaseMaxBallDistanceStart", 2.5f),
      Ls("AutoBallChaseStepsForwardLookUp", 10), Ls("DashVelocity", 0.265f), Ls("MinDashVelocity", 0.03f),
      Ls("MaxInputDashMultiplier", 1.2f), Ls("MinimumInputDashMultiplier", 0.01f),
      Ls("DashInput", Enum(DashInputType::Swipe)), Ls("DashSwipeMultiplier", Enum(DashSwipeMultiplierType::Length)),
      Ls("MaxDashSwipeLength", 1.0f), Ls("DashCooldown", 1.18f), Ls("DashJumpRound", 0.1f),
      Ls("SplitDashAndJump", false), Ls("DashSwipe", false), Ls("SwipeDurationToTriggerDash", 0.25f),
      Ls("EnableJump", true), Ls("JumpInertia", 3.0f), Ls("MinJumpInertia", 1.18f), Ls("JumpCooldown", 150),
      Ls("JumpDuration", 70), Ls("JumpGraceTicks", 10), Ls("JumpMinDot", 0.8f), Ls("JumpSwipe", false),
      None("JumpButtonPosition", ValueType::kVector3), None("JumpButtonScale", ValueType::kFloat),
      None("DashButtonPosition", ValueType::kVector3), None("DashButtonScale", ValueType::kFloat),
      Ls("UseJoystickInput", false), Ls("JoystickScale", Vector2{1.0f, 1.0f}),
      Ls("JoystickPosition", Vector2{0.0f, 0.0f}), En("ShowJoystickTouchArea", false),
      None("DisableSwipeOnJoystick", ValueType::kBool),
      // Special power, quick shot, imprecision and power-ups.
      Ls("SpecialPowerManualTrigger", true), Ls("SpecialPowerTimeShrink", 0.2f),
      Ls("MaxCurvatureWithSpecialPower", 0.66f), Ls("SpecialPowerCurvatureMultiplier", 1.1f),
      Ls("WallBounceSpecialPowerBoost", 2.5f), Ls("SpecialPowerCooldown", 90.0f),
      Ls("SpecialPowerOpponentIncrementBonus", 3.0f), Ls("MaxTimeToQuickShot", 1.0f),
      Ls("CounterAttackQuickShotTimeShrinkBonus", 0.2f), Ls("CounterAttackQuickShotTimeShrinkDecay", 0.5f),
      Ls("CounterAttackQuickShotDecayStartDelayTicks", 15), Ls("MoveForwardQuickShotTimeShrinkBonus", 0.07f),
      Ls("MoveForwardQuickShotMinMovementTime", 1.75f), Ls("MoveForwardQuickShotMinDotToConsiderForward", 0.866f),
      En("QuickShotTrajectoryInterpolation", 0.9f), En("EnableImprecisionFeature", true),
      Ls("ImprecisionMinVelocity", 27.0f), Ls("ImprecisionSizeIncrementPerVelocityUnit", 0.15f),
      Ls("ImprecisionMinDistance", 21.0f), Ls("ImprecisionSizeIncrementPerDistanceUnit", 0.05f),
      Ls("ImprecisionSizeIncrementPerCurveUnit", 4.0f), Ls("ImprecisionMinCurve", 0.0f),
      None("EnableImprecisionVirtualRadius", ValueType::kBool), None("ImprecisionMinRadius", ValueType::kFloat),
      Ls("PowerUpProbability", 0.1f),
      // Arena bounds, arena name and camera placement.
      En("Arena", std::string("Arena40")), Ls("Player0FieldMinBounds", Vector3{-7.0f, 0.0f, -20.3f}),
      Ls("Player0FieldMaxBounds", Vector3{7.0f, 0.0f, -0.5f}), Ls("Player1FieldMinBounds", Vector3{-7.0f, 0.0f, 0.5f}),
      Ls("Player1FieldMaxBounds", Vector3{7.0f, 0.0f, 20.3f}),
      Ls("Player0FieldSafeMinBounds", Vector3{-7.0f, 0.0f, -20.23f}),
      Ls("Player1FieldSafeMaxBounds", Vector3{7.0f, 0.0f, 20.23f}), Ls("CameraPositionHeightDefense", 7.0f),
      Ls("CameraPositionOffsetDefense", 20.0f), Ls("CameraTargetHeightDefense", 0.0f),
      Ls("CameraTargetOffsetDefense", 28.0f), Ls("CameraPositionHeightAttack", 7.0f),
      Ls("CameraPositionOffsetAttack", 20.0f), Ls("CameraTargetHeightAttack", 0.0f),
      Ls("CameraTargetOffsetAttack", 28.0f),
      // Debug views and stored markers.
      En("InputDebugVisible", false), En("ShowFetchRange", false), None("EnableBallPhysicalDebugger", ValueType::kBool),
      Ls("LoadedDefaults", true), None("CurrentStepOnboarding", ValueType::kInt),
      None("CompletedFirstBotMatch", ValueType::kBool), None("GameHost", ValueType::kString),
      // Gameplay stat ranges and stat overrides.
      Ls("MinStaminaConsumptionReduction", 0.9f), Ls("MaxStaminaConsumptionReduction", 1.2f),
      Ls("MinCurvature", 0.225f), Ls("MaxCurvature", 0.25f), Ls("MinAgility", 0.9f), Ls("MaxAgility", 1.2f),
      Ls("MinAttack", 0.9f), Ls("MaxAttack", 1.2f), Ls("MinDive", 0.9f), Ls("MaxDive", 1.2f),
      Ls("MinDefense", 0.9f), Ls("MaxDefense", 1.2f), None("EnableStatsOverride", ValueType::kBool),
      None("StaminaStatOverride", ValueType::kFloat), None("CurveStatOverride", ValueType::kFloat),
      None("AgilityStatOverride", ValueType::kFloat), None("DiveStatOverride", ValueType::kFloat),
      None("DefenseStatOverride", ValueType::kFloat), None("AttackStatOverride", ValueType::kFloat),
  };
  // Input modes A to C: {InMin, InMax, OutMin, OutMax, Pow} per parameter.
  const struct {
    // The common start of five keys, to which the field names are appended.
    const char* param;
    // In the order of field_names below.
    float fields[5];
  } calibrations[] = {
      {"ModeA_Param1", {0.2f, 1.0f, 0.05f, 4.0f, 1.0f}}, {"ModeA_Param2", {0.25f, 2.0f, -1.0f, 6.0f, 1.0f}},
      {"ModeB_Param1", {0.0f, 1.0f, 0.0f, 0.65f, 1.0f}}, {"ModeB_Param2", {0.0f, 3.0f, 0.0f, 35.0f, 1.0f}},
      {"ModeC_Param1", {0.0f, 2.0f, 0.0f, 0.65f, 1.0f}}, {"ModeC_Param2", {0.0f, 1.32f, 0.0f, 35.0f, 1.0f}},
  };
  // Runs parallel to fields: a change of order in one must be made in the other.
  const char* field_names[] = {"_InMin", "_InMax", "_OutMin", "_OutMax", "_Pow"};
  for (const auto& c : calibrations) {
    // Six parameters with five fields each add 30 rows. For ModeA_Param2, i = 2 yields the key
    // "ModeA_Param2_OutMin" with the value -1.0.
    for (int i = 0; i < 5; ++i) rows.push_back(Ls(std::string(c.param) + field_names[i], c.fields[i]));
  }
  return rows;
}
// clang-format on

Value Read(const CheatsPreferences& prefs, const Row& row) {
  // Reads by key text, so that one function serves every row. Each case returns the same
  // alternative as the row's expected value, without which the comparison in ExpectStored could
  // not succeed. A missing key comes back as a zero value and not as an error.
  switch (row.type) {
    case ValueType::kBool:
      return prefs.GetBool(row.key);
    case ValueType::kInt:
    case ValueType::kEnum:
      return prefs.GetInt(row.key);
    case ValueType::kFloat:
      return prefs.GetFloat(row.key);
    case ValueType::kString:
      return prefs.GetString(row.key);
    case ValueType::kVector2:
      return prefs.GetVector2(row.key);
    case ValueType::kVector3:
      return prefs.GetVector3(row.key);
  }
  // Reached only if type holds none of the enumerators. The result is then Value's first
  // alternative, false.
  return {};
}

// A stored value that no set-up step would write, as a debug edit leaves it.
Value Stale(const Row& row) {
  // Has to give the same answer each time for a row: StoreStaleValues stores it, and the tests
  // call it again to learn what an untouched key should hold.
  switch (row.type) {
    case ValueType::kBool:
      // With only two values to choose from, take the opposite of the production value. Where
      // there is none, use true, because false is also what a missing key reads as.
      return row.production ? !std::get<bool>(*row.production) : true;
    case ValueType::kInt:
    case ValueType::kEnum:
      // A number that no row of the catalogue expects, so a key that was skipped can't pass for
      // one that was written.
      return int32_t{424242};
    case ValueType::kFloat:
      return 777.25f;
    case ValueType::kString:
      return std::string("Stale");
    case ValueType::kVector2:
      // The components differ from each other, so swapped or lost components would be noticed.
      return Vector2{3.5f, -4.5f};
    case ValueType::kVector3:
      return Vector3{3.5f, -4.5f, 6.25f};
  }
  return {};
}

// Formats a value for failure messages. std::visit calls the overload for the type held; bool has
// its own, so it prints as a word and not as 1 or 0.
std::string Show(const Value& v) {
  struct {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    // Prints six decimals. Two floats that differ by less can look equal in a message although the
    // comparison, which is exact, told them apart.
    std::string operator()(float f) const { return std::to_string(f); }
    // The quotes make an empty string visible.
    std::string operator()(const std::string& s) const { return '"' + s + '"'; }
    std::string operator()(Vector2 v) const { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
    std::string operator()(Vector3 v) const {
      return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
    }
  } show;
  return std::visit(show, v);
}

// Gives each test a menu to run set-up steps on and a separate store to inspect the result with.
// Both work on the same settings_, so what menu_ writes is what prefs_ reads. The settings and ui_
// are declared first because the others are built from them.
class ProductionSettings : public ::testing::Test {
 protected:
  // Gives every catalogued key a value before a set-up step runs. Without this, a key that the
  // step forgot and one that it rightly leaves alone would both just be missing. Visiting the
  // value selects the Put overload for its type.
  void StoreStaleValues() {
    for (const Row& row : rows_) std::visit([&](const auto& v) { prefs_.Put(row.key, v); }, Stale(row));
  }
  // Compares exactly, without a tolerance, so a set-up step has to store the very float that the
  // catalogue's literal gives.
  void ExpectStored(const Row& row, const Value& expected) {
    const Value actual = Read(prefs_, row);
    EXPECT_TRUE(actual == expected) << row.key << ": stored " << Show(actual) << ", expected " << Show(expected);
  }

  engine::Preferences settings_;
  UIUtils ui_;
  CheatsMenu menu_{settings_, ui_};
  CheatsPreferences prefs_{settings_};
  std::vector<Row> rows_ = Catalogue();
};

// Keeps the table above complete: a key added to the store without a row here, or a row without a
// stored key, makes the two sets differ. The other tests walk only the table and rely on this.
TEST_F(ProductionSettings, CatalogueNamesEveryStoredKeyOnce) {
  std::set<std::string> table;
  // Checked on insertion, since a set would silently swallow a repeated row.
  for (const Row& row : rows_) EXPECT_TRUE(table.insert(row.key).second) << "twice in the table: " << row.key;
  std::set<std::string> store;
  for (const auto& key : CheatsPreferences::Keys()) store.insert(std::string(key.name));
  EXPECT_EQ(table, store);
}

// Covers both duties of the step for every key: to overwrite what it manages and to leave the
// rest. BallGravity goes from 777.25 to -9.8, while JumpButtonScale, which has no production
// value, stays at 777.25.
TEST_F(ProductionSettings, EnforceLeavesEveryKeyAtItsProductionValueOrAsStored) {
  StoreStaleValues();
  menu_.EnforceProductionSettings();
  for (const Row& row : rows_) ExpectStored(row, row.production ? *row.production : Stale(row));
}

// Shows what LoadSettings does without the steps around it. MatchmakingBotMatchMaxWait becomes
// 9999 and not the 11 of production, and InfiniteStamina keeps its stale true, since only
// EnforceProductionSettings writes it.
TEST_F(ProductionSettings, LoadSettingsAloneLeavesTheReleaseSwitchesAsStored) {
  StoreStaleValues();
  menu_.LoadSettings();
  for (const Row& row : rows_) ExpectStored(row, row.after_load_settings ? *row.after_load_settings : Stale(row));
}

// Starts from empty settings on purpose: every entry found afterwards was written by the set-up,
// so a misspelt key would stand out.
TEST_F(ProductionSettings, SetUpWritesNoKeyOutsideTheCatalogue) {
  menu_.EnforceProductionSettings();
  std::set<std::string> allowed;
  for (const Row& row : rows_) {
    allowed.insert(row.key);
    // Vectors are stored under suffixed keys only. The suffixes are allowed for every row,
    // whatever its type, which keeps the check simple.
    for (const char* suffix : {"_x", "_y", "_z"}) allowed.insert(row.key + suffix);
  }
  // Goes through the raw entries, because the store's accessors could not reveal a key that they
  // don't know.
  for (const auto& [key, value] : settings_.Entries()) EXPECT_TRUE(allowed.contains(key)) << key;
}

// The safe corners lie 0.07 inside the outer ones, so -20.3 becomes about -20.23 and -12.8 about
// -12.73. The expected values are worked out in float as well: a sum made in double and then
// rounded may differ in the last bit, and the comparison is exact.
TEST_F(ProductionSettings, SafeCornersAreComputedInSinglePrecision) {
  menu_.LoadArenaSize40Bounds();
  EXPECT_EQ(prefs_.Player0FieldSafeMinBounds().z, -20.3f + 0.07f);
  EXPECT_EQ(prefs_.Player1FieldSafeMaxBounds().z, 20.3f - 0.07f);
  // Runs over the bounds of the larger arena, so every corner checked below must have been
  // overwritten.
  menu_.LoadArenaSize25Bounds();
  EXPECT_EQ(prefs_.Player0FieldSafeMinBounds(), (Vector3{-7.0f, 0.0f, -12.8f + 0.07f}));
  EXPECT_EQ(prefs_.Player1FieldSafeMaxBounds(), (Vector3{7.0f, 0.0f, 12.8f - 0.07f}));
  EXPECT_EQ(prefs_.Player0FieldMinBounds(), (Vector3{-7.0f, 0.0f, -12.8f}));
  EXPECT_EQ(prefs_.Player1FieldMaxBounds(), (Vector3{7.0f, 0.0f, 12.8f}));
}

// Edits one managed value, one unmanaged value and the arena bounds between two runs of the
// set-up, then checks which edits survive.
TEST_F(ProductionSettings, MatchCreationRestoresDebugEditsButKeepsUnmanagedKeys) {
  menu_.EnforceProductionSettings();
  menu_.SetBallGravity(-20.0f);
  // No set-up step writes this key, so 1.7 has to outlive the second run.
  menu_.SetJumpButtonScale(1.7f);
  // Changes several keys at once. The second run has to bring back the larger arena, with 20.3 and
  // not 12.8 at the far end.
  menu_.LoadArenaSize25Bounds();
  menu_.EnforceProductionSettings();
  EXPECT_EQ(menu_.BallGravity(), -9.8f);
  EXPECT_EQ(menu_.JumpButtonScale(), 1.7f);
  EXPECT_EQ(prefs_.Player1FieldMaxBounds(), (Vector3{7.0f, 0.0f, 20.3f}));
}

// The marker that defaults were loaded is kept in the settings and not in the menu, so it also
// holds for a new menu over the same settings.
TEST_F(ProductionSettings, InitializeCheatsLoadsOnlyOnceAndOnlyWithoutDefaults) {
  // The settings are empty, so the marker reads false and the defaults are loaded.
  menu_.InitializeCheats(false);
  EXPECT_EQ(menu_.BallGravity(), -9.8f);
  menu_.SetBallGravity(-20.0f);
  // Every write through the store saves, so an unchanged count shows that the second call wrote
  // nothing, not merely that gravity kept its value.
  const int saves = settings_.SaveCount();
  menu_.InitializeCheats(false);
  EXPECT_EQ(settings_.SaveCount(), saves);

  CheatsMenu restarted(settings_, ui_);  // "LoadedDefaults" already true
  // Passes true where the calls above passed false: with the marker set, neither leads to a write.
  restarted.InitializeCheats(true);
  EXPECT_EQ(settings_.SaveCount(), saves);
  // The edit made through the first menu is still there, as no defaults were loaded over it.
  EXPECT_EQ(restarted.BallGravity(), -20.0f);
}

// Describes the state before any set-up has run, when each read falls back to its zero value.
TEST_F(ProductionSettings, FreshInstallationReadsZeroesExceptStamina) {
  EXPECT_EQ(menu_.InflatedStepDuration(), 0.0f);
  EXPECT_EQ(menu_.Goals(), 0);
  EXPECT_FALSE(menu_.UseGoals());
  EXPECT_EQ(menu_.CurrentArena(), "");
  // ModeA is the enumerator with value 0.
  EXPECT_EQ(menu_.CurrentInputMode(), NewInputPresets::ModeA);
  EXPECT_EQ(menu_.JumpButtonX(), 0.0f);
  // The exception: it reads as full although nothing is stored.
  EXPECT_EQ(menu_.Stamina(), 1.0f);
  // Reading must not create keys. All the reads above have to leave the settings empty.
  EXPECT_TRUE(settings_.Entries().empty());
}

}  // namespace
}  // namespace tuning
