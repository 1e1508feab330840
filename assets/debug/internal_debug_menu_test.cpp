/*
 * Steps the debug console through hand-driven frames and interface passes, then checks what it
 * logs, draws and stores. Tests move time by the frame length or by the fake clock now_, press
 * elements by caption and read the drawn ones back from the world's Gui. Two plain tests at the
 * end cover the frame-rate pinning component and the do-nothing menu service.
 */
#include "assets/debug/internal_debug_menu.h"

#include <gtest/gtest.h>

#include "assets/debug/debug_invisible_button.h"
#include "assets/debug/fps_enforcer.h"
#include "assets/debug/i_debug_menu.h"
#include "platform/engine/application.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"

namespace debug {
namespace {

using Gui = ui::ImmediateGui;
using Kind = ui::ImmediateGui::Kind;

// A quarter second is exact in binary, so sums of frames carry no rounding: 12 frames are exactly
// 3 s.
constexpr float kFrame = 0.25f;

// GoogleTest builds a new fixture for each test, so the world, and with it the menus and the
// cached frame-rate flag, starts fresh.
class DebugMenuTest : public ::testing::Test {
 protected:
  // A menu with its hidden button, woken in the first frame.
  InternalDebugMenu* AddMenu() {
    engine::GameObject* object = world_.CreateGameObject("DebugMenu");
    engine::GameObject* button_object = world_.CreateGameObject("Hidden", object);
    // A second AddMenu call overwrites button_, so Click then reaches the newest menu's button.
    button_ = button_object->AddComponent<DebugInvisibleButton>();
    // The button and the menu both read now_ through the fixture, so a test sets their time by
    // assignment; RunFrame does not move it.
    button_->SetClock([this] { return now_; });
    InternalDebugMenu* menu = object->AddComponent<InternalDebugMenu>();
    menu->invisibleButton = button_;
    menu->SetClock([this] { return now_; });
    return menu;
  }
  void Click(double at) {
    now_ = at;
    button_->OnClick();
  }
  // One frame and one interface pass.
  void Frame() {
    world_.RunFrame(kFrame);
    Gui::Of(world_).RunPass();
  }

