// The loading view on its own template: the hint line (off, or from a
// random one of the twenty keys in order every 5 s, wrapping, until
// dismissed), the bar's label and its forward-only ease, and the forced
// completion over the configured time. No strings are loaded, so the hint
// line shows its keys.

#include "ui/screens/shared/loading_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {
namespace {

// One step drives both RunSeconds and the UI driver. At 0.1 s the bar's 1.5 s ease takes 15 frames
// and a 5 s hint 50.
constexpr float kFrameSeconds = 0.1f;
constexpr int32_t kSeed = 108;

// A source whose progress the test sets.
class ScriptedProgress : public core::ILoadProgress {
 public:
  std::string LoadName() const override { return "scripted"; }
  float LoadProgress() const override { return value; }
  float value = 0.0f;
};

// The controllers are locals of each test, so they go before the configuration and the routine
// host declared here, as the controller's constructor requires.
class LoadingViewTest : public ::testing::Test {
 protected:
  // The builders have to be registered before Present, because the controller throws for a
  // template name the world does not know.
  LoadingViewTest() { RegisterViewBuilders(world); }
  // Each call builds a fresh record and replaces the whole configuration, so nothing set by an
  // earlier call carries over.
  void Configure(bool hints, float force_completion_seconds = 0.5f) {
    auto record = std::make_shared<core::RemoteConfig>();
    record->SetEnableHints(hints);
    record->SetLoadingForceCompletionTime(force_completion_seconds);
    configuration.UpdateRemoteConfiguration(std::move(record));
  }
  std::shared_ptr<LoadingViewController> Present() {
    auto loading = std::make_shared<LoadingViewController>(world, kLoadingViewBuilder, configuration, host);
    loading->PresentImplementation();
    return loading;
  }
  void RunSeconds(float seconds) {
    // The small margin absorbs the rounding of the summed steps, which could otherwise add a
    // frame: 0.5 s must give exactly five.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrameSeconds) world.RunFrame(kFrameSeconds);
  }
  std::string Hint() const { return driver.TextOf("LoadingHint"); }
  std::string Label() const { return driver.TextOf("LoadingBarLabel"); }

  engine::World world;
  ui::UiDriver driver{world, kFrameSeconds};
  core::ReleaseRuntimeConfiguration configuration;
  core::CoroutineWrapper host{world, "Routines"};
};

TEST_F(LoadingViewTest, WithHintsOffTheHintLineStaysEmpty) {
  Configure(false);
  auto loading = Present();
  EXPECT_EQ(Hint(), "");
  RunSeconds(12.0f);
  EXPECT_EQ(Hint(), "");
}

TEST_F(LoadingViewTest, HintsStartAtARandomKeyAndFollowInOrderEveryFiveSecondsWrappingUntilDismissed) {
  Configure(true);
  engine::Random::Of(world).InitState(kSeed);
  // A second generator with the same seed foretells the controller's first draw. This holds only
  // while nothing else draws from the world's generator between InitState and Present.
  const int first = engine::SeededRandom(kSeed).Next(0, LoadingViewController::kHintCount);
  auto loading = Present();

  // One full round and one more: the walk wraps from the twentieth key to the first.
  for (int shown = 0; shown <= LoadingViewController::kHintCount; ++shown) {
    // With `first` at 18, for example, the hints shown are keys 19, 20, then 1: the index counts
    // from 0, the key names from 1.
    const int index = (first + shown) % LoadingViewController::kHintCount;
    EXPECT_EQ(Hint(), "loading_message_" + std::to_string(index + 1)) << "hint " << shown;
    // Stops one frame short of the change, 49 of the 50 frames, so a hint that leaves early is
    // caught; the frame after the check brings the next one.
    RunSeconds(LoadingViewController::kHintSeconds - kFrameSeconds);
    EXPECT_EQ(Hint(), "loading_message_" + std::to_string(index + 1)) << "still hint " << shown;
    RunSeconds(kFrameSeconds);
  }
  const std::string last = Hint();
  loading->DismissImplementation();
  RunSeconds(3 * LoadingViewController::kHintSeconds);
  EXPECT_EQ(Hint(), last);
}

TEST_F(LoadingViewTest, TheBarEasesToHalfWithoutASourceAndNeverMovesBack) {
  Configure(false);
  auto loading = Present();
  // A bar without a source still goes to 50 %, the low end of the smoothed range, and 2 s outlasts
  // the ease.
  RunSeconds(2.0f);
  EXPECT_EQ(Label(), "50%");

  auto source = std::make_shared<ScriptedProgress>();
  source->value = 0.5f;  // smoothed: 0.745
  loading->SetupLoadProgress(source);
  // A third of the way into the 1.5 s ease: the label has left 50 % but is not yet at its end.
  RunSeconds(0.5f);
  EXPECT_NE(Label(), "50%");
  RunSeconds(1.5f);
  EXPECT_EQ(Label(), "74%") << "the value x 100, truncated";

  // Smoothed, 0.2 is about 0.6, below the 0.745 already reached, so the bar ignores it.
  source->value = 0.2f;
  RunSeconds(2.0f);
  EXPECT_EQ(Label(), "74%");
}

TEST_F(LoadingViewTest, AForcedCompletionFillsTheBarOverTheConfiguredTimeThenIgnoresProgress) {
  Configure(false, 1.0f);
  auto loading = Present();
  auto source = std::make_shared<ScriptedProgress>();
  loading->SetupLoadProgress(source);
  RunSeconds(2.0f);
  int calls = 0;
  loading->ForceCompletion([&calls] { ++calls; });
  EXPECT_EQ(calls, 0) << "never inside the call";

  // Halfway through the configured 1 s the linear run from 0.5 to 1.01 is near 0.755.
  RunSeconds(0.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(Label(), "100%");
  // Eleven frames in all pass the 1 s end. The target is 1.01, yet the label reads 100 % because
  // the slider stops at 1.
  RunSeconds(0.6f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Label(), "100%");

  source->value = 0.3f;
  RunSeconds(2.0f);
  EXPECT_EQ(Label(), "100%");
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadingViewTest, AForcedCompletionWithoutAViewRunsAtOnce) {
  Configure(false);
  auto loading = Present();
  loading->Destroy();
  // The view is gone after this frame while `loading` still holds the controller, so
  // ForceCompletion has no bar to wait for.
  RunSeconds(kFrameSeconds);
  int calls = 0;
  loading->ForceCompletion([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace shared
