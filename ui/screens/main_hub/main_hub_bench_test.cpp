// The hub's building blocks on the screen bench: a tab bar over recording
// tabs, presented as the wireframe's root, switched by taps on its buttons,
// by Show and by the back key, with the focus, the selection and the
// buttons' widths read back; and the camera rig's weights, shadow and
// background blur under RunFrame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/quality_settings.h"
#include "platform/ui/rect_transform.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/image_effects/blur_camera_pipeline.h"
#include "ui/framework/image_effects/color_correct_effect.h"
#include "ui/framework/image_effects/color_grade_effect.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/view_templates.h"

namespace main_hub {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using testing_main_hub::RecordingTab;
using testing_main_hub::RecordingTabBar;

// Keeps one log that the bar and its tabs all write to, so the expectations check the order of
// calls across them and not just within each. The bench is declared before the tabs, so the tabs
// are released first when the fixture is destroyed.
class HubBenchTest : public ::testing::Test {
 protected:
  HubBenchTest() { testing_main_hub::RegisterRecordingTabTemplates(bench.World()); }

  // Returns the entries since the last call and empties the same shared vector, so the bar and
  // tabs keep logging into it.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }
  std::vector<bool> Focus() const {
    std::vector<bool> focus;
    for (const auto& tab : tabs) focus.push_back(tab->HasFocus());
    return focus;
  }
  std::vector<float> Widths() const {
    std::vector<float> widths;
    for (const auto& tab : tabs) widths.push_back(tab->TabItemView()->layoutElement.Get()->PreferredWidth());
    return widths;
  }

