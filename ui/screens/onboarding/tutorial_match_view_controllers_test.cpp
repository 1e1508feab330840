// The tutorial match's screens on the screen bench: the coach match's score
// in plain digits, and the end screen's entrance before its button, with the
// continue action only after the exit sequence.

#include "ui/screens/onboarding/tutorial_match_view_controllers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/tutorial_feedback_view_controller.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

// The constructor registers the view builders before it creates or presents a view, because views
// are built from those templates by name. `bench` is declared before `screens`, which is
// constructed from the bench's world and views.
class TutorialMatchScreensTest : public ::testing::Test {
 protected:
  TutorialMatchScreensTest() {
    RegisterViewBuilders(bench.World());
    root = screens.CreateIntroStoryViewController();
    bench.Wireframe().PresentViewController(root, nullptr);
  }

  testing_screens::ScreenBench bench;
  TemplateStoryboardScreenFactory screens{bench.World(), *bench.Views()};
  std::shared_ptr<IntroStoryViewController> root;
};

// The largest value, 12345, is long enough to show a thousands separator or an abbreviation if the
// score were formatted with one.
TEST_F(TutorialMatchScreensTest, TheCoachMatchScoreIsPlainDecimalDigits) {
  auto score =
      std::make_shared<TutorialCoachMatchViewController>(bench.World(), bench.Builder("TutorialCoachMatchView"));
  root->PresentViewController(score);
  for (const auto& [value, text] : {std::pair{0, "0"}, std::pair{12, "12"}, std::pair{12345, "12345"}}) {
    score->UpdatePlayerScore(value);
    EXPECT_EQ(bench.TextOf("TutorialCoachMatchScore"), text);
  }
  score->Destroy();
}

// The timeline has three parts: the entrance plays alone, the button animation follows it, and a
// tap starts the exit animation, whose end runs the callback given to Setup.
TEST_F(TutorialMatchScreensTest, TheEndScreenOpensBeforeItsButtonAndContinuesOnlyAfterTheExit) {
  auto end = std::make_shared<TutorialEndMatchViewController>(bench.World(), bench.Builder("TutorialEndMatchView"));
  root->PresentViewController(end);
  TutorialEndMatchView& view = *end->TView();
  int continued = 0;
  end->Setup([&continued] { ++continued; });
  // The view is switched off first so that the next check proves Open itself turns it on.
  end->TView()->GetGameObject().SetActive(false);

  end->Open();
  EXPECT_TRUE(view.GetGameObject().ActiveSelf());
  EXPECT_TRUE(view._animPlayer.Get()->IsPlaying());
  EXPECT_FALSE(view._animButton.Get()->IsPlaying());
  // The extra 0.05 s carries the clock just past the end of the effect, so the check does not fall
  // on the boundary frame.
  bench.RunSeconds(kEndMatchEffectSeconds + 0.05f);
  EXPECT_TRUE(view._animButton.Get()->IsPlaying()) << "the button after the entrance";

  bench.RunSeconds(kEndMatchEffectSeconds);
  ASSERT_TRUE(bench.Tap("TutorialEndMatchContinue"));
  EXPECT_TRUE(view._animDismiss.Get()->IsPlaying());
  EXPECT_EQ(continued, 0) << "never at the press itself";
  // `continued` must become exactly 1 here; a second call of the callback would fail the test as
  // well.
  bench.RunSeconds(kEndMatchEffectSeconds + 0.05f);
  EXPECT_EQ(continued, 1);
  end->Destroy();
}

// With the reference at x = 10 and the image at local x = 1, the image ends at world x = 11.
// Keeping its world place while changing parents would instead leave x = 1 in the world and -9
// locally.
TEST(AnimatedImageViewTest, TheImageTakesTheReferencesLocalFrame) {
  engine::World world;
  engine::GameObject* reference = world.CreateGameObject("Reference");
  reference->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  auto* view = world.CreateGameObject("View")->AddComponent<AnimatedImageView>();
  view->_referenceTransform = reference;
  engine::GameObject* image = world.CreateGameObject("Image");
  image->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
  view->SetAnimatedImage(*image);
  EXPECT_EQ(image->GetTransform().Parent(), &reference->GetTransform());
  EXPECT_FLOAT_EQ(image->GetTransform().LocalPosition().x, 1.0f) << "its local placement kept, not its world one";
  EXPECT_FLOAT_EQ(image->GetTransform().Position().x, 11.0f);
}

}  // namespace
}  // namespace onboarding
