#pragma once

// For the settings tab tests: a profile hub that hosts the tab in a tab bar
// over a canvas view and logs what it presents and dismisses over itself,
// and the screens the tab builds through the screen factory, made from the
// bench's templates (the context menu, the account-found popup, the
// generic popups) or recorded (the bag opening screen), each one kept for
// the test. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "testing/social/recording_inbox.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/social/settings_neighbours.h"

namespace testing_social {

inline constexpr const char* kRecordingSettingsHubBuilder = "testing_social.SettingsHub";

// The hub's view: its tab area "SettingsHubTabs".
class RecordingSettingsHubView : public framework::MainCanvasView, public main_hub::ITabBarSelector {
 public:
  engine::Weak<engine::GameObject> tabArea;

  void SelectTab(int32_t) override {}
  void SelectTabInitial(int32_t) override {}
  void DeselectTab(int32_t) override {}
  engine::GameObject* GetTabObject() override { return tabArea.Get(); }
};

// Registers the hub's builder and the recording tabs' (the bag screen's view).
void RegisterRecordingSettingsTemplates(engine::World& world);

// Logs "Present <class>" and "DismissPresented".
class RecordingSettingsHub final : public main_hub::TabBarViewController<RecordingSettingsHubView>,
                                   public social::ISettingsProfileHub {
 public:
  RecordingSettingsHub(engine::World& world, Log log);

  // Shows the first tab.
  void Present() override { ShowInitial(0); }
  void PresentOverHub(framework::ViewControllerPtr screen) override;
  void DismissPresentedOverHub() override;

 private:
  Log log_;
};

class RecordingSettingsScreens final : public social::ISettingsScreens {
 public:
  using RedeemMaker = std::function<std::shared_ptr<social::RedeemCodeViewController>()>;

  // REQUIRES: the bench has the social builders and RegisterRecordingSettingsTemplates.
  RecordingSettingsScreens(testing_screens::ScreenBench& bench, Log log);

  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController() override;
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;
  std::shared_ptr<social::SettingsContextMenuViewController> CreateSettingsContextMenuViewController(
      const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
      social::SettingsContextMenuViewController::ClosedAction closed) override;
  std::shared_ptr<social::RedeemCodeViewController> CreateRedeemCodeViewController() override;
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override;

  std::vector<std::shared_ptr<social::AccountSyncPopupViewController>> accountPopups;
  std::vector<std::shared_ptr<framework::IGenericPopupViewController>> genericPopups;
  std::vector<std::shared_ptr<social::SettingsContextMenuViewController>> menus;
  std::vector<std::shared_ptr<RecordingBagOpenScreen>> bagScreens;
  // Makes the redeem-code popup; none without.
  RedeemMaker redeem;

 private:
  testing_screens::ScreenBench& bench_;
  Log log_;
};

}  // namespace testing_social
