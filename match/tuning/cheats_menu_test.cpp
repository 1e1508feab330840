// The tuning store's properties, change notifications, presets, arena table
// and debug hooks.

#include "match/tuning/cheats_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tuning {
namespace {

// The int casts drop the fraction, so a canvas position of 562.5 is logged as 562 and comparisons
// on these lines are exact to whole units only.
std::string Show(Vector3 v) {
  return "(" + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)) + "," + std::to_string(int(v.z)) + ")";
}

// Records every notification of the store as one line, in order.
class Recorder {
 public:
  // The callbacks capture this and menu by address, so a recorder must stay where it was built and
  // must not outlive the menu it watches.
  explicit Recorder(CheatsMenu& menu) {
    Keep(menu.PropertyChanged().Subscribe([this, &menu](CheatsMenu& sender, std::string_view name) {
      // A notification that names a different sender gets the prefix "other:", which makes the
      // plain property names in the expected logs fail to match.
      log.push_back(std::string(&sender == &menu ? "" : "other:") + std::string(name));
    }));
    Keep(menu.NewInputModeChanged().Subscribe(
        [this](NewInputPresets m) { log.push_back("NewInputModeChanged " + std::to_string(int(m))); }));
    Keep(menu.JumpButtonPositionChanged().Subscribe(
        [this](Vector3 p) { log.push_back("JumpButtonPositionChanged " + Show(p)); }));
    Keep(menu.DashButtonPositionChanged().Subscribe(
        [this](Vector3 p) { log.push_back("DashButtonPositionChanged " + Show(p)); }));
    Keep(menu.JoystickScaleChanged().Subscribe([this](Vector2 s) {
      log.push_back("JoystickScaleChanged " + std::to_string(s.x) + "," + std::to_string(s.y));
    }));
    Keep(menu.BallVirtualRadiusChanged().Subscribe(
        [this](float r) { log.push_back("BallVirtualRadiusChanged " + std::to_string(r)); }));
    Keep(menu.TrajectoryPreviewChanged().Subscribe(
        [this](bool on) { log.push_back(std::string("TrajectoryPreviewChanged ") + (on ? "1" : "0")); }));
    Keep(
        menu.OnStaminaUpdated().Subscribe([this](float s) { log.push_back("OnStaminaUpdated " + std::to_string(s)); }));
  }
  // Hands over the lines gathered so far and leaves the log empty, so each check sees only what
  // happened since the previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;

 private:
  void Keep(core::Subscription s) { subscriptions_.push_back(std::move(s)); }
  // Declared after log and therefore destroyed before it, so the vector that the callbacks append
  // to is still there while the subscriptions go away.
  std::vector<core::Subscription> subscriptions_;
};

// The member order matters. The menu is built from settings_ and ui_, prefs_ refers into the menu,
// and the recorder subscribes last, so it sees whatever a test body triggers. GoogleTest builds a
// new fixture for each test, so neither settings nor log lines carry over.
class CheatsMenuTest : public ::testing::Test {
 protected:
  engine::Preferences settings_;
  UIUtils ui_;
  CheatsMenu menu_{settings_, ui_};
  CheatsPreferences& prefs_ = menu_.Preferences();
  Recorder recorder_{menu_};
};

using Log = std::vector<std::string>;

TEST_F(CheatsMenuTest, PropertiesReadAndWriteTheirOwnKeys) {
  menu_.SetBallGoalCollisionVibrationEnabled(true);
  EXPECT_EQ(settings_.GetInt("BallGoalCollisionVibrateEnabled"), 1);
  menu_.SetTicksBeforeForceOut(1200);
  EXPECT_EQ(settings_.GetInt("TicksBeforeForcedOut"), 1200);
  // The property name and the stored key differ here: the value lands under ModeD_Param1_InMin, so
  // renaming the property must not rename the key.
  menu_.SetModeD_Length_InMin(0.4f);
  EXPECT_EQ(settings_.GetFloat("ModeD_Param1_InMin"), 0.4f);
  menu_.SetStepDurationConfig(0.02f);
  settings_.SetFloat("TimeShrink", 1.5f);  // an edit behind the store's back is seen at once
  EXPECT_EQ(menu_.NonInflatedStepDuration(), 0.02f);
  // The inflated duration is the configured step times TimeShrink, 0.02 * 1.5 = 0.03. The
  // expectation does the same float multiplication, so exact equality holds.
  EXPECT_EQ(menu_.InflatedStepDuration(), 0.02f * 1.5f);
  prefs_.SetArena("Arena40");
  EXPECT_EQ(menu_.CurrentArena(), "Arena40");
}

