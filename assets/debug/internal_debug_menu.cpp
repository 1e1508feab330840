/*
 * Draws the developer menu with the immediate-mode GUI and feeds it from the console. Each menu
 * adds itself to a per-world list when it wakes; the static register and unregister calls walk
 * that list and edit every live menu's own maps, so a menu that wakes later does not receive
 * earlier registrations. Update opens or closes the menu through the hidden button and averages
 * the frame rate, while OnGUI draws the readout and, when open, the selected page. Log messages
 * arrive through a subscription that lasts from Awake to OnDestroy.
 */
#include "assets/debug/internal_debug_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "assets/debug/debug_invisible_button.h"
#include "platform/engine/console.h"
#include "platform/engine/preferences.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"

namespace debug {

namespace {

using Gui = ui::ImmediateGui;

// The world's woken menus and its cached frame-rate flag.
struct DebugMenus {
  // Weak, because the list does not own the menus: an entry whose menu is gone yields null and is
  // skipped.
  std::vector<engine::Weak<InternalDebugMenu>> menus;
  // Empty until first asked for, then holds the answer so that the preferences are not queried on
  // every draw.
  std::optional<bool> visible_fps;
};

DebugMenus& MenusOf(engine::World& world) { return world.PerWorld<DebugMenus>(); }

template <typename Fn>
void ForEachMenu(engine::World& world, Fn&& fn) {
  // A copy: an operation may wake or destroy menus.
  const std::vector<engine::Weak<InternalDebugMenu>> menus = MenusOf(world).menus;
  for (const auto& menu : menus) {
    if (InternalDebugMenu* m = menu.Get()) fn(*m);
  }
}

InternalDebugMenu::LogType FromConsole(engine::LogType type) {
  switch (type) {
    case engine::LogType::kError:
      return InternalDebugMenu::LogType::Error;
    case engine::LogType::kAssert:
      return InternalDebugMenu::LogType::Assert;
    case engine::LogType::kException:
      return InternalDebugMenu::LogType::Exception;
    case engine::LogType::kWarning:
      return InternalDebugMenu::LogType::Warning;
    case engine::LogType::kLog:
      return InternalDebugMenu::LogType::Log;
  }
  // Reached only by a value outside the cases above, which is shown as a plain log.
  return InternalDebugMenu::LogType::Log;
}

// "hh:mm:ss" on a 12-hour clock of local seconds.
std::string TwelveHourTime(double local_seconds) {
  // The remainder of a negative number is negative, so the next line lifts it by a day: -1 becomes
  // 86399, shown as 11:59:59. For 47100 the hour is 13, shown as 01:05:00, and 0 gives 12:00:00.
  // There is no morning or afternoon mark.
  const auto seconds_of_day = static_cast<int64_t>(std::floor(local_seconds)) % 86400;
  const int64_t s = seconds_of_day < 0 ? seconds_of_day + 86400 : seconds_of_day;
  int64_t hour = (s / 3600) % 12;
  if (hour == 0) hour = 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hour), static_cast<int>((s / 60) % 60),
                static_cast<int>(s % 60));
  return text;
}

}  // namespace

// The shared pointer gives an action an identity, since two std::function objects cannot be
// compared. Registration treats two actions as the same only if they are the same pointer, so a
// caller that registers again must keep and reuse the one it made; wrapping the same lambda twice
// gives two different actions.
DebugAction MakeDebugAction(std::function<void()> action) {
  return std::make_shared<const std::function<void()>>(std::move(action));
}

// Merges the buttons into the group of that name in every live menu. Returns false if some menu
// already has one of the labels with a different action; that menu's group stays as it was, while
// the other menus are still updated. With no live menu nothing is stored and the result is true.
bool InternalDebugMenu::RegisterDebugButton(engine::World& world, const std::string& group,
                                            const std::map<std::string, DebugAction>& buttons, int columns) {
  bool ok = true;
  ForEachMenu(world, [&](InternalDebugMenu& menu) {
    auto it = menu._buttons.find(group);
    if (it == menu._buttons.end()) {
      menu._buttons[group] = ButtonGroup{buttons, columns, false};
      return;
    }
    // The merge is built aside and takes the larger column count, so 2 joined with 3 gives 3. It
    // starts collapsed, even if the group was unfolded before.
    ButtonGroup joined{it->second.buttons, std::max(it->second.columns, columns), false};
    for (const auto& [label, action] : buttons) {
      const auto [at, inserted] = joined.buttons.emplace(label, action);
      // emplace leaves an existing label untouched, so registering the same action again passes
      // and only a different one is a conflict.
      if (!inserted && at->second != action) {
        ok = false;
        return;
      }
    }
    // Stored only after every label has passed, so a conflict cannot leave a half-merged group.
    it->second = std::move(joined);
  });
  return ok;
}