  testing_screens::ScreenBench bench;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::vector<std::shared_ptr<RecordingTab>> tabs;
};

TEST_F(HubBenchTest, ATabBarSwitchesByTapShowAndBackKeyWithItsFocusSelectionAndWidths) {
  // The bar starts on tab 2, then is switched by a tap, by Show and by the back key. After each
  // step the log is taken, so every expectation lists only the calls that step caused.
  auto bar = std::make_shared<RecordingTabBar>(bench.World(), log);
  for (const char* name : {"social", "shop", "home", "lineup"}) {
    tabs.push_back(std::make_shared<RecordingTab>(bench.World(), name, log));
    bar->AddTab(tabs.back());
  }
  bench.Wireframe().PresentViewController(bar, nullptr);
  bar->ShowInitial(2);
  bench.RunSeconds(MainHubTabBarItemView::kSelectSeconds);
  EXPECT_THAT(Take(), ElementsAre("social.SetupTabItemView", "shop.SetupTabItemView", "home.SetupTabItemView",
                                  "lineup.SetupTabItemView", "Bar.Present", "SelectTabInitial(2)", "home.Present"));
  // Three unselected tabs take one unit each and the selected one takes 1.75, so 3 + 1.75 = 4.75
  // units fill the bar.
  const float unit = kTabBarWidth / 4.75f;
  EXPECT_THAT(Widths(), ElementsAre(FloatNear(unit, 0.01f), FloatNear(unit, 0.01f), FloatNear(1.75f * unit, 0.01f),
                                    FloatNear(unit, 0.01f)));
  EXPECT_EQ(tabs[2]->TabItemView()->labelName.Get()->GetText(), "HOME");
  EXPECT_EQ(tabs[2]->TabItemView()->imageIcon.Get()->Color(), MainHubTabBarItemView::SELECTED_COLOR);

  bench.Driver().Tap(tabs[1]->TabItemView()->GetGameObject());
  bench.RunSeconds(MainHubTabBarItemView::kSelectSeconds);
  // The old tab is dismissed before the bar moves its selection, and the new tab is presented
  // last. The first show logged SelectTabInitial instead, with no dismissal or deselection.
  EXPECT_THAT(Take(), ElementsAre("home.Dismiss", "DeselectTab(2)", "SelectTab(1)", "shop.Present"));
  EXPECT_THAT(Focus(), ElementsAre(false, true, false, false));
  EXPECT_THAT(Widths(), ElementsAre(FloatNear(unit, 0.01f), FloatNear(1.75f * unit, 0.01f), FloatNear(unit, 0.01f),
                                    FloatNear(unit, 0.01f)));
  EXPECT_EQ(tabs[2]->TabItemView()->imageIcon.Get()->Color(), MainHubTabBarItemView::UNSELECTED_COLOR);
  EXPECT_TRUE(bench.IsVisible("shopView"));
  EXPECT_FALSE(bench.IsVisible("homeView"));

  // No frames run between Show and the back key, so the log below also proves that both switches
  // complete within their calls, without waiting for an animation.
  bar->Show(3);
  bar->OnApplicationBackKeyPressed();
  EXPECT_THAT(Take(), ElementsAre("shop.Dismiss", "DeselectTab(1)", "SelectTab(3)", "lineup.Present", "lineup.Dismiss",
                                  "DeselectTab(3)", "SelectTab(2)", "home.Present"));
  EXPECT_THAT(Focus(), ElementsAre(false, false, true, false));
  // From the lineup tab the back key returned to home. With home already selected there is no tab
  // to go back to, so the press is handed to the home tab itself.
  bar->OnApplicationBackKeyPressed();
  EXPECT_THAT(Take(), ElementsAre("home.Back"));
  bench.RunSeconds(MainHubTabBarItemView::kWidthSeconds);
  // The home tab was widened, narrowed and widened again, partly without frames in between, and
  // must still settle at the selected width.
  EXPECT_NEAR(Widths()[2], 1.75f * unit, 0.01f);
}

TEST_F(HubBenchTest, TheRigBlendsItsViewsAndBlursTheBackgroundWhileCovered) {
  engine::World& world = bench.World();
  // The quality is set before the rig is built, so the rig starts with it. The level has to allow
  // both the tilt-shift and the background blur, because the last checks expect each to be
  // switched on in turn.
  engine::QualitySettings::Of(world).SetQualityLevel(2, false);
  assets::QualityWrapper::QualityChanged(world).Raise();
  auto* rig = world.Instantiate<MainHubCamera>(kMainHubCameraBuilder);
  ui::CameraMixer* mixer = rig->_mixingCamera.Get();
  // The hub camera's colour correction and grading.
  engine::GameObject& hubCamera = rig->_camera->GetGameObject();
  EXPECT_NE(hubCamera.GetComponent<framework::image_effects::ColorCorrectEffect>(), nullptr);
  EXPECT_NE(hubCamera.GetComponent<framework::image_effects::ColorGradeEffect>(), nullptr);

  rig->ShowShopCamera();
  bench.RunSeconds(MainHubCamera::kBlendSeconds / 2.0f);
  // The blend eases out cubically, so half the time gives 1 - 0.5 * 0.5 * 0.5 = 0.875. The main
  // menu view (child 0) falls from 1 to 0.125 while the shop view (child 2) rises from 0 to 0.875.
  EXPECT_NEAR(mixer->GetWeight(0), 0.125f, 1e-3f);
  EXPECT_NEAR(mixer->GetWeight(2), 0.875f, 1e-3f);
  // Starts from the half-finished shop blend. After a full blend the deck view (child 1) must hold
  // the whole weight, whatever the weights were at the start.
  rig->ShowDeckCamera();
  bench.RunSeconds(MainHubCamera::kBlendSeconds);
  EXPECT_FLOAT_EQ(mixer->GetWeight(1), 1.0f);
  EXPECT_FLOAT_EQ(mixer->GetWeight(2), 0.0f);
  EXPECT_FLOAT_EQ(rig->_shadowCollector.Get()->GetMaterial()->GetFloat(MainHubCamera::kShadowIntensity),
                  kShadowSoftIntensity);

  // Covering the hub swaps the two blurs: the background pipeline runs and the tilt-shift goes
  // off.
  rig->ChangeTopHierarchy(false);
  auto* pipeline = dynamic_cast<engine::Component*>(rig->_blurCamera.Get()->PipelineComponent());
  ASSERT_NE(pipeline, nullptr);
  EXPECT_TRUE(pipeline->Enabled());
  EXPECT_FALSE(rig->_tiltShift.Get()->Enabled());
  // Showing a view uncovers the hub by itself, without ChangeTopHierarchy(true), and the blurs
  // change back at once, so no frames are run before the checks.
  rig->ShowMainMenuCamera();
  EXPECT_FALSE(pipeline->Enabled());
  EXPECT_TRUE(rig->_tiltShift.Get()->Enabled());
}

}  // namespace
}  // namespace main_hub