TEST_F(CheatsMenuTest, AWriteRaisesItsChangeEventThenPropertyChangedWithThePropertyName) {
  // Selecting the mode through the preferences object is silent. The 1 in the next log is this
  // ModeB: a write to a ModeD parameter announces the mode currently selected, whichever mode the
  // parameter is named after.
  prefs_.SetSelectedInputMode(NewInputPresets::ModeB);
  menu_.SetModeD_KT(2.0f);
  EXPECT_EQ(recorder_.Take(), (Log{"NewInputModeChanged 1", "ModeD_KT"}));
  menu_.SetBallVirtualRadius(0.5f);
  EXPECT_EQ(recorder_.Take(), (Log{"BallVirtualRadiusChanged 0.500000", "BallVirtualRadius"}));
  menu_.SetGoals(3);
  EXPECT_EQ(recorder_.Take(), (Log{"Goals"}));
  menu_.SetBallIgnoreCooldown(4);  // the property's name, not the key's
  EXPECT_EQ(recorder_.Take(), (Log{"BallIgnoreCooldown"}));
}

// Covers writes that bypass the menu's notifying setters. Subscribers are not told about these
// values and have to read them again to notice a change.
TEST_F(CheatsMenuTest, DirectWritesRaiseNothing) {
  menu_.SetupImprecision();
  menu_.LoadArenaSize40Bounds();
  menu_.ReduceImprecisionByPercentage(0.5f);
  // The menu has a setter of the same name that does notify; this one belongs to the preferences
  // object and only stores.
  prefs_.SetTrajectoryPreview(true);
  EXPECT_TRUE(recorder_.Take().empty());
}

TEST_F(CheatsMenuTest, ButtonSettersReplaceOneComponentAndReportCanvasUnits) {
  // The stored position is a fraction of the canvas in x and y. The z of 5 is there to show that
  // it survives a change to x and is reported unscaled.
  prefs_.SetJumpButtonPosition({0.1f, 0.2f, 5.0f});
  menu_.SetJumpButtonX(0.5f);
  EXPECT_EQ(prefs_.JumpButtonPosition(), (Vector3{0.5f, 0.2f, 5.0f}));
  // Events after this use the new canvas: x is 0.5 * 1000 = 500 and y is 0.25 * 2000 = 500. The
  // stored fractions stay as they were.
  ui_.SetCanvasDimension(1000.0f, 2000.0f, 1.0f);
  menu_.SetJumpButtonY(0.25f);
  menu_.SetDashButtonY(0.5f);
  EXPECT_EQ(menu_.DashButtonY(), 0.5f);
  // On the default canvas x is 0.5 * 1125 = 562.5 and y is 0.2 * 2436 = 487.2, logged as 562 and
  // 487. The dash button's x was not set, so it reads 0, and its y is 0.5 * 2000 = 1000.
  const Log expected = {"JumpButtonPositionChanged (562,487,5)", "JumpButtonX",  // default canvas 1125 x 2436
                        "JumpButtonPositionChanged (500,500,5)", "JumpButtonY",
                        "DashButtonPositionChanged (0,1000,0)",  "DashButtonY"};
  EXPECT_EQ(recorder_.Take(), expected);
}

TEST_F(CheatsMenuTest, JoystickScaleWritesBothAxes) {
  // Different axes show which one the getter uses: it answers 3, the x. The setter then overwrites
  // both, so a y that differed from x is lost.
  prefs_.SetJoystickScale({3.0f, 4.0f});
  EXPECT_EQ(menu_.JoystickScale(), 3.0f);
  menu_.SetJoystickScale(1.5f);
  EXPECT_EQ(prefs_.JoystickScale(), (Vector2{1.5f, 1.5f}));
  EXPECT_EQ(recorder_.Take(), (Log{"JoystickScaleChanged 1.500000,1.500000", "JoystickScale"}));
}

// Stamina starts at 1 and setting it raises just the property name. OnStaminaUpdated waits for
// UpdateStamina, which sends the value held at that moment. The empty entries at the end prove
// that neither call touched the settings.
TEST_F(CheatsMenuTest, StaminaLivesInMemoryOnly) {
  EXPECT_EQ(menu_.Stamina(), 1.0f);
  menu_.SetStamina(0.25f);
  menu_.UpdateStamina();
  EXPECT_EQ(recorder_.Take(), (Log{"Stamina", "OnStaminaUpdated 0.250000"}));
  EXPECT_TRUE(settings_.Entries().empty());
}