void InternalDebugMenu::UnregisterDebugButton(engine::World& world, const std::string& group) {
  ForEachMenu(world, [&](InternalDebugMenu& menu) { menu._buttons.erase(group); });
}

void InternalDebugMenu::RegisterDebugLayout(engine::World& world, const std::string& group,
                                            std::function<void()> attachment) {
  // Unlike buttons, a second layout under the same name replaces the first without a conflict
  // check.
  ForEachMenu(world, [&](InternalDebugMenu& menu) { menu._attachments[group] = attachment; });
}

void InternalDebugMenu::UnregisterDebugLayout(engine::World& world, const std::string& group) {
  ForEachMenu(world, [&](InternalDebugMenu& menu) { menu._attachments.erase(group); });
}

void InternalDebugMenu::ToogleFSP(engine::World& world) { setVisibleFps(world, !visibleFps(world)); }

void InternalDebugMenu::AddDebugMenu(InternalDebugMenu* debugMenu) {
  MenusOf(debugMenu->GetWorld()).menus.emplace_back(debugMenu);
}

bool InternalDebugMenu::visibleFps(engine::World& world) {
  DebugMenus& menus = MenusOf(world);
  // The key's presence is the flag and its value is not read, which is why turning the readout off
  // deletes the key instead of writing 0.
  if (!menus.visible_fps) menus.visible_fps = world.GetPreferences().HasKey(kVisibleFpsKey);
  return *menus.visible_fps;
}

void InternalDebugMenu::setVisibleFps(engine::World& world, bool visible) {
  // This read also fills the cache, and an unchanged flag leaves the preferences untouched.
  if (visibleFps(world) == visible) return;
  MenusOf(world).visible_fps = visible;
  if (visible) {
    world.GetPreferences().SetInt(kVisibleFpsKey, 1);
  } else {
    world.GetPreferences().DeleteKey(kVisibleFpsKey);
  }
}

void InternalDebugMenu::Awake() {
  engine::World& world = GetWorld();
  ui::ImmediateGui& gui = ui::ImmediateGui::Of(world);
  // The menu starts closed; layout is switched on only between Show and Hide.
  gui.SetUseLayout(false);
  AddDebugMenu(this);
  // The drawer and the log handler both capture this menu's raw pointer, so OnDestroy has to
  // remove both.
  drawer_id_ = gui.AddDrawer([this] { OnGUI(); });
  log_subscription_ = world.GetConsole().MessageLogged.Subscribe(
      [this](engine::LogType type, const std::string& message, const std::string& stack_trace) {
        HandleLog(message, stack_trace, FromConsole(type));
      });
}

void InternalDebugMenu::OnDestroy() {
  log_subscription_.Reset();
  ui::ImmediateGui::Of(GetWorld()).RemoveDrawer(drawer_id_);
}

void InternalDebugMenu::Update() {
  // A true answer also resets the click count, so it must be asked once per update; the same four
  // clicks open a closed menu and close an open one.
  if (invisibleButton && invisibleButton->ShouldOpenMenu()) {
    if (opened_) {
      Hide();
    } else {
      Show();
    }
  }
  // The unscaled frame time: the readout stays right (and finite) while the
  // game's time is slowed or paused.
  const float dt = GetWorld().GetTime().UnscaledDeltaTime();
  fps_time_left_ -= dt;
  // Averages the rates of single frames rather than dividing frames by time: frames of 0.01 and
  // 0.03 seconds give (100 + 33.33) / 2 = 66.67, not 50. A frame of zero length adds no rate but
  // still counts as a frame.
  if (dt > 0.0f) fps_sum_ += 1.0f / dt;
  ++fps_frames_;
  if (fps_time_left_ <= 0.0f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(fps_sum_ / static_cast<float>(fps_frames_)));
    _fpsText = text;
    fps_time_left_ = kFpsRefreshSeconds;
    fps_sum_ = 0.0f;
    fps_frames_ = 0;
  }
}

