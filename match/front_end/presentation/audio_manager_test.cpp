/*
 * Checks the sound manager, the quality switch, the start-up quality and the scene rotator, each
 * in a world of its own. Time moves only when a test calls RunFrame with a chosen frame length, so
 * volumes and frame rates can be worked out by hand. Components that read their fields on creation
 * are added to an inactive object, filled in, and then activated.
 */
#include "match/front_end/presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/front_end/presentation/change_quality_settings.h"
#include "match/front_end/presentation/game_events.h"
#include "match/front_end/presentation/scene_rotator.h"
#include "platform/engine/application.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

// At 0.1 s a frame, the 0.5 s fades below take about five steps.
constexpr float kFrame = 0.1f;

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    engine::GameObject* go = world.CreateGameObject("Audio");
    // Awake walks _audioFiles once, so the object stays inactive until the list is filled;
    // otherwise no entry would get a source.
    go->SetActive(false);
    manager = go->AddComponent<AudioManager>();
    // Entry numbers used with Source follow this order: 0 and 2 are both "Whistle", 1 is "Crowd"
    // and 3 is "Music". The repeated name lets the tests see which entry a lookup picks, and
    // "Music" starts silent so that it can be faded in.
    for (auto [name, volume, loop] : {std::tuple{"Whistle", 0.8f, false}, std::tuple{"Crowd", 1.0f, true},
                                      std::tuple{"Whistle", 0.3f, true}, std::tuple{"Music", 0.0f, true}}) {
      auto* file = go->AddComponent<AudioFile>();
      file->name = name;
      file->volume = volume;
      file->singlePlay = !loop;
      file->playOnAwake = std::string(name) == "Music";
      file->clip = std::make_shared<audio::AudioClip>(audio::AudioClip{name, 0.0f});
      manager->_audioFiles.push_back(file);
    }
    go->SetActive(true);
    // The first frame runs Start, which subscribes to the play-sound event; before it, an event
    // would not reach the manager.
    world.RunFrame(kFrame);
  }

  audio::AudioSource& Source(size_t entry) { return *manager->_audioFiles[entry]->source; }
  int Warnings(const std::string& text) {
    int count = 0;
    // Compares the whole message, so a warning with different wording is not counted.
    for (const auto& entry : world.GetConsole().Entries()) count += entry.message == text ? 1 : 0;
    return count;
  }

  engine::World world;
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, SourcesAreMadeAtCreationAndNamesReachTheFirstEntry) {
  EXPECT_FLOAT_EQ(Source(0).Volume(), 0.8f);
  EXPECT_FALSE(Source(0).Loop());
  EXPECT_TRUE(Source(1).Loop());
  EXPECT_TRUE(Source(3).IsPlaying());  // playOnAwake

  // Goes through the scene event, while the calls after it use the manager directly; both must end
  // at entry 0 and leave entry 2 alone.
  GameEvents::current(world).PlaySound("Whistle");
  EXPECT_TRUE(Source(0).IsPlaying());
  EXPECT_FALSE(Source(2).IsPlaying());
  manager->PauseSound("Whistle");
  EXPECT_TRUE(Source(0).IsPaused());
  manager->UnPauseSound("Whistle");
  EXPECT_TRUE(Source(0).IsPlaying());
  manager->StopSound("Whistle");
  EXPECT_FALSE(Source(0).IsPlaying());

  manager->PlaySound("Goal");
  manager->FadeOut("Goal", 1.0f);
  // One warning for each of the two calls: FadeOut looks the name up as well, and starts no
  // routine when it is unknown.
  EXPECT_EQ(Warnings("[AudioManager] SFX Goal not found"), 2);
}

TEST_F(AudioManagerTest, FadeOutLowersToSilenceStopsAndASecondOneStopsItsOwnSound) {
  manager->PlaySound("Whistle");
  manager->PlaySound("Crowd");
  manager->FadeOut("Whistle", 0.5f);
  EXPECT_TRUE(manager->fadeOut);
  manager->FadeOut("Crowd", 0.5f);
  EXPECT_EQ(Warnings("[AudioManager] Cannot handle two fadeouts at once"), 1);
  EXPECT_FALSE(Source(1).IsPlaying());
  // The refused second fade must leave the first one running, so its sound still plays.
  EXPECT_TRUE(Source(0).IsPlaying());

  // The first step runs inside the call: two steps of 0.8 × 0.1 / 0.5.
  world.RunFrame(kFrame);
  EXPECT_NEAR(Source(0).Volume(), 0.48f, 1e-4f);
  // From 0.48, three more steps of 0.16 reach 0, and the source is stopped when the routine next
  // resumes. Six frames leave room for rounding.
  for (int i = 0; i < 6; ++i) world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(Source(0).Volume(), 0.0f);
  EXPECT_FALSE(Source(0).IsPlaying());
  EXPECT_FALSE(manager->fadeOut);
}