TEST_F(CheatsMenuTest, LoadSettingsNotifiesOnlyThePropertyWritesInOrder) {
  menu_.LoadSettings();
  // The order is part of the contract. Assigning CurrentInputMode raises the mode event first, and
  // its 3 is ModeD.
  const Log expected = {"CD_Pos_Height",       "CD_Pos_Offset",    "CD_Tgt_Height",         "CD_Tgt_Offset",
                        "CA_Pos_Height",       "CA_Pos_Offset",    "CA_Tgt_Height",         "CA_Tgt_Offset",
                        "EnableBallConstrain", "FreeMove",         "UseJoystick",           "MaxCurvature",
                        "CurveInputModifier",  "SplitDashAndJump", "NewInputModeChanged 3", "CurrentInputMode"};
  EXPECT_EQ(recorder_.Take(), expected);
  menu_.EnforceProductionSettings();  // its own writes are direct
  // The log is the same as for LoadSettings alone, so a notifying write added to the production
  // settings would break this check.
  EXPECT_EQ(recorder_.Take(), expected);
}

TEST_F(CheatsMenuTest, CameraPresets) {
  menu_.CamAtk_Old();
  EXPECT_EQ(recorder_.Take(), (Log{"CA_Pos_Height", "CA_Pos_Offset", "CA_Tgt_Height", "CA_Tgt_Offset"}));
  // Copies the attack camera's present values, here those CamAtk_Old has just stored, so the order
  // of the two calls decides the result.
  menu_.CamDef_EqualsAttack();
  // The extra parentheses keep the commas inside the braces from being taken as separators of
  // macro arguments.
  EXPECT_EQ((std::vector{menu_.CD_Pos_Height(), menu_.CD_Pos_Offset(), menu_.CD_Tgt_Height(), menu_.CD_Tgt_Offset()}),
            (std::vector{14.0f, 22.0f, 0.0f, 24.0f}));
  EXPECT_EQ(recorder_.Take(), (Log{"CD_Pos_Height", "CD_Pos_Offset", "CD_Tgt_Height", "CD_Tgt_Offset"}));

  menu_.LoadCameraForReducedArena();
  EXPECT_EQ((std::vector{menu_.CD_Pos_Height(), menu_.CD_Pos_Offset(), menu_.CD_Tgt_Height(), menu_.CD_Tgt_Offset(),
                         menu_.CA_Pos_Height(), menu_.CA_Pos_Offset(), menu_.CA_Tgt_Height(), menu_.CA_Tgt_Offset()}),
            (std::vector{7.0f, 20.0f, 0.0f, 28.0f, 7.0f, 20.0f, 0.0f, 28.0f}));
  // Reads the raw key to pin the name under which the attack camera's height is stored.
  EXPECT_EQ(settings_.GetFloat("CameraPositionHeightAttack"), 7.0f);
}

TEST_F(CheatsMenuTest, WinConditionPresets) {
  menu_.WinConditionMaxDuration();
  EXPECT_TRUE(menu_.UseMatchDuration());
  EXPECT_FALSE(menu_.UseIndividualDuration());
  EXPECT_FALSE(menu_.UseGoals());
  // The preset writes all three switches, the false ones too, so a choice left over from another
  // preset cannot stay on. The second preset below reverses each of them.
  EXPECT_EQ(recorder_.Take(), (Log{"UseMatchDuration", "UseIndividualDuration", "UseGoals"}));
  menu_.WinConditionChessTimerOrGoals();
  EXPECT_FALSE(menu_.UseMatchDuration());
  EXPECT_TRUE(menu_.UseIndividualDuration());
  EXPECT_TRUE(menu_.UseGoals());
}

