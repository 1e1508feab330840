#pragma once

// Recording stand-ins of a tabbed screen, for the tab framework's tests and
// the hub's: RecordingTab is a hub tab whose hooks (Present, Dismiss, Back,
// the application events, its button) write lines such as "Home.Present"
// into a shared TabLog; RecordingTabBarView is a tab bar's view that writes
// "SelectTab(2)" and the like and forwards the selection to its
// MainHubTabBarView; RecordingTabBar is a concrete tab bar over it. Their
// builders are registered by RegisterRecordingTabTemplates. Frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/main_hub_tab_bar_view.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"

namespace testing_main_hub {

using TabLog = std::shared_ptr<std::vector<std::string>>;

// Texts that are their keys, cased in a chosen culture ("" is invariant).
class CultureTexts final : public metagame::IMetagameLocalization {
 public:
  explicit CultureTexts(std::string culture = "") : culture_(std::move(culture)) {}
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return culture_; }

 private:
  const std::string culture_;
};

// The builders' names.
inline constexpr const char* kRecordingTabViewBuilder = "testing.RecordingTabView";
inline constexpr const char* kRecordingTabBarViewBuilder = "testing.RecordingTabBarView";

// Registers the two builders and the hub's own (main_hub::RegisterViewBuilders).
void RegisterRecordingTabTemplates(engine::World& world);

class RecordingTabView : public framework::RegularView {};

class RecordingTab : public main_hub::TabBarItemViewController<RecordingTabView>,
                     public virtual main_hub::IMainHubTabBarItemViewController {
 public:
  RecordingTab(engine::World& world, std::string name, TabLog log);

  void Present() override { Note("Present"); }
  void Dismiss() override { Note("Dismiss"); }
  void Back() override { Note("Back"); }
  void OnApplicationFocus(bool focus) override { Note(std::string("Focus(") + (focus ? "true" : "false") + ")"); }
  void OnApplicationPause(bool pause) override { Note(std::string("Pause(") + (pause ? "true" : "false") + ")"); }
  std::string GetName() override { return name_; }
  std::optional<engine::Sprite> GetIcon() override { return engine::Sprite::Named(name_ + "_icon"); }
  void SetupTabItemView(main_hub::MainHubTabBarItemView* tab_item_view) override;

  main_hub::MainHubTabBarItemView* TabItemView() const { return tab_item_view_.Get(); }

 private:
  void Note(const std::string& what) { log_->push_back(name_ + "." + what); }

  const std::string name_;
  const TabLog log_;
  engine::Weak<main_hub::MainHubTabBarItemView> tab_item_view_;
};

// A second kind of tab, for the look-ups by type.
class OtherRecordingTab final : public RecordingTab {
 public:
  using RecordingTab::RecordingTab;
};

class RecordingTabBarView : public framework::RegularView, public main_hub::ITabBarSelector {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> tabs;
  engine::Weak<main_hub::MainHubTabBarView> tabBar;
  TabLog log;

  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override;
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return tabs.Get(); }
};

class RecordingTabBar final : public main_hub::TabBarViewController<RecordingTabBarView> {
 public:
  // The view logs into `log` too.
  RecordingTabBar(engine::World& world, TabLog log);

  // As the hub adds its tabs: the tab, then its button (whose tap shows
  // it), then the button handed to the tab.
  void AddTab(const std::shared_ptr<main_hub::IMainHubTabBarItemViewController>& tab);

  void Present() override { log_->push_back("Bar.Present"); }
  void Back() override { log_->push_back("Bar.Back"); }

  using main_hub::TabBarViewController<RecordingTabBarView>::ShowTabViewController;

 private:
  const TabLog log_;
  CultureTexts texts_;
};

}  // namespace testing_main_hub
