// The goal banner from its registered template, behind the real overlay and on its own: the scores change only at
// the clip's event, the clip's end closes the banner and tells the scores panel, every Setup's action is raised,
// Hide ends even a banner that is not playing, and the banner draws above children added before it.

#include "ui/screens/match_flow/gameplay_score_change_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/quality_settings.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/image_effects/blur_camera.h"
#include "ui/framework/image_effects/blur_settings.h"
#include "ui/screens/match_flow/gameplay_view_controller.h"
#include "ui/screens/match_flow/gameplay_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

// A match camera that only hands out its blur camera.
class BlurOnlyCamera final : public IGameplayCamera {
 public:
  // The blur camera is borrowed, not owned, and may be null.
  explicit BlurOnlyCamera(framework::image_effects::BlurCamera* blur) : blur_(blur) {}
  engine::Camera* Camera() override { return nullptr; }
  engine::Transform* LookAt() override { return nullptr; }
  void SetLookAt(engine::Transform*) override {}
  engine::Transform* Follow() override { return nullptr; }
  void SetFollow(engine::Transform*) override {}
  framework::image_effects::BlurCamera* BlurCamera() override { return blur_; }
  void SetBlurCamera(framework::image_effects::BlurCamera* blur) override { blur_ = blur; }
  void SetRelaxingNormalizedTime(float) override {}
  void StartTracking(engine::Transform&) override {}
  void StartRelaxing() override {}
  void SetOpponentTransform(engine::Transform&) override {}
  void SetPlayerTransform(engine::Transform&) override {}
  void SetAngleControllerScreenHeightOffset(float) override {}

 private:
  framework::image_effects::BlurCamera* blur_;
};

// Registers the view builders while the fixture is constructed, because NewBanner and the overlay
// both create their views from those templates by name.
class ScoreChangeTest : public ::testing::Test {
 protected:
  ScoreChangeTest() { RegisterViewBuilders(bench.World()); }

  // Creates a banner with no overlay and no parent, so a test sees only what the banner does by
  // itself.
  GameplayScoreChangeView& NewBanner() {
    return *bench.World().Instantiate<GameplayScoreChangeView>(kGameplayScoreChangeViewBuilder);
  }

  testing_screens::ScreenBench bench;
  ::testing_support::KeyLocalization texts;
};

TEST_F(ScoreChangeTest, BehindTheOverlayTheGoalShowsNewScoresAtTheClipEventAndItsEndArmsTheMatchPoint) {
  auto overlay = CreateGameplayViewController(bench.World(), kGameplayViewBuilder, kGameplayScoresViewBuilder,
                                              kGameplayScoreChangeViewBuilder, shared::kShortLivedMessageViewBuilder,
                                              true, nullptr, nullptr, nullptr, &texts);
  // The overlay exposes the banner through its interface, and the test needs the concrete class to
  // reach the clip player and the clip names.
  auto* banner = dynamic_cast<GameplayScoreChangeView*>(&overlay->TView()->GameplayScoreChangeView());
  ASSERT_NE(banner, nullptr) << "the overlay installs the template's banner";
  overlay->Setup("Ann", "Bob", 120, 80, 1.0f);
  overlay->Present();
  bench.RunFrames(1);
  // Presenting the overlay does not open the banner: Awake left it inactive, and only a goal
  // activates it.
  EXPECT_FALSE(banner->GetGameObject().ActiveSelf());
  EXPECT_EQ(bench.TextOf("textPlayerName"), "Ann");
  EXPECT_EQ(bench.TextOf("textOpponentName"), "Bob");

  ui::Animator& matchPoint =
      *static_cast<GameplayScoresView&>(overlay->GetGameplayScoresView())._matchPointAnimator.Get();
  overlay->ShowMatchPointMessage(false);
  // Counted after the arming call, so the later comparison with one more trigger measures only
  // what the banner's end adds.
  const size_t armed = matchPoint.TriggerLog().size();
  overlay->SetupHomeScore("2", "1");
  bench.RunFrames(2);
  EXPECT_TRUE(banner->GetGameObject().ActiveSelf());
  EXPECT_TRUE(banner->_animation.Get()->IsPlaying(GameplayScoreChangeView::kScoreChangePlayerClip));
  // Two frames in, the clip is playing but has not reached its score event, so the texts still
  // hold the "0" written in Awake.
  EXPECT_EQ(bench.TextOf("textPlayerScore"), "0") << "the scores wait for the clip's event";
  EXPECT_EQ(bench.TextOf("textOpponentScoreGlow"), "0");
  // The duration of 1 leaves the clip at its normal speed, so half a second on top of the two
  // frames carries it past the score event at 0.5 s.
  bench.RunSeconds(0.5f);
  for (const char* text : {"textPlayerScore", "textPlayerScoreGlow"}) EXPECT_EQ(bench.TextOf(text), "2") << text;
  for (const char* text : {"textOpponentScore", "textOpponentScoreGlow"}) EXPECT_EQ(bench.TextOf(text), "1") << text;
  // The new scores are visible, yet the match point is still waiting, which shows that it hangs on
  // the end of the clip and not on the score event.
  EXPECT_EQ(matchPoint.TriggerLog().size(), armed);
  // Brings the total to 1.6 s plus the two earlier frames, enough for the end event to arrive and
  // close the banner.
  bench.RunSeconds(1.1f);
  EXPECT_FALSE(banner->GetGameObject().ActiveSelf());
  EXPECT_EQ(matchPoint.TriggerLog().size(), armed + 1) << "the banner's end fires the armed match point";

  // A point for the other side must select the other clip on the same banner after it has been
  // closed once.
  overlay->SetupOpponentScore("2", "2");
  bench.RunFrames(2);
  EXPECT_EQ(banner->_animation.Get()->CurrentClip(), GameplayScoreChangeView::kScoreChangeOpponentClip);
  overlay->Destroy();
}