void InternalDebugMenu::SetEventSystemsEnabled(bool enabled) {
  // No earlier state is remembered: Hide enables each system it finds, whatever its state was
  // before Show.
  for (ui::EventSystem* events : GetWorld().FindObjectsOfType<ui::EventSystem>(true)) events->SetEnabled(enabled);
}

void InternalDebugMenu::Show() {
  opened_ = true;
  ui::ImmediateGui::Of(GetWorld()).SetUseLayout(true);
  // Needed after closing through the Close tab, which leaves that tab selected; without the reset
  // the next draw would hide the menu again at once.
  _selectedTab = kButtons;
  SetEventSystemsEnabled(false);
}

void InternalDebugMenu::Hide() {
  opened_ = false;
  ui::ImmediateGui::Of(GetWorld()).SetUseLayout(false);
  SetEventSystemsEnabled(true);
}

void InternalDebugMenu::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
  ScreenLog entry;
  entry.log = "<color=#94b8b8>" + TwelveHourTime(clock_()) + "</color>: " + message;
  entry.type = type;
  // Only errors and exceptions keep their trace; for other types, asserts included, the field
  // stays unset.
  if (type == LogType::Error || type == LogType::Exception) entry.stackTrace = stackTrace;
  _screenLog.push_back(std::move(entry));
  // One entry is added per call, so dropping the single oldest one is enough to hold the limit.
  if (_screenLog.size() > kMaxLogEntries) _screenLog.pop_front();
  consoleOutput = message;
  // Cancels the clear scheduled for the previous message, which would otherwise wipe this one
  // before its full time is up.
  CancelInvoke("ClearLog");
  Invoke("ClearLog", kConsoleOutputSeconds, [this] { ClearLog(); });
}

// Fills in the styles that are still unset. The row height is therefore fixed by the first draw of
// the open menu, while OnGUI sets the box's size anew on each draw.
void InternalDebugMenu::MakeStyles(float inches_to_pixels) {
  const float row = kRowHeightInches * inches_to_pixels;
  for (std::optional<ui::GuiStyle>* style : {&labelStyle, &buttonStyle, &toggleStyle}) {
    if (*style) continue;
    *style = ui::GuiStyle{};
    (*style)->fontSize = kFontSize;
    (*style)->fixedHeight = row;
  }
  if (!boxStyle) {
    boxStyle = ui::GuiStyle{};
    boxStyle->background = engine::Color(0.1f, 0.1f, 0.1f, 0.8f);
  }
}

void InternalDebugMenu::OnGUI() {
  engine::World& world = GetWorld();
  Gui& gui = Gui::Of(world);
  // Drawn before the check for an open menu, so the readout also shows while the menu is closed.
  // The text is empty until the first refresh.
  if (visibleFps(world) && !_fpsText.empty()) gui.Label(engine::Rect(10, 2, 100, 20), _fpsText);
  if (!opened_) return;
  const engine::Screen& screen = world.GetScreen();
  const float inches_to_pixels = screen.Dpi() > 0.0f ? screen.Dpi() : kFallbackDpi;
  // Must run before any style is used, because the code below dereferences the optionals without
  // checking them.
  MakeStyles(inches_to_pixels);
  boxStyle->fixedWidth = static_cast<float>(screen.Width());
  boxStyle->fixedHeight = static_cast<float>(screen.Height()) - kRowHeightInches * inches_to_pixels;

  // The grid works with positions in selStrings, so the order of those labels has to match the tab
  // constants in the switch.
  _selectedTab = gui.SelectionGrid(_selectedTab, selStrings, static_cast<int>(selStrings.size()), &*buttonStyle);
  if (_selectedTab != kLog) gui.TextArea(consoleOutput, static_cast<float>(screen.Width()));
  // Scrollbars a finger can grab: as wide (or high) as a row.
  const float bar = kRowHeightInches * inches_to_pixels;
  gui.skin.verticalScrollbar.fixedWidth = bar;
  gui.skin.verticalScrollbarThumb.fixedWidth = bar;
  gui.skin.horizontalScrollbar.fixedHeight = bar;
  gui.skin.horizontalScrollbarThumb.fixedHeight = bar;
  switch (_selectedTab) {
    case kButtons:
      DrawButtonsPage(gui, inches_to_pixels);
      break;
    case kLog:
      DrawLogPage(gui, inches_to_pixels);
      break;
    case kMenu:
      DrawMenuPage(gui, inches_to_pixels);
      break;
    case kClose:
      // Takes effect from the next draw, which returns early once the menu is closed.
      Hide();
      break;
    default:
      break;
  }
}

