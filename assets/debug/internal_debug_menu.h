#pragma once
// InternalDebugMenu is the in-game developer console, a scene component drawn
// with the immediate-mode interface over the game: a tab bar, a page of
// button groups other code registers, a scrolling log of everything the
// world's console logs (the newest kMaxLogEntries, oldest dropped), a page of
// registered drawing actions, and a frame-rate readout refreshed every 0.5 s
// (shown when the stored flag "Orvo.Core.Debug.VisibleFps" is set). Its
// DebugInvisibleButton opens and closes it; while open, the scene's event
// systems are off so touches do not reach the game's screens.
//
// The registration operations reach every menu of the world that has woken
// up, in wake-up order; destroyed menus are skipped. The menus and the cached
// flag are per world. Frame-loop only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/debug/debug_clock.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/immediate_gui.h"

namespace debug {

class DebugInvisibleButton;

// A button's action; two actions are equal when they are the same object.
using DebugAction = std::shared_ptr<const std::function<void()>>;
DebugAction MakeDebugAction(std::function<void()> action);

class InternalDebugMenu : public engine::Component {
 public:
  static constexpr size_t kMaxLogEntries = 500;
  static constexpr int kFontSize = 30;
  static constexpr float kRowHeightInches = 0.5f;
  static constexpr float kGroupSpaceInches = 0.15f;
  // Why 160: the density of a screen that reports none.
  static constexpr float kFallbackDpi = 160.0f;
  static constexpr float kFpsRefreshSeconds = 0.5f;
  static constexpr float kConsoleOutputSeconds = 5.0f;
  static constexpr const char* kVisibleFpsKey = "Orvo.Core.Debug.VisibleFps";

  enum Tab : int { kButtons = 0, kLog = 1, kMenu = 2, kClose = 3 };
  // The platform's log types.
  enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

  struct ButtonGroup {
    std::map<std::string, DebugAction> buttons;
    int columns = 1;
    bool visible = false;
  };
  struct ScreenLog {
    std::string log;
    LogType type = LogType::Log;
    std::optional<std::string> stackTrace;
  };

  // ---- Registration (every woken menu of the world) ----
  // A new group is stored hidden. An existing one is joined with the new
  // buttons by label (a pair equal in label and action counts once), takes the
  // larger column count and is hidden again. A label in both with different
  // actions fails the call: false, and that menu's group is unchanged.
  static bool RegisterDebugButton(engine::World& world, const std::string& group,
                                  const std::map<std::string, DebugAction>& buttons, int columns);
  static void UnregisterDebugButton(engine::World& world, const std::string& group);
  static void RegisterDebugLayout(engine::World& world, const std::string& group, std::function<void()> attachment);
  static void UnregisterDebugLayout(engine::World& world, const std::string& group);
  // Flips the frame-rate flag once, however many menus exist.
  static void ToogleFSP(engine::World& world);
  static void AddDebugMenu(InternalDebugMenu* debugMenu);

  // The stored frame-rate flag: read once per world and cached; a change is
  // written through (1 stored when on, the key deleted when off).
  static bool visibleFps(engine::World& world);
  static void setVisibleFps(engine::World& world, bool visible);

  DebugInvisibleButton* invisibleButton = nullptr;

  void Show();
  void Hide();
  void ClearLog() { consoleOutput.clear(); }
  // Writes one logged message (the console's lines arrive here).
  void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
  void SetClock(LocalClock clock) { clock_ = std::move(clock); }

  bool IsOpened() const { return opened_; }
  int SelectedTab() const { return _selectedTab; }
  const std::deque<ScreenLog>& Log() const { return _screenLog; }
  const std::map<std::string, ButtonGroup>& Buttons() const { return _buttons; }
  const std::string& ConsoleOutput() const { return consoleOutput; }
  const std::string& FpsText() const { return _fpsText; }

  const std::vector<std::string> selStrings = {"Buttons", "Log", "Menu", "Close"};

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGUI();
  void MakeStyles(float inches_to_pixels);
  void DrawButtonsPage(ui::ImmediateGui& gui, float inches_to_pixels);
  void DrawLogPage(ui::ImmediateGui& gui, float inches_to_pixels);
  void DrawMenuPage(ui::ImmediateGui& gui, float inches_to_pixels);
  void SetEventSystemsEnabled(bool enabled);

  LocalClock clock_ = DeviceLocalClock();
  bool opened_ = false;
  int _selectedTab = kButtons;
  std::map<std::string, ButtonGroup> _buttons;
  std::map<std::string, std::function<void()>> _attachments;
  std::deque<ScreenLog> _screenLog;
  std::string consoleOutput;
  bool _autoScrollLog = true;
  std::string _fpsText;
  std::optional<ui::GuiStyle> labelStyle, buttonStyle, toggleStyle, boxStyle;
  engine::Vector2 buttonsScrollViewPosition, _logScrollPos, menusScrollViewPosition;
  float fps_time_left_ = 0.0f;
  float fps_sum_ = 0.0f;
  int fps_frames_ = 0;
  int drawer_id_ = 0;
  engine::Subscription log_subscription_;
};

}  // namespace debug