TEST_F(CheatsMenuTest, InputPresetsWriteModeDInTheirOrder) {
  // The fields follow the order in which the presets write the properties, which is also the order
  // of the values compared in the loop. Keep the three in step when adding a parameter.
  const struct {
    void (CheatsMenu::*preset)();
    float length_in_min, duration_in_max, kt, length_in_max, kl;
  } cases[] = {
      {&CheatsMenu::ABTest_InputA, 0.4f, 0.8f, 3.0f, 1.5f, 40.0f},
      {&CheatsMenu::ABTest_InputB, 0.4f, 1.5f, 1.0f, 1.5f, 40.0f},
      {&CheatsMenu::ABTest_InputC, 0.4f, 1.0f, 2.5f, 1.5f, 40.0f},
      {&CheatsMenu::ABTest_InputD, 0.6f, 0.8f, 3.0f, 2.0f, 30.0f},
  };
  for (const auto& c : cases) {
    (menu_.*c.preset)();
    EXPECT_EQ((std::vector{menu_.ModeD_Length_InMin(), menu_.ModeD_Duration_InMax(), menu_.ModeD_KT(),
                           menu_.ModeD_Length_InMax(), menu_.ModeD_KL()}),
              (std::vector{c.length_in_min, c.duration_in_max, c.kt, c.length_in_max, c.kl}));
  }
  menu_.ABTest_InputA();
  // Each of the five writes logs two lines. The mode is 0 because nothing in this test selects
  // one, which shows that the presets fill in ModeD parameters without switching to ModeD.
  const Log expected = {"NewInputModeChanged 0", "ModeD_Length_InMin",
                        "NewInputModeChanged 0", "ModeD_Duration_InMax",
                        "NewInputModeChanged 0", "ModeD_KT",
                        "NewInputModeChanged 0", "ModeD_Length_InMax",
                        "NewInputModeChanged 0", "ModeD_KL"};
  const Log log = recorder_.Take();
  // The loop's presets were never taken from the log, so only the last ten lines belong to the
  // final ABTest_InputA call.
  EXPECT_EQ(Log(log.end() - 10, log.end()), expected);
}

TEST_F(CheatsMenuTest, StatOverridePresetsCopyTheRangeEnds) {
  // Supplies the range ends that the presets copy. Its own notifications are dropped by the Take
  // that follows, so the next log holds the override writes alone.
  menu_.EnforceProductionSettings();
  recorder_.Take();
  menu_.LoadMaxOverrides();
  EXPECT_EQ((std::vector{menu_.StaminaStatOverride(), menu_.CurveStatOverride(), menu_.AgilityStatOverride(),
                         menu_.DefenseStatOverride(), menu_.DiveStatOverride(), menu_.AttackStatOverride()}),
            (std::vector{1.2f, 0.25f, 1.2f, 1.2f, 1.2f, 1.2f}));
  EXPECT_EQ(recorder_.Take(), (Log{"StaminaStatOverride", "CurveStatOverride", "AgilityStatOverride",
                                   "DefenseStatOverride", "DiveStatOverride", "AttackStatOverride"}));
  // Moving the curve's lower end after the production settings shows that the preset reads the
  // range when it is called: the curve override becomes 0.1 while the other five become 0.9.
  menu_.SetMinCurvature(0.1f);
  menu_.LoadMinOverrides();
  EXPECT_EQ((std::vector{menu_.StaminaStatOverride(), menu_.CurveStatOverride(), menu_.AgilityStatOverride(),
                         menu_.DefenseStatOverride(), menu_.DiveStatOverride(), menu_.AttackStatOverride()}),
            (std::vector{0.9f, 0.1f, 0.9f, 0.9f, 0.9f, 0.9f}));
}

TEST_F(CheatsMenuTest, ImprecisionPresetScalesAllSixAndSetupRestoresThem) {
  auto values = [&] {
    return std::vector{menu_.ImprecisionMinVelocity(),
                       menu_.ImprecisionSizeIncrementPerVelocityUnit(),
                       menu_.ImprecisionMinDistance(),
                       menu_.ImprecisionSizeIncrementPerDistanceUnit(),
                       menu_.ImprecisionSizeIncrementPerCurveUnit(),
                       menu_.ImprecisionMinCurve()};
  };
  menu_.SetupImprecision();
  menu_.ReduceImprecisionByPercentage(0.5f);
  EXPECT_EQ(values(), (std::vector{13.5f, 0.075f, 10.5f, 0.025f, 2.0f, 0.0f}));
  // The preset scales what is stored, not the setup values, so calls add up: the minimum velocity
  // goes 27, 13.5, 6.75. Halving a float is exact here, which allows comparison without a
  // tolerance.
  menu_.ReduceImprecisionByPercentage(0.5f);
  EXPECT_EQ(values(), (std::vector{6.75f, 0.15f * 0.5f * 0.5f, 5.25f, 0.05f * 0.5f * 0.5f, 1.0f, 0.0f}));
  // Setup writes fixed values, so it undoes any number of reductions.
  menu_.SetupImprecision();
  EXPECT_EQ(values(), (std::vector{27.0f, 0.15f, 21.0f, 0.05f, 4.0f, 0.0f}));
}