void InternalDebugMenu::DrawButtonsPage(Gui& gui, float inches_to_pixels) {
  buttonsScrollViewPosition = gui.BeginScrollView(buttonsScrollViewPosition);
  for (auto& [name, group] : _buttons) {
    const engine::Color before = gui.backgroundColor;
    gui.backgroundColor = engine::Color::Green();
    const bool flip = gui.Button(name, &*buttonStyle);
    // Restored at once so that only the group's header is green, not its buttons.
    gui.backgroundColor = before;
    if (flip) group.visible = !group.visible;
    if (group.visible) {
      // A copy: an action may register or unregister groups.
      const std::map<std::string, DebugAction> buttons = group.buttons;
      const int columns = group.columns > 1 ? group.columns : 1;
      int in_row = 0;
      for (const auto& [label, action] : buttons) {
        if (in_row == 0 && columns > 1) gui.BeginHorizontal();
        // The button is drawn even when its action is null or empty; pressing it then does
        // nothing.
        if (gui.Button(label, &*buttonStyle) && action && *action) (*action)();
        // With 3 columns, 5 buttons fill a row of 3 and leave in_row at 2, and the check after the
        // loop closes that open row. With one column in_row stays 0 and no rows are opened.
        if (columns > 1 && ++in_row == columns) {
          gui.EndHorizontal();
          in_row = 0;
        }
      }
      if (in_row != 0) gui.EndHorizontal();
    }
    gui.Space(kGroupSpaceInches * inches_to_pixels);
  }
  gui.EndScrollView();
}

void InternalDebugMenu::DrawLogPage(Gui& gui, float inches_to_pixels) {
  gui.BeginHorizontal();
  gui.FlexibleSpace();
  if (gui.Button("Clear", &*buttonStyle)) _screenLog.clear();
  _autoScrollLog = gui.Toggle(_autoScrollLog, "Auto Scroll", &*toggleStyle);
  gui.EndHorizontal();
  gui.Box("", &*boxStyle);
  const engine::Screen& screen = GetWorld().GetScreen();
  const float left = 0.2f * inches_to_pixels, top = inches_to_pixels;
  // The list starts 0.2 inch from the left and one inch from the top and takes up the rest of the
  // screen: at 200 pixels per inch on a 1000 by 800 screen it is 960 by 600.
  gui.BeginArea(
      engine::Rect(left, top, static_cast<float>(screen.Width()) - left, static_cast<float>(screen.Height()) - top));
  _logScrollPos = gui.BeginScrollView(_logScrollPos);
  for (const ScreenLog& entry : _screenLog) {
    // A copy per entry, so that the colour does not carry over into labelStyle, which the menu
    // page also uses.
    ui::GuiStyle style = *labelStyle;
    style.textColor = entry.type == LogType::Error || entry.type == LogType::Exception ? engine::Color::Red()
                      : entry.type == LogType::Warning                                 ? engine::Color::Yellow()
                                                                                       : engine::Color::White();
    gui.Label(entry.log, &style);
    if (entry.stackTrace && !entry.stackTrace->empty()) gui.Label(*entry.stackTrace, &style);
  }
  gui.EndScrollView();
  gui.EndArea();
}

void InternalDebugMenu::DrawMenuPage(Gui& gui, float inches_to_pixels) {
  menusScrollViewPosition = gui.BeginScrollView(menusScrollViewPosition);
  // A copy: an action may register or unregister layouts.
  const std::map<std::string, std::function<void()>> attachments = _attachments;
  // Layouts are drawn in name order, since the map is sorted; one with an empty function shows
  // only its name.
  for (const auto& [name, attachment] : attachments) {
    gui.Label(name, &*labelStyle);
    if (attachment) attachment();
  }
  gui.Space(kGroupSpaceInches * inches_to_pixels);
  gui.EndScrollView();
}

}  // namespace debug
