// The set-up steps, presets, arena table and camera presets of the tuning
// store: the production values live here.

#include <string>

#include "match/tuning/cheats_menu.h"

namespace tuning {

namespace {

// The safe area stops this far short of each end line, so that a position
// clamped into it never lies on the end wall.
constexpr float kSafeAreaEndMarginZ = 0.07f;
// Half of the gap between the two halves at the centre line.
constexpr float kCentreLineGapZ = 0.5f;
// Half of the pitch's width; the same for both arena sizes.
constexpr float kHalfPitchWidthX = 7.0f;
// Distance from the centre line to each end line. WriteArenaBounds mirrors it, so 20.3 spans z
// from -20.3 to 20.3.
constexpr float kArena40EndLineZ = 20.3f;
// Used only by LoadArenaSize25Bounds. The arena table has no row for this size, so LoadBounds
// never chooses it.
constexpr float kArena25EndLineZ = 12.8f;

// The calibrations of input modes A to C, in the stored layout "Mode<letter>_Param<n>_<field>";
// only mode D is selected in production, so nothing reads these.
struct ModeCalibration {
  // The key's prefix, to which SetupInputSystem appends the field suffix.
  const char* param;
  float in_min, in_max, out_min, out_max, pow;
};
constexpr ModeCalibration kModeCalibrations[] = {
    {"ModeA_Param1", 0.2f, 1.0f, 0.05f, 4.0f, 1.0f}, {"ModeA_Param2", 0.25f, 2.0f, -1.0f, 6.0f, 1.0f},
    {"ModeB_Param1", 0.0f, 1.0f, 0.0f, 0.65f, 1.0f}, {"ModeB_Param2", 0.0f, 3.0f, 0.0f, 35.0f, 1.0f},
    {"ModeC_Param1", 0.0f, 2.0f, 0.0f, 0.65f, 1.0f}, {"ModeC_Param2", 0.0f, 1.32f, 0.0f, 35.0f, 1.0f},
};

// The presets below are filled by position, so reordering these fields would silently move their
// numbers to other settings.
struct ModeDInputPreset {
  float length_in_min, duration_in_max, kt, length_in_max, kl;
};
constexpr ModeDInputPreset kInputPresetA{0.4f, 0.8f, 3.0f, 1.5f, 40.0f};
// B and C differ from A only in the duration limit and kt. D keeps A's values for those two and
// changes both length limits and kl.
constexpr ModeDInputPreset kInputPresetB{0.4f, 1.5f, 1.0f, 1.5f, 40.0f};
constexpr ModeDInputPreset kInputPresetC{0.4f, 1.0f, 2.5f, 1.5f, 40.0f};
constexpr ModeDInputPreset kInputPresetD{0.6f, 0.8f, 3.0f, 2.0f, 30.0f};

// The attack flag decides whether the four numbers go to the CA_ or the CD_ properties.
struct CameraPreset {
  std::string_view name;
  bool attack;
  float position_height, position_offset, target_height, target_offset;
};
// Each name must equal the string its camera method passes, since a name without a row changes
// nothing. The reduced-arena rows currently hold the same numbers as the full-size ones.
constexpr CameraPreset kCameraPresets[] = {
    {"CamDef_BehindGoal", false, 7.0f, 20.0f, 0.0f, 28.0f},
    {"CamDef_BehindGoalReducedArena", false, 7.0f, 20.0f, 0.0f, 28.0f},
    {"CamAtk_BehindGoal", true, 7.0f, 20.0f, 0.0f, 28.0f},
    {"CamAtk_BehindGoalReducedArena", true, 7.0f, 20.0f, 0.0f, 28.0f},
    {"CamAtk_Old", true, 14.0f, 22.0f, 0.0f, 24.0f},
};
// Has no row in the table because its values are not fixed: UpdateCameraValues copies them from
// the attack camera.
constexpr std::string_view kCameraDefenceEqualsAttack = "CamDef_EqualsAttack";

// Must keep at least one row, because StoredArenaEntry returns the first when no name matches.
constexpr CheatsMenu::ArenaEntry kArenas[] = {
    {"Arena40", 40, &CheatsMenu::LoadArenaSize40Bounds, &CheatsMenu::Arena40},
};

// The scene that an arena change reloads from.
const std::string kMainMenuScene = "MainMenu";

}  // namespace

std::span<const CheatsMenu::ArenaEntry> CheatsMenu::Arenas() { return kArenas; }

// ---- Set-up.

void CheatsMenu::InitializeCheats(bool /*unused*/) {
  // Guards this store object only. The flag is set before loading because LoadSettings raises
  // events, and a listener that called back here would otherwise start a second load.
  if (initialized_) return;
  initialized_ = true;
  // This flag is a stored preference, unlike initialized_, so settings that already carry it are
  // kept as they are.
  if (!prefs_.LoadedDefaults()) LoadSettings();
}

// Unlike InitializeCheats, both of these reload unconditionally and overwrite whatever is stored
// under the keys that LoadSettings writes.
void CheatsMenu::LoadDefaults() { LoadSettings(); }
void CheatsMenu::LoadDefaultValues() { LoadSettings(); }

// Writes constants only, so running it again gives the same stored values. Most writes go straight
// to the preferences and raise nothing; the camera presets and the seven property setters near the
// end do notify.
void CheatsMenu::LoadSettings() {
  SetupStaminaConfiguration();
  SetupWinConditionConfiguration();
  SetupInputSystem();
  // Writes the bounds of the larger pitch whatever "Arena" holds, and leaves that key alone.
  LoadArenaSize40Bounds();
  CamDef_BehindGoal();
  CamAtk_BehindGoal();
  SetupPlayerMovement();
  SetupImprecision();
  SetupQuickShot();
  SetupSpecialPowerShot();
  SetupGameplayStats();

  // Match rules and bot switches.
  prefs_.SetBonusTimePerGoal(5);
  prefs_.SetStepDuration(0.01666f);
  prefs_.SetTicksBeforeForcedOut(1200);
  prefs_.SetBotDifficultyMode(tuning::BotDifficulty::None);
  prefs_.SetAIBehaviour(0);
  // This switch and the two bot limits after it are provisional in a release:
  // EnforceProductionSettings later changes them from false, 9999 and 100000 to true, 11 and 175.
  prefs_.SetForceBotMatch(false);
  prefs_.SetMatchmakingBotMatchMaxWait(9999);
  prefs_.SetMinPingToForceBotMatch(100000);
  // Kick, gestures and trajectory preview.
  prefs_.SetUseNewInputSystem(true);
  prefs_.SetMinDotToAllowKick(0.4f);
  prefs_.SetMaxKickDuration(72);
  prefs_.SetKickDuration(5.0f);
  prefs_.SetAfterKickCountdown(0.7f);
  prefs_.SetMaxAngleKick(20.0f);
  prefs_.SetEnableAngleConstrain(false);
  prefs_.SetMaxSwipeAngleCorrection(0.3f);
  prefs_.SetEnableSwipeAngleCorrection(false);
  prefs_.SetGestureDirectionAlgorithm(6);
  prefs_.SetMinPixelsDeltaPerSample(5);
  prefs_.SetMaxTapDuration(999999.0f);
  prefs_.SetMaxTapLength(100.0f);
  prefs_.SetTapFingerDeadzoneDistance(50.0f);
  prefs_.SetTrajectoryPreviewLingerTime(1.25f);
  prefs_.SetMaxTrajectoryDistance(50.0f);
  prefs_.SetTrajectoryDamp({1.0f, 1.0f, 1.0f});
  // Ball flight and contact.
  prefs_.SetBallVirtualRadius(0.4f);
  prefs_.SetBallGoalCollisionDamp(0.35f);
  prefs_.SetBallGoalCollisionVibrateEnabled(false);
  prefs_.SetBackWallReflectionVelocityPenalty(0.1f);
  prefs_.SetSideWallReflectionVelocityPenalty(0.3f);
  prefs_.SetGroundVelocityPenalty(0.7f);
  prefs_.SetIgnoreBallCooldown(30);
  prefs_.SetReflectionVelocityPalm(0.15f);
  prefs_.SetReflectionVerticalVelocityPalm(3.0f);
  prefs_.SetCharacterFetchRange(0.8f);
  prefs_.SetCharacterPalmRange(2.1f);
  prefs_.SetCharacterPalmRadius(2.2f);
  // Player movement, dash, jump and controls.
  prefs_.SetGravity(-6.0f);
  prefs_.SetMinMoveSpeedMagn(0.2f);
  prefs_.SetMoveSpeedBurst(0.15f);
  prefs_.SetBurstThreshold(0.9f);
  prefs_.SetPlayerColliderY(0.8f);
  // Written directly, so hooked players are not told of the new scale. The same holds for the dash
  // swipe and joystick scale below.
  prefs_.SetCharacterScale(1.0f);
  prefs_.SetDashVelocity(0.265f);
  prefs_.SetMinDashVelocity(0.03f);
  prefs_.SetMaxInputDashMultiplier(1.2f);
  prefs_.SetMinimumInputDashMultiplier(0.01f);
  prefs_.SetDashInput(DashInputType::Swipe);
  prefs_.SetDashSwipeMultiplier(DashSwipeMultiplierType::Length);
  prefs_.SetMaxDashSwipeLength(1.0f);
  prefs_.SetDashCooldown(1.18f);
  prefs_.SetDashJumpRound(0.1f);
  prefs_.SetDashSwipe(false);
  prefs_.SetSwipeDurationToTriggerDash(0.25f);
  prefs_.SetEnableJump(true);
  prefs_.SetJumpInertia(3.0f);
  prefs_.SetMinJumpInertia(1.18f);
  prefs_.SetJumpCooldown(150);
  prefs_.SetJumpDuration(70);
  prefs_.SetJumpGraceTicks(10);
  prefs_.SetJumpMinDot(0.8f);
  prefs_.SetJumpSwipe(false);
  prefs_.SetJoystickScale({1.0f, 1.0f});
  prefs_.SetJoystickPosition({0.0f, 0.0f});

  // From here to the input mode the writes go through the properties, so PropertyChanged listeners
  // hear of them. The values written above are already in place when they do.
  SetEnableBallConstrain(true);
  SetFreeMove(true);
  SetUseJoystick(false);
  // Upper end of the curve stat's soccer range. SetupGameplayStats writes only the lower end,
  // 0.225.
  SetMaxCurvature(0.25f);
  SetCurveInputModifier(0.1f);
  SetSplitDashAndJump(false);
  SetCurrentInputMode(NewInputPresets::ModeD);

  // Marks the settings as loaded for InitializeCheats. It comes after the groups and switches
  // above, so a first load that stops before this point is done again next time.
  prefs_.SetLoadedDefaults(true);
  prefs_.SetPowerUpProbability(0.1f);
}

// LoadSettings has to run first. Several keys below are written by both, and in the other order
// the release values would be overwritten, for example the bot wait of 11 by 9999.
void CheatsMenu::EnforceProductionSettings() {
  LoadSettings();
  // Only stores the name: no scene is loaded and no event raised. It agrees with the size 40
  // bounds that LoadSettings has just written.
  prefs_.SetArena("Arena40");
  prefs_.SetInputDebugVisible(false);
  prefs_.SetShowFetchRange(false);
  prefs_.SetShowJoystickTouchArea(false);
  prefs_.SetInfiniteStamina(false);
  prefs_.SetMatchmakingBotMatchMaxWait(11);
  prefs_.SetTrajectoryPreview(true);
  prefs_.SetUseIndividualDuration(false);
  prefs_.SetForceMatchEndIfIndividualDurationIsZero(false);
  prefs_.SetMinPingToForceBotMatch(175);
  prefs_.SetMaxDelayToForceBotMatchDueToPing(2.5f);
  prefs_.SetEnableImprecisionFeature(true);
  prefs_.SetForceBotMatch(true);
  prefs_.SetQuickShotTrajectoryInterpolation(0.9f);
}

void CheatsMenu::SetupStaminaConfiguration() {
  prefs_.SetMinVelocityToSpendStamina(0.025f);
  prefs_.SetStaminaSpentPerKick(0.05f);
  prefs_.SetStaminaSpentPerDash(0.1f);
  prefs_.SetJumpStaminaConsumption(0.05f);
  prefs_.SetVolderStaminaThreshold(0.4f);
  prefs_.SetVolderStaminaVelocityHandicap(0.2f);
  prefs_.SetVolderStaminaPercentualDecrementPerSecond(0.018f);
  prefs_.SetVolderStaminaRecoveryPercentage(0.9f);
  prefs_.SetGradualStaminaRecovery(0.0f);
  prefs_.SetMaxGradualStaminaRecover(0.4f);
  prefs_.SetDelayBeforeGradualStaminaRecover(150);
  prefs_.SetBurstVelocityStaminaConsumption(0.01f);
}

// Selects a match decided by goals: 5 goals are in use, while the duration of 90 is stored but
// switched off. UseIndividualDuration is not written here; EnforceProductionSettings and the win
// condition presets set it.
void CheatsMenu::SetupWinConditionConfiguration() {
  prefs_.SetGoals(5);
  prefs_.SetUseGoals(true);
  prefs_.SetMatchDuration(90);
  prefs_.SetUseMatchDuration(false);
  prefs_.SetIndividualDuration(45);
}

void CheatsMenu::SetupInputSystem() {
  // With a factor of 1, InflatedStepDuration equals NonInflatedStepDuration.
  prefs_.SetTimeShrink(1.0f);
  prefs_.SetBallGravity(-9.8f);
  prefs_.SetModeD_Param1_InMin(0.05f);
  prefs_.SetModeD_Param1_InMax(1.5f);
  prefs_.SetModeD_Param2_InMax(0.8f);
  prefs_.SetModeD_KT(3.0f);
  prefs_.SetModeD_KL(40.0f);
  prefs_.SetModeD_Velocity_OutMax(32.0f);
  prefs_.SetInputDMode(InputDType::Version2);
  prefs_.SetActivateBothTrajectories(false);
  prefs_.SetModeA_FieldLength(36.0f);
  prefs_.SetModeA_NegativeHeight(5.0f);
  // These keys are put together at run time and written by name. The fourth row, for example,
  // stores 35.0 under "ModeB_Param2_OutMax".
  for (const ModeCalibration& c : kModeCalibrations) {
    // A std::string is needed because two character pointers cannot be joined with +.
    const std::string param = c.param;
    prefs_.Put(param + "_InMin", c.in_min);
    prefs_.Put(param + "_InMax", c.in_max);
    prefs_.Put(param + "_OutMin", c.out_min);
    prefs_.Put(param + "_OutMax", c.out_max);
    prefs_.Put(param + "_Pow", c.pow);
  }
}

void CheatsMenu::SetupPlayerMovement() {
  prefs_.SetBackwardVelocityRatio(0.6f);
  prefs_.SetPlayerWithBallVelocityRatio(1.0f);
  prefs_.SetEnableAutoBallChase(true);
  prefs_.SetAutoBallChaseMaxBallDistanceStart(2.5f);
  prefs_.SetAutoBallChaseStepsForwardLookUp(10);
}

// Restores the baseline that ReduceImprecisionByPercentage scales in place, so running this undoes
// any earlier reduction.
void CheatsMenu::SetupImprecision() {
  prefs_.SetImprecisionMinVelocity(27.0f);
  prefs_.SetImprecisionSizeIncrementPerVelocityUnit(0.15f);
  prefs_.SetImprecisionMinDistance(21.0f);
  prefs_.SetImprecisionSizeIncrementPerDistanceUnit(0.05f);
  prefs_.SetImprecisionSizeIncrementPerCurveUnit(4.0f);
  prefs_.SetImprecisionMinCurve(0.0f);
}

void CheatsMenu::SetupQuickShot() {
  prefs_.SetMaxTimeToQuickShot(1.0f);
  prefs_.SetCounterAttackQuickShotTimeShrinkBonus(0.2f);
  prefs_.SetCounterAttackQuickShotTimeShrinkDecay(0.5f);
  prefs_.SetCounterAttackQuickShotDecayStartDelayTicks(15);
  prefs_.SetMoveForwardQuickShotTimeShrinkBonus(0.07f);
  prefs_.SetMoveForwardQuickShotMinMovementTime(1.75f);
  prefs_.SetMoveForwardQuickShotMinDotToConsiderForward(0.866f);
}

void CheatsMenu::SetupSpecialPowerShot() {
  prefs_.SetSpecialPowerManualTrigger(true);
  prefs_.SetSpecialPowerTimeShrink(0.2f);
  prefs_.SetMaxCurvatureWithSpecialPower(0.66f);
  prefs_.SetSpecialPowerCurvatureMultiplier(1.1f);
  prefs_.SetWallBounceSpecialPowerBoost(2.5f);
  prefs_.SetSpecialPowerCooldown(90.0f);
  prefs_.SetSpecialPowerOpponentIncrementBonus(3.0f);
}

// These are the soccer ends that the stat conversion reads each time, so a change applies from the
// next conversion. With 0.9 and 1.2, an attribute halfway through its item range gives 1.05. The
// upper curve end is missing here because LoadSettings sets it through SetMaxCurvature, so calling
// this step alone leaves that value as it was.
void CheatsMenu::SetupGameplayStats() {
  prefs_.SetMinStaminaConsumptionReduction(0.9f);
  prefs_.SetMaxStaminaConsumptionReduction(1.2f);
  prefs_.SetMinCurvature(0.225f);
  prefs_.SetMinAgility(0.9f);
  prefs_.SetMaxAgility(1.2f);
  prefs_.SetMinAttack(0.9f);
  prefs_.SetMaxAttack(1.2f);
  prefs_.SetMinDive(0.9f);
  prefs_.SetMaxDive(1.2f);
  prefs_.SetMinDefense(0.9f);
  prefs_.SetMaxDefense(1.2f);
}

// ---- Arena.

void CheatsMenu::WriteArenaBounds(float end_line_z) {
  // Player 0 owns the half with negative z and player 1 the half with positive z. For an end line
  // of 20.3, player 0 spans z from -20.3 to -0.5 and player 1 from 0.5 to 20.3, both with x from
  // -7 to 7.
  const Vector3 player0_min{-kHalfPitchWidthX, 0.0f, -end_line_z};
  const Vector3 player1_max{kHalfPitchWidthX, 0.0f, end_line_z};
  prefs_.SetPlayer0FieldMinBounds(player0_min);
  prefs_.SetPlayer0FieldMaxBounds({kHalfPitchWidthX, 0.0f, -kCentreLineGapZ});
  prefs_.SetPlayer1FieldMinBounds({-kHalfPitchWidthX, 0.0f, kCentreLineGapZ});
  prefs_.SetPlayer1FieldMaxBounds(player1_max);
  // Single precision on purpose: -20.3f + 0.07f is the stored -20.23.
  prefs_.SetPlayer0FieldSafeMinBounds({player0_min.x, player0_min.y, player0_min.z + kSafeAreaEndMarginZ});
  // Only the outer end is pulled in, here from 20.3 to 20.23. The x limit stays on the side line,
  // and the centre-line ends have no separate safe value.
  prefs_.SetPlayer1FieldSafeMaxBounds({player1_max.x, player1_max.y, player1_max.z - kSafeAreaEndMarginZ});
}

void CheatsMenu::LoadArenaSize40Bounds() { WriteArenaBounds(kArena40EndLineZ); }
void CheatsMenu::LoadArenaSize25Bounds() { WriteArenaBounds(kArena25EndLineZ); }

// Returns a reference into the constant table, so it stays valid after the call. The name must
// match exactly, including case.
const CheatsMenu::ArenaEntry& CheatsMenu::StoredArenaEntry() const {
  const std::string name = prefs_.Arena();
  for (const ArenaEntry& entry : kArenas) {
    if (entry.name == name) return entry;
  }
  // Reached when the stored name has no row. "Arena25", for example, resolves to the Arena40 row.
  return kArenas[0];
}

// The inner parentheses are required, since a call binds tighter than the ->* operator.
void CheatsMenu::LoadBounds() { (this->*StoredArenaEntry().load_bounds)(); }
// For the Arena40 row this runs Arena40(), which calls the overload that takes a name, so there is
// no recursion. An unknown stored name ends up replaced by "Arena40".
void CheatsMenu::ForceLoadArena() { (this->*StoredArenaEntry().force_load)(); }

// Accepts a name that is not in the table, and a later LoadBounds then uses the first row. The
// name is stored before the loader runs, so code in the loaded scene reads the new one.
void CheatsMenu::ForceLoadArena(const std::string& arena_name) {
  prefs_.SetArena(arena_name);
  // Calling an empty std::function throws, hence the test. Without a loader the name is still
  // stored.
  if (scene_loader_) scene_loader_(kMainMenuScene);
}

// The bounds are written before the scene change, so the new scene finds them in place.
void CheatsMenu::Arena40() {
  LoadArenaSize40Bounds();
  ForceLoadArena("Arena40");
}

// ---- Camera.

void CheatsMenu::LoadDefaultCamera() {
  CamDef_BehindGoal();
  CamAtk_BehindGoal();
}
void CheatsMenu::LoadCameraForReducedArena() {
  CamDef_BehindGoalReducedArena();
  CamAtk_BehindGoalReducedArena();
}
void CheatsMenu::CamDef_BehindGoal() { UpdateCameraValues("CamDef_BehindGoal"); }
void CheatsMenu::CamAtk_BehindGoal() { UpdateCameraValues("CamAtk_BehindGoal"); }
void CheatsMenu::CamDef_BehindGoalReducedArena() { UpdateCameraValues("CamDef_BehindGoalReducedArena"); }
void CheatsMenu::CamAtk_BehindGoalReducedArena() { UpdateCameraValues("CamAtk_BehindGoalReducedArena"); }
void CheatsMenu::CamDef_EqualsAttack() { UpdateCameraValues(kCameraDefenceEqualsAttack); }
void CheatsMenu::CamAtk_Old() { UpdateCameraValues("CamAtk_Old"); }

void CheatsMenu::UpdateCameraValues(std::string_view preset_name) {
  // Copies the attack values as they are now; later changes to the attack camera do not carry
  // over. After CamAtk_Old the defence camera would get 14, 22, 0 and 24.
  if (preset_name == kCameraDefenceEqualsAttack) {
    SetCD_Pos_Height(CA_Pos_Height());
    SetCD_Pos_Offset(CA_Pos_Offset());
    SetCD_Tgt_Height(CA_Tgt_Height());
    SetCD_Tgt_Offset(CA_Tgt_Offset());
    return;
  }
  // Takes the first row with this name. If none matches, the loop ends without writing or raising
  // anything.
  for (const CameraPreset& preset : kCameraPresets) {
    if (preset.name != preset_name) continue;
    if (preset.attack) {
      SetCA_Pos_Height(preset.position_height);
      SetCA_Pos_Offset(preset.position_offset);
      SetCA_Tgt_Height(preset.target_height);
      SetCA_Tgt_Offset(preset.target_offset);
    } else {
      SetCD_Pos_Height(preset.position_height);
      SetCD_Pos_Offset(preset.position_offset);
      SetCD_Tgt_Height(preset.target_height);
      SetCD_Tgt_Offset(preset.target_offset);
    }
    return;
  }
}

// ---- Presets.

void CheatsMenu::WinConditionMaxDuration() {
  // Each setter notifies at once, so a listener to this first change can still see the other two
  // flags at their old values. Only the flags change; the stored duration and goal limits stay.
  SetUseMatchDuration(true);
  SetUseIndividualDuration(false);
  SetUseGoals(false);
}

// Writes the same three flags as WinConditionMaxDuration with opposite values, so either preset
// fully replaces the other.
void CheatsMenu::WinConditionChessTimerOrGoals() {
  SetUseMatchDuration(false);
  SetUseIndividualDuration(true);
  SetUseGoals(true);
}

namespace {
// Changes five mode D values and not the selected mode, so a preset has an effect only while mode
// D is in use, as LoadSettings leaves it. Each write raises its own notification.
void ApplyInputPreset(CheatsMenu& menu, const ModeDInputPreset& preset) {
  menu.SetModeD_Length_InMin(preset.length_in_min);
  menu.SetModeD_Duration_InMax(preset.duration_in_max);
  menu.SetModeD_KT(preset.kt);
  menu.SetModeD_Length_InMax(preset.length_in_max);
  menu.SetModeD_KL(preset.kl);
}
}  // namespace

void CheatsMenu::ABTest_InputA() { ApplyInputPreset(*this, kInputPresetA); }
void CheatsMenu::ABTest_InputB() { ApplyInputPreset(*this, kInputPresetB); }
void CheatsMenu::ABTest_InputC() { ApplyInputPreset(*this, kInputPresetC); }
void CheatsMenu::ABTest_InputD() { ApplyInputPreset(*this, kInputPresetD); }

// Copies the minima as they are at the time of the call, so later changes to them do not reach the
// overrides. With production values the curve override becomes 0.225 and the other five 0.9.
void CheatsMenu::LoadMinOverrides() {
  SetStaminaStatOverride(prefs_.MinStaminaConsumptionReduction());
  SetCurveStatOverride(prefs_.MinCurvature());
  SetAgilityStatOverride(prefs_.MinAgility());
  SetDefenseStatOverride(prefs_.MinDefense());
  SetDiveStatOverride(prefs_.MinDive());
  SetAttackStatOverride(prefs_.MinAttack());
}

// Uses the upper ends in the same way: 0.25 for the curve and 1.2 for the others in production.
void CheatsMenu::LoadMaxOverrides() {
  SetStaminaStatOverride(prefs_.MaxStaminaConsumptionReduction());
  SetCurveStatOverride(prefs_.MaxCurvature());
  SetAgilityStatOverride(prefs_.MaxAgility());
  SetDefenseStatOverride(prefs_.MaxDefense());
  SetDiveStatOverride(prefs_.MaxDive());
  SetAttackStatOverride(prefs_.MaxAttack());
}

// The argument is a plain factor: 0.5 halves the values, and 50 would multiply them by fifty. The
// results are stored, so calls compound, and two calls with 0.5 take the minimum velocity from 27
// to 13.5 and then 6.75.
void CheatsMenu::ReduceImprecisionByPercentage(float percentage) {
  prefs_.SetImprecisionMinVelocity(prefs_.ImprecisionMinVelocity() * percentage);
  prefs_.SetImprecisionSizeIncrementPerVelocityUnit(prefs_.ImprecisionSizeIncrementPerVelocityUnit() * percentage);
  prefs_.SetImprecisionMinDistance(prefs_.ImprecisionMinDistance() * percentage);
  prefs_.SetImprecisionSizeIncrementPerDistanceUnit(prefs_.ImprecisionSizeIncrementPerDistanceUnit() * percentage);
  prefs_.SetImprecisionSizeIncrementPerCurveUnit(prefs_.ImprecisionSizeIncrementPerCurveUnit() * percentage);
  // The production value is 0, so scaling leaves it at 0.
  prefs_.SetImprecisionMinCurve(prefs_.ImprecisionMinCurve() * percentage);
}

}  // namespace tuning