TEST_F(CheatsMenuTest, ArenaLookupFallsBackToTheFirstEntry) {
  std::vector<std::string> loaded;
  menu_.SetSceneLoader([&](const std::string& scene) { loaded.push_back(scene); });
  ASSERT_EQ(CheatsMenu::Arenas().size(), 1u);
  EXPECT_EQ(CheatsMenu::Arenas()[0].name, "Arena40");
  EXPECT_EQ(CheatsMenu::Arenas()[0].size, 40);

  for (const char* stored : {"", "Arena25", "arena40", "Arena40"}) {
    // Puts other bounds in place before each round. Without this, the bounds left by the previous
    // name would let the check pass even if LoadBounds did nothing.
    menu_.LoadArenaSize25Bounds();
    prefs_.SetArena(stored);
    menu_.LoadBounds();
    // Names are matched exactly, yet "Arena25" and the lower-case "arena40" still end with the
    // Arena40 bounds, because a name missing from the table falls back to entry 0.
    EXPECT_EQ(prefs_.Player1FieldMaxBounds(), (Vector3{7.0f, 0.0f, 20.3f})) << '"' << stored << '"';
  }
  // LoadBounds changes bounds only; asking for a scene is left to ForceLoadArena.
  EXPECT_TRUE(loaded.empty());

  prefs_.SetArena("Unknown");
  menu_.LoadArenaSize25Bounds();
  // The fallback also replaces the stored "Unknown" with the entry's own name, and the scene
  // requested is "MainMenu", once.
  menu_.ForceLoadArena();  // the first entry's force load: Arena40
  EXPECT_EQ(menu_.CurrentArena(), "Arena40");
  EXPECT_EQ(prefs_.Player0FieldSafeMinBounds(), (Vector3{-7.0f, 0.0f, -20.23f}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(CheatsMenuTest, ForceLoadArenaWithoutSceneLoaderOnlyStoresTheName) {
  // The overload taking a name stores it without checking the table, which has no Arena99, and it
  // must cope with no loader having been set.
  menu_.ForceLoadArena("Arena99");
  EXPECT_EQ(menu_.CurrentArena(), "Arena99");
}

// ---- Debug hooks.

struct FakePlayer : IPlayerHooks {
  void SetCharacterScale(float s) override { log.push_back("scale " + std::to_string(s)); }
  void SetFetchRangeShown(bool on) override { log.push_back(std::string("fetch ") + (on ? "1" : "0")); }
  void EnableBigHead() override { log.push_back("+head"); }
  void DisableBigHead() override { log.push_back("-head"); }
  void EnableBigHands() override { log.push_back("+hands"); }
  void DisableBigHands() override { log.push_back("-hands"); }
  void EnableBigFoot() override { log.push_back("+foot"); }
  void DisableBigFoot() override { log.push_back("-foot"); }
  Log log;
};

struct FakeJoystick : IJoystickHooks {
  void SetScale(Vector2 s) override { log.push_back("joystick " + std::to_string(s.x)); }
  Log log;
};

struct FakeManager : IManagerHooks {
  void SetTrajectoryPreviewOn(bool on) override { log.push_back(std::string("preview ") + (on ? "1" : "0")); }
  void SetDashButtonHidden(bool hidden) override { log.push_back(std::string("dash hidden ") + (hidden ? "1" : "0")); }
  void SetDashButtonPosition(Vector3 p) override { log.push_back("dash at " + Show(p)); }
  void SetDashButtonScale(float s) override { log.push_back("dash scale " + std::to_string(s)); }
  void SetJumpButtonPosition(Vector3 p) override { log.push_back("jump at " + Show(p)); }
  void SetJumpButtonScale(float s) override { log.push_back("jump scale " + std::to_string(s)); }
  void SetNewInputMode(NewInputPresets m) override { log.push_back("mode " + std::to_string(int(m))); }
  IJoystickHooks* Joystick() override { return joystick; }
  // Tests set this directly, and may clear it between injecting and removing the manager.
  IJoystickHooks* joystick = nullptr;
  Log log;
};

struct FakeBall : IBallHooks {
  void SetBallVirtualRadius(float r) override { log.push_back("radius " + std::to_string(r)); }
  Log log;
};

TEST_F(CheatsMenuTest, InjectedPlayerFollowsScaleFetchRangeAndBodySwitchesUntilRemoved) {
  FakePlayer player, other;
  menu_.InjectHooks(player);
  // Several players can be attached at once. The second one shows later that removing the first
  // leaves the others connected.
  menu_.InjectHooks(other);
  menu_.SetCharacterScale(1.25f);
  menu_.SetShowFetchRange(true);
  menu_.EnableBigHead();
  menu_.DisableBigHead();
  menu_.EnableBigHands();
  menu_.DisableBigHands();
  menu_.EnableBigFoot();
  menu_.DisableBigFoot();
  EXPECT_EQ(player.log, (Log{"scale 1.250000", "fetch 1", "+head", "-head", "+hands", "-hands", "+foot", "-foot"}));

  menu_.RemoveHooks(player);
  menu_.EnableBigHead();
  // Still the eight lines from before the removal, while the other player's last line is the new
  // call.
  EXPECT_EQ(player.log.size(), 8u);
  EXPECT_EQ(other.log.back(), "+head");
}

TEST_F(CheatsMenuTest, InjectedManagerAndJoystickFollowTheControlsUntilRemoved) {
  FakeJoystick joystick;
  FakeManager manager;
  manager.joystick = &joystick;
  // Injecting a manager also attaches the joystick it returns at that moment, so the joystick is
  // never injected by itself.
  menu_.InjectHooks(manager);
  prefs_.SetSelectedInputMode(NewInputPresets::ModeD);
  menu_.SetTrajectoryPreview(false);
  menu_.SetDashSwipe(true);
  // The dash button's x is already 0, yet the manager is still called: setters do not skip a write
  // that changes nothing.
  menu_.SetDashButtonX(0.0f);
  menu_.SetDashButtonScale(2.0f);
  menu_.SetJumpButtonX(0.0f);
  menu_.SetJumpButtonScale(3.0f);
  // Produces the "mode 3" line. The mode was selected silently above, and this parameter write is
  // what announces it.
  menu_.SetModeD_KL(30.0f);
  menu_.SetJoystickScale(2.0f);
  EXPECT_EQ(manager.log, (Log{"preview 0", "dash hidden 1", "dash at (0,0,0)", "dash scale 2.000000", "jump at (0,0,0)",
                              "jump scale 3.000000", "mode 3"}));
  EXPECT_EQ(joystick.log, (Log{"joystick 2.000000"}));

  // Takes the joystick off together with the manager, so both logs keep their length.
  menu_.RemoveHooks(manager);
  menu_.SetJoystickScale(1.0f);
  menu_.SetDashSwipe(false);
  EXPECT_EQ(manager.log.size(), 7u);
  EXPECT_EQ(joystick.log.size(), 1u);
}

TEST_F(CheatsMenuTest, ManagerWhoseViewLostItsJoystickLeavesTheJoystickAttached) {
  FakeJoystick joystick;
  FakeManager manager;
  manager.joystick = &joystick;
  menu_.InjectHooks(manager);
  // Removal goes by the joystick the manager returns at that time. With null it finds none to
  // detach, so the joystick still receives the scale while the manager hears nothing.
  manager.joystick = nullptr;
  menu_.RemoveHooks(manager);
  menu_.SetJoystickScale(2.0f);
  menu_.SetDashSwipe(true);
  EXPECT_EQ(joystick.log.size(), 1u);
  EXPECT_TRUE(manager.log.empty());
}

TEST_F(CheatsMenuTest, InjectedBallFollowsTheVirtualRadiusAndRemovingStrangersChangesNothing) {
  FakeBall ball, stranger;
  FakePlayer nobody;
  FakeManager no_manager;
  menu_.InjectHooks(ball);
  menu_.RemoveHooks(stranger);
  menu_.RemoveHooks(nobody);
  // This manager has no joystick and was never injected, so removal has to accept both conditions
  // and leave the attached ball alone.
  menu_.RemoveHooks(no_manager);
  menu_.SetBallVirtualRadius(0.4f);
  EXPECT_EQ(ball.log, (Log{"radius 0.400000"}));
  menu_.RemoveHooks(ball);
  menu_.SetBallVirtualRadius(0.5f);
  EXPECT_EQ(ball.log.size(), 1u);
}

}  // namespace
}  // namespace tuning