  engine::World world_;
  DebugInvisibleButton* button_ = nullptr;
  double now_ = 1000.0;
};

TEST_F(DebugMenuTest, TheLogKeepsTheNewest500WithTimeAndStackTraceForErrorsOnly) {
  InternalDebugMenu* menu = AddMenu();
  now_ = 13 * 3600 + 5 * 60 + 9;  // 13:05:09
  for (int i = 0; i < 501; ++i) world_.GetConsole().Log("line " + std::to_string(i));
  ASSERT_EQ(menu->Log().size(), 500u);
  EXPECT_EQ(menu->Log().front().log, "<color=#94b8b8>01:05:09</color>: line 1");
  EXPECT_EQ(menu->Log().back().type, InternalDebugMenu::LogType::Log);
  EXPECT_FALSE(menu->Log().back().stackTrace);

  // HandleLog is called directly to pass a chosen stack trace. The log is already full, so these
  // two push out the two oldest entries and land at indexes 498 and 499.
  menu->HandleLog("bad", "at Main()", InternalDebugMenu::LogType::Exception);
  menu->HandleLog("meh", "at Main()", InternalDebugMenu::LogType::Warning);
  EXPECT_EQ(menu->Log()[498].stackTrace.value_or(""), "at Main()");
  EXPECT_FALSE(menu->Log()[499].stackTrace);
  EXPECT_EQ(menu->ConsoleOutput(), "meh");
}

TEST_F(DebugMenuTest, TheConsoleLineEmptiesFiveSecondsAfterTheLastMessage) {
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(kFrame);
  world_.GetConsole().LogWarning("first");
  for (int i = 0; i < 12; ++i) world_.RunFrame(kFrame);  // 3 s
  world_.GetConsole().LogWarning("second");
  // After these frames 6 s have passed since "first" but 3 s since "second", so the line still
  // stands: a new message restarts the 5 s. Ten more frames make it 5.5 s.
  for (int i = 0; i < 12; ++i) world_.RunFrame(kFrame);
  EXPECT_EQ(menu->ConsoleOutput(), "second");
  for (int i = 0; i < 10; ++i) world_.RunFrame(kFrame);
  EXPECT_EQ(menu->ConsoleOutput(), "");
}

TEST_F(DebugMenuTest, ClicksCountWithPausesInWholeSecondsAndFourToggleTheMenu) {
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(kFrame);
  struct Case {
    double pause;
    int count;
  };
  // 2.9 s counts as 2 and keeps counting; 3 s restarts.
  const Case cases[] = {{0, 1}, {2.9, 2}, {1.0, 3}, {3.0, 1}, {0.5, 2}};
  double at = 50.0;
  for (const Case& c : cases) {
    at += c.pause;
    Click(at);
    EXPECT_EQ(button_->ClickCount(), c.count) << c.pause;
  }
  // The loop ends with a count of 2, and two more clicks, one second apart, bring it to 4.
  Click(at + 1);
  Click(at + 2);
  EXPECT_EQ(button_->ClickCount(), 4);
  auto* events = world_.CreateGameObject("Events")->AddComponent<ui::EventSystem>();
  // The fourth click leaves the count at 4; it is this call that resets it. The event system is
  // created beforehand so that opening the menu has one to switch off.
  Frame();
  EXPECT_TRUE(menu->IsOpened());
  EXPECT_EQ(button_->ClickCount(), 0);
  EXPECT_FALSE(events->Enabled());
  EXPECT_EQ(Gui::Of(world_).TextsOf(Kind::kSelectionGrid), std::vector<std::string>{"Buttons|Log|Menu|Close"});

  Gui::Of(world_).Press("Close");
  Frame();
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_TRUE(events->Enabled());
}

TEST_F(DebugMenuTest, HoldingThePressForTheRequiredTimeRaisesHoldOnce) {
  AddMenu();
  world_.RunFrame(kFrame);
  EXPECT_FALSE(button_->GetGameObject().ActiveSelf());  // until the scene shows it
  button_->GetGameObject().SetActive(true);
  int holds = 0;
  auto sub = button_->Hold.Subscribe([&] { ++holds; });
  button_->OnPointerDown();
  // Three frames make 0.75 s, short of the hold; the fourth reaches 1 s, raises it and clears the
  // pointer-down state.
  for (int i = 0; i < 3; ++i) world_.RunFrame(kFrame);
  EXPECT_EQ(holds, 0);
  world_.RunFrame(kFrame);
  EXPECT_EQ(holds, 1);
  EXPECT_FALSE(button_->IsPointerDown());
}

TEST_F(DebugMenuTest, GroupsJoinByLabelWithTheLargerColumnsAndHidden) {
  InternalDebugMenu* menu = AddMenu();
  InternalDebugMenu* second = AddMenu();
  world_.RunFrame(kFrame);
  int presses = 0;
  // Actions compare by object, so a and b are kept for the whole test; adding 1 or 10 tells which
  // one ran.
  const DebugAction a = MakeDebugAction([&] { ++presses; });
  const DebugAction b = MakeDebugAction([&] { presses += 10; });
  ASSERT_TRUE(InternalDebugMenu::RegisterDebugButton(world_, "Cheats", {{"Gems", a}, {"Coins", b}}, 2));
  // "Gems" comes again with the same action object and counts once, so 2 + 2 labels join to 3; the
  // columns become the larger of 2 and 3.
  ASSERT_TRUE(InternalDebugMenu::RegisterDebugButton(world_, "Cheats", {{"Gems", a}, {"Keys", b}}, 3));
  for (InternalDebugMenu* m : {menu, second}) {
    const InternalDebugMenu::ButtonGroup& group = m->Buttons().at("Cheats");
    EXPECT_EQ(group.buttons.size(), 3u);
    EXPECT_EQ(group.columns, 3);
    EXPECT_FALSE(group.visible);
  }
  // The same label with another action fails and changes nothing.
  EXPECT_FALSE(InternalDebugMenu::RegisterDebugButton(world_, "Cheats", {{"Gems", b}}, 1));
  EXPECT_EQ(menu->Buttons().at("Cheats").buttons.at("Gems"), a);

  // Open, show the group, press a button: three per row.
  menu->Show();
  Gui& gui = Gui::Of(world_);
  gui.Press("Cheats");
  gui.RunPass();
  EXPECT_TRUE(menu->Buttons().at("Cheats").visible);
  gui.Press("Gems");
  gui.RunPass();
  EXPECT_EQ(presses, 1);
  int rows = 0;
  // The comparison adds 1 for a begun row: three buttons at three columns fill one row.
  for (const auto& e : gui.Drawn()) rows += e.kind == Kind::kBeginHorizontal;
  EXPECT_EQ(rows, 1);

  InternalDebugMenu::UnregisterDebugButton(world_, "Cheats");
  EXPECT_TRUE(second->Buttons().empty());
}

TEST_F(DebugMenuTest, TheMenuPageDrawsEachLayoutUnderItsName) {
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(kFrame);
  int drawn = 0;
  InternalDebugMenu::RegisterDebugLayout(world_, "Network", [&] { ++drawn; });
  menu->Show();
  Gui& gui = Gui::Of(world_);
  gui.Press("Menu");
  gui.RunPass();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(gui.TextsOf(Kind::kLabel), std::vector<std::string>{"Network"});
  InternalDebugMenu::UnregisterDebugLayout(world_, "Network");
  gui.RunPass();
  EXPECT_EQ(drawn, 1);
}

TEST_F(DebugMenuTest, AnOpenMenuSizesTheSkinsScrollbarsToARow) {
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(kFrame);
  Gui& gui = Gui::Of(world_);
  gui.RunPass();
  EXPECT_EQ(gui.skin.verticalScrollbar.fixedWidth, 0.0f) << "a closed menu leaves the skin";
  // At 200 dots per inch a row is 0.5 * 200 = 100 pixels; the fallback density of 160 would give
  // 80.
  world_.GetScreen().SetDpi(200.0f);
  menu->Show();
  gui.RunPass();
  // Half an inch.
  const ui::GuiSkin& skin = gui.skin;
  EXPECT_EQ(skin.verticalScrollbar.fixedWidth, 100.0f);
  EXPECT_EQ(skin.verticalScrollbarThumb.fixedWidth, 100.0f);
  EXPECT_EQ(skin.horizontalScrollbar.fixedHeight, 100.0f);
  EXPECT_EQ(skin.horizontalScrollbarThumb.fixedHeight, 100.0f);
  EXPECT_EQ(skin.verticalScrollbar.fixedHeight, 0.0f);
}

TEST_F(DebugMenuTest, TheLogPageColoursEntriesAndClearEmptiesIt) {
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(kFrame);
  world_.GetConsole().LogError("boom");
  world_.GetConsole().LogWarning("hmm");
  world_.GetConsole().Log("ok");
  menu->Show();
  Gui& gui = Gui::Of(world_);
  gui.Press("Log");
  gui.RunPass();
  std::vector<engine::Color> colours;
  for (const auto& e : gui.Drawn()) {
    if (e.kind == Kind::kLabel) colours.push_back(e.color);
  }
  EXPECT_EQ(colours,
            (std::vector<engine::Color>{engine::Color::Red(), engine::Color::Yellow(), engine::Color::White()}));
  EXPECT_TRUE(gui.TextsOf(Kind::kTextArea).empty());  // no console line on the Log page
  gui.Press("Clear");
  gui.RunPass();
  EXPECT_TRUE(menu->Log().empty());
}

TEST_F(DebugMenuTest, TheFrameRateFlagIsStoredAndToggledOncePerCall) {
  // The key is stored before the first read, because the flag is cached per world after that.
  world_.GetPreferences().SetInt(InternalDebugMenu::kVisibleFpsKey, 1);
  AddMenu();
  AddMenu();
  world_.RunFrame(kFrame);
  EXPECT_TRUE(InternalDebugMenu::visibleFps(world_));
  // Two menus are awake: a flip per menu would cancel out and leave the flag on.
  InternalDebugMenu::ToogleFSP(world_);
  EXPECT_FALSE(InternalDebugMenu::visibleFps(world_));
  EXPECT_FALSE(world_.GetPreferences().HasKey(InternalDebugMenu::kVisibleFpsKey));
  InternalDebugMenu::ToogleFSP(world_);
  EXPECT_EQ(world_.GetPreferences().GetInt(InternalDebugMenu::kVisibleFpsKey), 1);
}

TEST_F(DebugMenuTest, TheReadoutIsMadeOnTheFirstFrameAndEveryHalfSecond) {
  world_.GetPreferences().SetInt(InternalDebugMenu::kVisibleFpsKey, 1);
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(0.02f);
  // The first frame gives 1 / 0.02 = 50 at once, without waiting for the half second.
  EXPECT_EQ(menu->FpsText(), "50.00");
  world_.RunFrame(0.25f);  // 0.48 s left: 0.23
  EXPECT_EQ(menu->FpsText(), "50.00");
  world_.RunFrame(0.25f);
  // The second average covers the two 0.25 s frames alone, at 4 each; with the first frame's 50
  // included it would be higher.
  EXPECT_EQ(menu->FpsText(), "4.00");
  Gui::Of(world_).RunPass();  // drawn while closed
  ASSERT_EQ(Gui::Of(world_).Drawn().size(), 1u);
  EXPECT_EQ(Gui::Of(world_).Drawn()[0].rect, engine::Rect(10, 2, 100, 20));
}

TEST_F(DebugMenuTest, ADestroyedMenuIsSkippedByRegistration) {
  InternalDebugMenu* menu = AddMenu();
  world_.RunFrame(kFrame);
  world_.Destroy(&menu->GetGameObject());
  // This frame lets the destruction be carried out before the registration, which succeeds with no
  // menu left.
  world_.RunFrame(kFrame);
  EXPECT_TRUE(InternalDebugMenu::RegisterDebugButton(world_, "G", {{"x", MakeDebugAction([] {})}}, 1));
  world_.GetConsole().Log("after");
}

TEST(FPSEnforcer, PinsSyncAndRateEveryFrameWithTheFractionDropped) {
  engine::World world;
  auto* enforcer = world.CreateGameObject("Fps")->AddComponent<FPSEnforcer>();
  enforcer->_enableVsync = true;
  enforcer->SetFrameRate(59.9f);
  world.RunFrame(kFrame);
  // The value 59.9 is cut to 59, where rounding would give 60.
  EXPECT_EQ(world.GetApplication().TargetFrameRate(), 59);
  EXPECT_EQ(engine::QualitySettings::Of(world).VSyncCount(), 1);
}

TEST(NullDebugMenu, TakesEveryServiceAndDoesNothing) {
  NullDebugMenu menu;
  IDebugMenu& service = menu;
  service.Initialize();
  // FAIL makes the test fail if the service runs the callback; the null arguments below must be
  // accepted too.
  service.SetupCallbacks([] { FAIL(); });
  service.SetupGameplayClient(nullptr, "match", "player");
  service.SetupAssetBundleLibrary(nullptr);
}

}  // namespace
}  // namespace debug
