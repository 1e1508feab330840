// The locked shop tab: its two measurements around the presentation and
// while it is shown, the hub's camera off while it shows, and nothing done
// for scrolls and badges.

#include "ui/screens/shop/locked_shop_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "testing/main_hub/recording_tabs.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using ::testing::ElementsAre;

// Writes "<name>.Start(<source>)" and "<name>.Complete" into a shared log,
// with the camera's state at each step.
class LoggedMonitor final : public telemetry::IGameMonitor {
 public:
  // The camera is taken as a reference to the fixture's pointer, which is read again at each note.
  LoggedMonitor(std::string name, std::vector<std::string>& log, main_hub::MainHubCamera*& camera)
      : _name(std::move(name)), _log(log), _camera(camera) {}
  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string& source) override { Note("Start(" + source + ")"); }
  void Stop() override { Note("Stop"); }
  void Complete() override { Note("Complete"); }

 private:
  void Note(const std::string& what) {
    // The camera's state is read at the moment of the call, so one log line shows both the order
    // of the calls and whether the camera had been switched yet.
    _log.push_back(_name + "." + what + (_camera->GetCameraActive() ? " camera on" : " camera off"));
  }
  const std::string _name;
  std::vector<std::string>& _log;
  main_hub::MainHubCamera*& _camera;
};

// Members are built in declaration order, which matters here: the rig must exist before
// NewHubCamera uses it, the log and camera before the monitors that refer to them, and all of
// these before the tab.
class LockedShopTest : public ::testing::Test {
 protected:
  main_hub::MainHubCamera* NewHubCamera() {
    engine::GameObject* rig = shopRig.bench.World().CreateGameObject("HubCamera");
    auto* hub = rig->AddComponent<main_hub::MainHubCamera>();
    hub->_camera = rig->AddComponent<engine::Camera>();
    return hub;
  }

  testing::ShopRig shopRig;
  std::vector<std::string> log;
  main_hub::MainHubCamera* camera = NewHubCamera();
  LoggedMonitor fps{"Fps", log, camera};
  LoggedMonitor opening{"Opening", log, camera};
  testing_main_hub::CultureTexts texts;
  std::shared_ptr<testing::ShopRig::Host> host = shopRig.NewHost();
  std::shared_ptr<LockedShopViewController> tab =
      std::make_shared<LockedShopViewController>(shopRig.bench.World(), shopRig.bench.Builder(kLockedShopViewTemplate),
                                                 LockedShopServices{fps, opening, texts, camera});
};

TEST_F(LockedShopTest, TheViewOpeningIsMeasuredAroundThePresentationAndTheFrameRateWhileShown) {
  host->PresentViewController(tab);
  EXPECT_TRUE(shopRig.bench.IsVisible("LockedShopPanel"));
  // Present starts the frame-rate monitor before it switches the camera off, so that entry still
  // reads "camera on". The opening measurement completes after Present has finished, so its entry
  // reads "camera off".
  EXPECT_THAT(log, ElementsAre("Opening.Start(ShopLocked) camera on", "Fps.Start(ShopLocked) camera on",
                               "Opening.Complete camera off"));
  // Drops the presentation's entries so that the next check sees the dismissal alone.
  log.clear();
  host->DismissViewController(tab);
  // "camera on" shows that Dismiss restores the camera before it completes the measurement.
  EXPECT_THAT(log, ElementsAre("Fps.Complete camera on"));
}

TEST_F(LockedShopTest, ItScrollsNowhereAndShowsNoBadge) {
  host->PresentViewController(tab);
  log.clear();
  // Both values of the flag are tried, since the scrolls must ignore it.
  for (bool external : {false, true}) {
    tab->ScrollToGems(external);
    tab->ScrollToCoins(external);
    tab->ScrollToMaxedCard(external);
  }
  tab->UpdateCells();
  // Null is accepted because the override does not touch its argument.
  tab->SetupTabItemView(nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(shopRig.bench.IsVisible("LockedShopPanel"));
  // The test texts give the key back as the text, so this checks which key the tab asks for.
  EXPECT_EQ(tab->GetName(), "tab_shop_label");
  EXPECT_EQ(tab->GetIcon(), engine::Sprite::Named("tab_shop_locked"));
}

}  // namespace
}  // namespace shop