TEST_F(ScoreChangeTest, EverySetupActionIsRaisedAndHideEndsABannerThatIsNotPlaying) {
  GameplayScoreChangeView& banner = NewBanner();
  std::vector<std::string> ends;
  banner.Setup("Ann", "Bob", nullptr, 1.0f, [&ends] { ends.push_back("first"); });
  // The null action between the two real ones must neither be called nor remove the first.
  banner.Setup("Ann", "Bob", nullptr, 1.0f, nullptr);
  banner.Setup("Ann", "Bob", nullptr, 1.0f, [&ends] { ends.push_back("second"); });
  // Nothing has been played yet, so the two entries can only come from Hide raising the event
  // itself.
  banner.Hide();
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));

  // This time a clip really is running, so Hide has to stop it as well. Both actions run again,
  // which makes 2 + 2 = 4 entries.
  banner.SetPlayerScored("1", "0");
  banner.Hide();
  EXPECT_FALSE(banner._animation.Get()->IsPlaying());
  EXPECT_FALSE(banner.GetGameObject().ActiveSelf());
  EXPECT_EQ(ends.size(), 4u);
}

TEST_F(ScoreChangeTest, TheIntermissionDividesTheClipSpeed) {
  GameplayScoreChangeView& banner = NewBanner();
  // A clip speed of 1 divided by 2 gives the expected 0.5.
  banner.Setup("Ann", "Bob", nullptr, 2.0f, nullptr);
  EXPECT_FLOAT_EQ(banner._animation.Get()->Speed(), 0.5f);
  banner.SetPlayerScored("1", "0");
  bench.RunSeconds(0.6f);  // the score event at 0.5 s of clip time comes at 1 s
  EXPECT_EQ(bench.TextOf("textPlayerScore"), "0");
  // At half speed the first 0.6 s advanced the clip by 0.3 s, short of the event. With this step
  // it has advanced 1.1 x 0.5 = 0.55 s, just past it.
  bench.RunSeconds(0.5f);
  EXPECT_EQ(bench.TextOf("textPlayerScore"), "1");
}

TEST_F(ScoreChangeTest, SetParentPutsTheBannerLastAmongChildrenAddedBeforeIt) {
  engine::GameObject* parent = bench.World().CreateGameObject("Overlay");
  // Created before the two panels but attached after them, so being last reflects the order of
  // attaching and not the order of creation.
  GameplayScoreChangeView& banner = NewBanner();
  bench.World().CreateGameObject("Panel", parent);
  bench.World().CreateGameObject("Bubbles", parent);
  banner.SetParent(parent->GetTransform());
  engine::Transform& transform = parent->GetTransform();
  ASSERT_EQ(transform.ChildCount(), 3);
  EXPECT_EQ(&transform.GetChild(2), &banner.GetGameObject().GetTransform());
}

TEST_F(ScoreChangeTest, TheMatchBlursOnlyWithACameraAndStaticBlurOn) {
  // Level 0 stands for static blur being off and the high level for it being on; the camera is
  // present in both rounds.
  for (const int32_t quality : {0, framework::image_effects::BlurSettings::kHighQualityLevel}) {
    engine::QualitySettings::Of(bench.World()).SetQualityLevel(quality, false);
    // The level is set directly, so the test raises the change event itself before building the
    // banner.
    assets::QualityWrapper::QualityChanged(bench.World()).Raise();
    engine::GameObject* cameraObject = bench.World().CreateGameObject("MatchCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* blur = cameraObject->AddComponent<framework::image_effects::BlurCamera>();
    // Can live on the stack because the banner asks it for the blur camera once, in Setup, and
    // keeps no reference to the wrapper.
    BlurOnlyCamera camera(blur);
    GameplayScoreChangeView& banner = NewBanner();
    banner.Setup("Ann", "Bob", &camera, 1.0f, nullptr);
    banner.SetOpponentScored("0", "1");
    // A pipeline component on the blur camera is taken as the sign that a blur was started.
    EXPECT_EQ(blur->PipelineComponent() != nullptr, quality != 0) << quality;
    // The banner has to close in both rounds, so its end cannot depend on a blur having run.
    bench.RunSeconds(1.6f);
    EXPECT_FALSE(banner.GetGameObject().ActiveSelf()) << quality;
  }
}

}  // namespace
}  // namespace match_flow