TEST_F(AudioManagerTest, FadeInRaisesAPlayingSourceAndKeepsTheMarkForTheWait) {
  manager->FadeIn("Music", 0.5f, 0.6f);
  for (int i = 0; i < 6; ++i) world.RunFrame(kFrame);
  EXPECT_GE(Source(3).Volume(), 0.6f - 1e-4f);
  // Steps are 0.6 × 0.1 / 0.5 = 0.12. If rounding leaves the fifth step just under 0.6, a sixth is
  // taken, so the volume may end up to one step above the target.
  EXPECT_LT(Source(3).Volume(), 0.6f + 0.12f + 1e-4f);
  EXPECT_TRUE(Source(3).IsPlaying());
  EXPECT_TRUE(manager->fadeIn);  // waiting the duration once more
  manager->FadeIn("Crowd", 0.5f, 1.0f);
  EXPECT_FALSE(Source(1).IsPlaying());
  // The wait began around the fifth or sixth frame and lasts 0.5 s, so it is over by the twelfth.
  for (int i = 0; i < 6; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(manager->fadeIn);
}

// No frame is run here: with such durations the routine finishes inside the call, so the volume
// and the cleared flag can be checked right after it.
TEST_F(AudioManagerTest, FadesOfZeroSecondsJumpToTheirEnd) {
  manager->PlaySound("Crowd");
  manager->FadeOut("Crowd", 0.0f);
  EXPECT_FLOAT_EQ(Source(1).Volume(), 0.0f);
  EXPECT_FALSE(Source(1).IsPlaying());
  EXPECT_FALSE(manager->fadeOut);

  manager->FadeIn("Music", -1.0f, 2.0f);  // target above a source's range: its top
  EXPECT_FLOAT_EQ(Source(3).Volume(), 1.0f);
  EXPECT_FALSE(manager->fadeIn);
}

TEST(ChangeQualitySettingsTest, StartsAtLevelOneTogglesAndShowsTheFrameRate) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Quality");
  auto* quality = world.CreateGameObject("QualityText")->AddComponent<ui::Text>();
  auto* fps = world.CreateGameObject("FpsText")->AddComponent<ui::Text>();
  go->SetActive(false);
  auto* settings = go->AddComponent<ChangeQualitySettings>();
  settings->qualityText = quality;
  settings->fpsText = fps;
  go->SetActive(true);
  // Holds without running a frame, because activating the object is enough to run Awake.
  EXPECT_EQ(world.GetApplication().TargetFrameRate(), 60);
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 1);
  EXPECT_EQ(quality->GetText(), "Quality: Low");

  settings->ChangeQuality();
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 0);
  EXPECT_EQ(quality->GetText(), "Quality: Very Low");
  // Level 3 is outside the toggled pair, so ChangeQuality keeps it but still updates the text,
  // which showed "Quality: Very Low" until then.
  engine::QualitySettings::Of(world).SetQualityLevel(3, true);
  settings->ChangeQuality();
  EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), 3);
  EXPECT_EQ(quality->GetText(), "Quality: High");

  world.RunFrame(0.1f);  // smoothed 0.01 s: 100 fps
  EXPECT_EQ(fps->GetText(), "100");
}

TEST(QualityTest, AndroidLevelChoosesTheStartUpQuality) {
  // The values 26 and 27 sit on either side of the limit, and 0 falls on the low side. A rate of
  // -1 is what a new world reports, since Setup sets no frame rate on the lower branch.
  for (auto [sdk, level, fps] : {std::tuple{26, 1, -1}, std::tuple{27, 5, 60}, std::tuple{0, 1, -1}}) {
    SCOPED_TRACE(sdk);
    engine::World world;
    auto retriever = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    retriever->sdk_int = sdk;
    // Must come before Setup, which reads the API level from the world's installed retriever.
    native::InstallDeviceInfoRetriever(world, retriever);
    Quality::Setup(world);
    EXPECT_EQ(engine::QualitySettings::Of(world).GetQualityLevel(), level);
    EXPECT_EQ(world.GetApplication().TargetFrameRate(), fps);
  }
}

TEST(SceneRotatorTest, FollowsTheRotationEventFromItsFirstFrameUntilDestroyed) {
  engine::World world;
  auto* rotator = world.CreateGameObject("Scene")->AddComponent<SceneRotator>();
  GameEvents::current(world).RotateSceneCall(1);
  // The event raised before the first frame has no effect, as the rotator is not listening yet.
  EXPECT_EQ(rotator->GetTransform().Rotation(), engine::Quaternion::Identity());
  world.RunFrame(0.02f);
  GameEvents::current(world).RotateSceneCall(1);
  EXPECT_NEAR(rotator->GetTransform().EulerAngles().y, 180.0f, 1e-3f);
  // Value 4 must leave the earlier 180 degree turn as it is, while 0 below returns to no rotation.
  GameEvents::current(world).RotateSceneCall(4);
  EXPECT_NEAR(rotator->GetTransform().EulerAngles().y, 180.0f, 1e-3f);
  GameEvents::current(world).RotateSceneCall(0);
  EXPECT_EQ(rotator->GetTransform().Rotation(), engine::Quaternion::Identity());
  rotator->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  world.DestroyImmediate(&rotator->GetGameObject());
  GameEvents::current(world).RotateSceneCall(0);  // no listener left
}

}  // namespace
}  // namespace front_end
