// The hub's camera rig built from its registered template, under RunFrame:
// a blend interrupted half-way goes on from where it stood; the shadow and
// the tilt-shift band move over the blend; the blurs follow the quality
// level and the covering of the 3D view, and a rig without its effect or
// its blur camera logs that and skips it; the tour-selection view hides the
// character and changes nothing else; a new character takes the old one's
// visibility, its follow target and its camera height.

#include "ui/screens/main_hub/main_hub_camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "assets/arenas/quality_wrapper.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "ui/framework/image_effects/blur_camera_pipeline.h"
#include "ui/framework/safe_area_utils.h"
#include "ui/screens/main_hub/view_templates.h"

namespace main_hub {
namespace {

using ::testing::HasSubstr;

// At this step a 0.6 s blend takes 36 frames. Tests that need a finished blend run at least one
// more, so that rounding in the summed frame times cannot leave it just short of its end.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCharacterHeight = 1.8f;

// `type` is pasted into the JSON as raw text, so "0" becomes the number 0, a character. Passing
// "1" gives an item that SetupCharacter refuses. The height written here has to agree with
// kCharacterHeight, which the camera check uses.
gameplay_data::ItemConfig Character(const char* type = "0") {
  return gameplay_data::ItemConfig(
      "character",
      nlohmann::ordered_json::parse(std::string(R"({"physics": [], "non_upgradable_physics": {"height": 1.8},
          "metagame": {"rarity": 0, "type": )") +
                                    type + R"(, "category": 0, "upgrades": []}})"));
}

class HubCameraTest : public ::testing::Test {
 protected:
  // No rig exists yet at this point, so the rig that Rig() makes later wakes at quality level 2
  // unless a test lowers it first.
  HubCameraTest() {
    SetQuality(2);
    RegisterViewBuilders(world);
  }

  // The level is stored before the event is raised, so a listener that reads it while handling the
  // event sees the new value.
  void SetQuality(int32_t level) {
    engine::QualitySettings::Of(world).SetQualityLevel(level, false);
    assets::QualityWrapper::QualityChanged(world).Raise();
  }
  // Builds the rig on first use and returns that same one afterwards. A test can thus prepare the
  // world before the rig wakes, or build a different rig and never create this one.
  MainHubCamera* Rig() {
    if (!rig) rig = world.Instantiate<MainHubCamera>(kMainHubCameraBuilder);
    return rig;
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
  // Weights come in the mixer's child order, the same order that GetWeight(index) counts in.
  std::vector<float> Weights() {
    std::vector<float> weights;
    ui::CameraMixer* mixer = Rig()->_mixingCamera.Get();
    for (ui::VirtualCamera* child : mixer->ChildCameras()) weights.push_back(mixer->GetWeight(*child));
    return weights;
  }
  // Needs a rig that has its blur camera. A null pipeline makes the cast null too, so a missing
  // pipeline and a disabled one both read as not running.
  bool BlurRunning() {
    auto* pipeline = Rig()->_blurCamera.Get()->PipelineComponent();
    auto* component = dynamic_cast<engine::Component*>(pipeline);
    return component && component->Enabled();
  }
  float Shadow() { return Rig()->_shadowCollector.Get()->GetMaterial()->GetFloat(MainHubCamera::kShadowIntensity); }
  // The fake visual is what lets SetupCharacter accept the object; without one it would log and
  // leave the current character in place.
  engine::GameObject* NewCharacter(const char* name) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->AddComponent<testing_main_hub::FakeCharacterMenuVisual>();
    return object;
  }

  engine::World world;
  MainHubCamera* rig = nullptr;
};

// Child order of the template: main menu, deck, shop, inbox, events, tour selection, skins.
TEST_F(HubCameraTest, ASwitchHalfWayThroughABlendGoesOnFromTheCurrentMix) {
  using ::testing::FloatNear;
  // A fresh rig gives the main-menu view full weight before any view switch is made.
  EXPECT_THAT(Weights(), ::testing::ElementsAre(1, 0, 0, 0, 0, 0, 0));
  Rig()->ShowDeckCamera();
  // Half of the blend time gives 1 - (1 - 0.5)^3 = 0.875 for the deck view, and the main-menu view
  // keeps the remaining 0.125.
  Frames(18);  // 0.3 s: out-cubic stands at 0.875
  const float kEps = 1e-3f;
  EXPECT_THAT(Weights(), ::testing::ElementsAre(FloatNear(0.125f, kEps), FloatNear(0.875f, kEps), 0, 0, 0, 0, 0));
  EXPECT_EQ(Rig()->_characterCamera.Get()->FieldOfView(), Rig()->_camera.Get()->FieldOfView());

  Rig()->ShowShopCamera();
  // One frame is 1/36 of the new blend, where out-cubic stands at about 0.081. The deck weight is
  // then about 0.875 * 0.919 = 0.804, just above the lower bound below. A blend restarted from the
  // main-menu view would give the deck 0 instead.
  Frames(1);
  const std::vector<float> started = Weights();
  EXPECT_LT(started[1], 0.875f) << "the deck view fades from where it stood";
  EXPECT_GT(started[1], 0.8f);
  Frames(36);
  // Compared without tolerance: a finished blend has to land exactly on 0 and 1, with nothing left
  // over from the interrupted one.
  EXPECT_THAT(Weights(), ::testing::ElementsAre(0, 0, 1, 0, 0, 0, 0));
  EXPECT_TRUE(Rig()->GetCameraActive());
}

TEST_F(HubCameraTest, TheShadowAndTheTiltShiftBandMoveOverTheBlend) {
  Rig()->ShowDeckCamera();
  Frames(37);
  EXPECT_FLOAT_EQ(Shadow(), kShadowSoftIntensity);
  EXPECT_FLOAT_EQ(Rig()->_tiltShift.Get()->start, kTiltBlurDeckStart);
  EXPECT_FLOAT_EQ(Rig()->_tiltShift.Get()->range, kTiltBlurDeckRange);
  Rig()->ShowMainMenuCamera();
  Frames(37);
  EXPECT_FLOAT_EQ(Shadow(), kShadowHardIntensity);
  EXPECT_FLOAT_EQ(Rig()->_tiltShift.Get()->start, kTiltBlurMainStart);
  // Coming from the main-menu view makes both results visible: the shadow has to leave its hard
  // value, while the band has to stay at the main start and not return to the deck's.
  Rig()->ShowSkinsCamera();
  Frames(37);
  EXPECT_FLOAT_EQ(Shadow(), kShadowSoftIntensity);
  EXPECT_FLOAT_EQ(Rig()->_tiltShift.Get()->start, kTiltBlurMainStart) << "the skins view keeps the band";
}

TEST_F(HubCameraTest, TheBlursFollowTheQualityAndTheCoveringOfTheView) {
  // Both effects need level 2, and covering then decides which one runs: tilt-shift while the view
  // is open, background blur while it is covered. The rows share one rig, so each starts from the
  // state the previous row left.
  struct Case {
    int32_t quality;
    bool covered;
    bool tilt_shift;
    bool background_blur;
  };
  for (const Case& c : std::vector<Case>{{2, false, true, false},
                                         {2, true, false, true},
                                         {1, false, false, false},
                                         {1, true, false, false},
                                         {0, true, false, false}}) {
    SetQuality(c.quality);
    Rig()->ChangeTopHierarchy(!c.covered);
    EXPECT_EQ(Rig()->_tiltShift.Get()->Enabled(), c.tilt_shift) << c.quality << c.covered;
    EXPECT_EQ(BlurRunning(), c.background_blur) << c.quality << c.covered;
    if (c.background_blur) {
      EXPECT_EQ(Rig()->_blurCamera.Get()->GlobalTextureName(), MainHubCamera::kBackgroundBlurTexture);
    }
  }
  // The last row left the view covered, and ChangeTopHierarchy is not called again here, so only
  // the quality event can start the blur.
  SetQuality(1);
  EXPECT_FALSE(BlurRunning());
  SetQuality(2);
  EXPECT_TRUE(BlurRunning()) << "a quality change updates the blurs while covered";
  Rig()->ShowEventsCamera();
  EXPECT_FALSE(BlurRunning()) << "a view switch uncovers the view";
  EXPECT_TRUE(Rig()->IsOnTopHierarchy());
}

TEST_F(HubCameraTest, ARigWithoutItsTiltShiftOrBlurCameraLogsItAndSkipsIt) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  // The sink is installed before the rig is built because the missing parts are logged on waking.
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  engine::GameObject* root = world.Instantiate(
      [](engine::GameObject& r) {
        BuildMainHubCamera(r);
        MainHubCamera* bare = r.GetComponent<MainHubCamera>();
        // Cleared inside the builder, so the parts are already missing when the rig wakes.
        bare->_tiltShift = nullptr;
        bare->_blurCamera = nullptr;
      },
      "BareRig");
  MainHubCamera* bare = root->GetComponent<MainHubCamera>();
  bare->ChangeTopHierarchy(false);
  bare->ShowMainMenuCamera();
  bare->ShowDeckCamera();
  Frames(40);
  // Uninstalled before the assertions, since a failing ASSERT_EQ leaves the test at once and would
  // otherwise keep this sink installed for later tests.
  core::Logger::Install(nullptr);
  // Exactly two lines: the three calls above that update the blurs must not log the missing parts
  // again. The count also guards the indexing below.
  ASSERT_EQ(sink->Lines().size(), 2u);
  EXPECT_THAT(sink->Lines()[0], HasSubstr("tilt-shift"));
  EXPECT_THAT(sink->Lines()[1], HasSubstr("blur camera"));
  EXPECT_FLOAT_EQ(bare->_mixingCamera.Get()->GetWeight(1), 1.0f) << "the rest still works";
}

TEST_F(HubCameraTest, TheTourSelectionViewHidesTheCharacterAndLeavesTheRestAsItIs) {
  engine::GameObject* character = NewCharacter("Character");
  Rig()->SetupCharacter(*character, Character());
  // Covering the view and turning the cameras off first gives the switch something to change:
  // uncovering would stop the blur, and the cameras have to come back on.
  Rig()->ChangeTopHierarchy(false);
  Rig()->SetCameraActive(false);
  const float shadow = Shadow();
  const float start = Rig()->_tiltShift.Get()->start;
  Rig()->ShowTourSelectionCamera();
  Frames(37);
  EXPECT_FALSE(character->ActiveSelf());
  EXPECT_FALSE(Rig()->IsOnTopHierarchy());
  EXPECT_TRUE(BlurRunning());
  EXPECT_EQ(Shadow(), shadow);
  EXPECT_EQ(Rig()->_tiltShift.Get()->start, start);
  EXPECT_TRUE(Rig()->GetCameraActive()) << "every switch turns the rig on";
  EXPECT_FLOAT_EQ(Rig()->_mixingCamera.Get()->GetWeight(5), 1.0f);

  Rig()->ShowInboxCamera();
  // No frame has run since the switch, so the character is shown at once and does not wait for the
  // blend.
  EXPECT_TRUE(character->ActiveSelf());
}

TEST_F(HubCameraTest, ANewCharacterTakesTheOldOnesVisibilityItsTargetAndItsCameraHeight) {
  // The expected camera height further down has no safe-area term, so the simulated device must be
  // one without a notch.
  framework::SafeAreaUtils::SetSimulatedDevice(world, framework::SimulatedDeviceType::kNotchless);
  // Away from the origin, a character left where it was created would fail the position check. The
  // main-menu camera's position was recorded on waking, before this move.
  Rig()->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
  engine::GameObject* first = NewCharacter("First");
  Rig()->SetupCharacter(*first, Character());
  EXPECT_EQ(first->Parent(), &Rig()->GetGameObject());
  Rig()->SetCameraActive(false);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(Rig()->GetCameraActive());

  engine::GameObject* second = NewCharacter("Second");
  // This destroys the first character, so `first` must not be used from here on.
  Rig()->SetupCharacter(*second, Character());
  Frames(1);
  EXPECT_FALSE(second->ActiveSelf()) << "the old one was hidden";
  EXPECT_EQ(Rig()->CharacterVisual()->GetGameObject().Name(), "Second");

  engine::Transform* hips = second->GetTransform().Find(MainHubCamera::kHipsName);
  ASSERT_NE(hips, nullptr);
  EXPECT_EQ(hips->LocalPosition(), MainHubCamera::kHipsLocalPosition);
  EXPECT_NEAR(hips->LocalRotation().EulerAngles().y, 180.0f, 1e-3f);
  EXPECT_EQ(Rig()->_mainMenuVirtualCamera.Get()->Follow(), hips);
  EXPECT_EQ(Rig()->_skinsVirtualCamera.Get()->LookAt(), hips);
  // With a height of 1.8 the expected local y is (1.8 - 1.75) / 2 = 0.025.
  EXPECT_NEAR(Rig()->_characterCamera.Get()->GetTransform().LocalPosition().y, (kCharacterHeight - 1.75f) / 2.0f,
              1e-5f);

  // The character stands on the rig and faces where the main-menu view stood, about the vertical axis only.
  EXPECT_EQ(second->GetTransform().Position(), Rig()->GetTransform().Position());
  engine::Vector3 to_view = Rig()->Offset() - second->GetTransform().Position();
  // Height is dropped because the character turns about the vertical axis only and must not tilt
  // towards the camera.
  to_view.y = 0.0f;
  const engine::Vector3 facing = second->GetTransform().Rotation() * engine::Vector3::Forward();
  EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
  // A zero cross product shows that the two directions lie on one line, but facing directly away
  // would pass as well; the positive dot product below rules that out.
  EXPECT_NEAR(facing.x * to_view.z - facing.z * to_view.x, 0.0f, 1e-4f);
  EXPECT_GT(facing.x * to_view.x + facing.z * to_view.z, 0.0f);

  EXPECT_THROW(Rig()->SetupCharacter(*NewCharacter("Coach"), Character("1")), std::exception);
  EXPECT_EQ(Rig()->CharacterVisual()->GetGameObject().Name(), "Second") << "a wrong item changes nothing";
}

TEST_F(HubCameraTest, TheSkinsOrbitAndTheDelayedActivations) {
  engine::GameObject* character = NewCharacter("Character");
  Rig()->SetupCharacter(*character, Character());
  Rig()->SetSkinsCameraOffsetX(15.0f);
  Rig()->SetSkinsCameraOffsetX(-5.0f);
  // Offsets add up, 15 - 5 = 10 degrees, whereas clearing goes straight back to 0.
  EXPECT_FLOAT_EQ(Rig()->_skinsVirtualCamera.Get()->HorizontalAxisValue(), 10.0f);
  Rig()->ClearSkinsCameraOffset();
  EXPECT_FLOAT_EQ(Rig()->_skinsVirtualCamera.Get()->HorizontalAxisValue(), 0.0f);

  // Both delays start together and end near frames 30 and 60. The checks come after 20, 40 and 65
  // frames, well clear of either end.
  Rig()->DelayedCharacterActivation(false, 0.5f);
  Rig()->DelayedCameraActivation(false, 1.0f);
  Frames(20);
  EXPECT_TRUE(character->ActiveSelf());
  Frames(20);
  EXPECT_FALSE(character->ActiveSelf());
  // Camera deactivation would hide the character too, so cameras still on here show that the first
  // delay acted on the character alone.
  EXPECT_TRUE(Rig()->GetCameraActive());
  Frames(25);
  EXPECT_FALSE(Rig()->GetCameraActive());
}

}  // namespace
}  // namespace main_hub
