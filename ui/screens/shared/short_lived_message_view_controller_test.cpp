// The toast's fade time read from its template's clips (the last clip of
// the wanted name, its last "OnFadeOut" event, the in-match clip when the
// first is missing), and its end at that event on the registered template:
// the callback first, then its object goes; without a callback it goes all
// the same.

#include "ui/screens/shared/short_lived_message_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {
namespace {

// The driver and RunSeconds share this step, so times in the tests are counted in tenths of a
// second.
constexpr float kFrameSeconds = 0.1f;

// A short form of an animation clip for the case table; each event is a function name with its
// time in seconds.
struct Clip {
  std::string name;
  std::vector<std::pair<std::string, float>> events;
};

ui::AnimationClip Make(const Clip& clip) {
  ui::AnimationClip made;
  made.name = clip.name;
  // Longer than the latest event time used in the cases, 3.0, so each event lies inside its clip.
  made.length = 5.0f;
  for (const auto& [function, time] : clip.events) {
    ui::AnimationEvent event;
    event.function = function;
    event.time = time;
    made.events.push_back(event);
  }
  return made;
}

class ShortLivedMessageTest : public ::testing::Test {
 protected:
  ShortLivedMessageTest() { RegisterViewBuilders(world); }
  // Builds a toast from a template holding just these clips and reads its time without running a
  // frame. The builder captures `clips` by reference, which holds because the toast is created
  // before this function returns.
  float FadeTime(const std::vector<Clip>& clips) {
    world.RegisterTemplate("Toast", [&clips](engine::GameObject& root) {
      auto* view = root.AddComponent<ShortLivedMessageView>();
      auto* animator = root.AddComponent<ui::Animator>();
      // The index keeps state names distinct, so two clips of the same name can sit in one
      // animator.
      for (size_t i = 0; i < clips.size(); ++i) animator->AddState("Base Layer.S" + std::to_string(i), Make(clips[i]));
      view->animator = animator;
    });
    ShortLivedMessageViewController toast(world, "Toast");
    return toast.TView()->GetFadeAnimationTime();
  }
  void RunSeconds(float seconds) {
    // The small margin absorbs rounding in the summed steps: 0.2 seconds runs two frames, not a
    // third.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrameSeconds) world.RunFrame(kFrameSeconds);
  }

  // Declared before the driver, which is constructed from it.
  engine::World world;
  ui::UiDriver driver{world, kFrameSeconds};
};

TEST_F(ShortLivedMessageTest, TheFadeTimeIsTheLastFadeOutEventOfTheLastClipOfTheWantedName) {
  const Clip fade{"ShortLivedMessageFade", {{"OnFadeOut", 1.5f}}};
  const Clip gameplay{"GameplayShortLivedMessageFade", {{"OnFadeOut", 0.75f}}};
  struct Case {
    std::vector<Clip> clips;
    float expected;
  };
  // With both names present the first wanted name wins whatever the order, hence 1.5 for
  // {gameplay, fade}. An event called "Other" at 3.0 is passed over in favour of the last
  // "OnFadeOut" at 2.0.
  const Case cases[] = {
      {{fade}, 1.5f},
      {{gameplay}, 0.75f},
      {{gameplay, fade}, 1.5f},
      {{fade, {"ShortLivedMessageFade", {{"OnFadeOut", 2.5f}}}}, 2.5f},
      {{{"ShortLivedMessageFade", {{"OnFadeOut", 1.0f}, {"Other", 3.0f}, {"OnFadeOut", 2.0f}}}}, 2.0f},
      {{{"Other", {{"OnFadeOut", 1.0f}}}}, 0.0f},
      {{}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(FadeTime(c.clips), c.expected) << c.clips.size() << " clips";
  }
}

TEST_F(ShortLivedMessageTest, AtItsFadeOutEventTheToastRunsItsCallbackThenGoes) {
  std::vector<std::string> log;
  auto first = std::make_shared<ShortLivedMessageViewController>(world, kShortLivedMessageViewBuilder);
  // Logging whether the view still exists shows that the callback runs before the object is
  // destroyed.
  first->Setup("Saved", [&log, &first] { log.push_back(first->TView() ? "alive" : "gone"); });
  EXPECT_EQ(first->TView()->GetFadeAnimationTime(), kMessageFadeOutSeconds);
  EXPECT_EQ(driver.TextOf("ShortLivedMessage"), "Saved");
  ShortLivedMessageViewController quiet(world, kShortLivedMessageViewBuilder);
  quiet.Setup("No callback", nullptr);

  // Stops one frame short of the event, so neither an early nor an immediate callback would go
  // unnoticed.
  RunSeconds(kMessageFadeOutSeconds - kFrameSeconds);
  EXPECT_TRUE(log.empty());
  RunSeconds(2 * kFrameSeconds);
  EXPECT_EQ(log, (std::vector<std::string>{"alive"}));
  EXPECT_EQ(first->TView(), nullptr);
  EXPECT_EQ(quiet.TView(), nullptr);
}

}  // namespace
}  // namespace shared
