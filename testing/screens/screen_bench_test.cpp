// The shared screens over the built-in content, worked as a player would on
// the screen bench: a generic popup filled through GenericPopupFactory (and
// through the match screen's popup values) pressed by taps, its labels,
// sprites, click and error sounds and its actions after the exit
// transition; the loading bar's labels for a scripted progress source
// through the wireframe, with the shipped hint texts; toasts gone at their
// fade-out event. The view bundle names every shared template.

#include "testing/screens/screen_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/front_end/generic_popup_factory.h"
#include "platform/ui/image.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_screens {
namespace {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using Sound = assets::ButtonSoundType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A progress source the test moves.
class ScriptedProgress : public core::ILoadProgress {
 public:
  std::string LoadName() const override { return "scripted"; }
  float LoadProgress() const override { return value; }
  // Written directly by a test that shares ownership of the source with the wireframe; the bar
  // picks up a change as frames run.
  float value = 0.0f;
};

// Each test gets a fresh bench and an empty log, so configuration, popups and sounds do not carry
// over from one test to the next.
class ScreenBenchTest : public ::testing::Test {
 protected:
  // Makes an action that appends its label to the log, so one list shows which actions ran and in
  // what order. The label is copied into the action, but the fixture is held by pointer.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  std::string SpriteOf(const std::string& name) {
    // The widget is dereferenced unchecked, so the name must belong to an image that exists; an
    // image without a sprite gives an empty string.
    const auto& sprite = bench.Driver().Get<ui::Image>(name)->GetSprite();
    return sprite ? sprite->name : "";
  }

  ScreenBench bench;
  std::vector<std::string> log;
};

TEST_F(ScreenBenchTest, APopupShowsItsValuesAndRunsAPressedButtonsActionAfterItsExitTransition) {
  auto popup = bench.Screens().CreateGenericPopupViewController();
  // With transitions on, a press runs its action only after the exit has played, which the two log
  // checks below tell apart.
  popup->SetupTransition(true);
  popup->SetupTwoButtons(
      GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>("Forfeit?", "You will lose the match."),
      GenericPopupFactory::CreateCancelButton("No", Note("no"), GenericPopupButtonStyle::kRed, Sound::kCancel),
      GenericPopupFactory::CreateConfirmButton("Yes", Note("yes"), GenericPopupButtonStyle::kBlue, Sound::kConfirm),
      GenericPopupFactory::CreateCloseButton(Note("close"), Sound::kBack));
  popup->PresentImplementation();
  // Lets the enter transition finish, so the labels are read and the button is tapped on a settled
  // popup.
  bench.RunSeconds(shared::kPopupEnterSeconds);
  bench.ClearSounds();

  EXPECT_EQ(bench.TextOf("PopupTitle"), "Forfeit?");
  EXPECT_EQ(bench.TextOf("PopupMessage"), "You will lose the match.");
  EXPECT_EQ(bench.TextOf("PopupButton1Label"), "No");
  EXPECT_EQ(bench.TextOf("PopupButton2Label"), "Yes");
  EXPECT_EQ(SpriteOf("PopupButton1"), "popup_button_red");
  EXPECT_EQ(SpriteOf("PopupButton2"), "popup_button_blue");
  EXPECT_FALSE(bench.IsVisible("PopupButton3"));
  EXPECT_THAT(bench.Sounds(), IsEmpty()) << "a plain popup plays no error sound";

  ASSERT_TRUE(bench.Tap("PopupButton2"));
  EXPECT_THAT(bench.Sounds(), ElementsAre("Button_Confirm"));
  EXPECT_THAT(log, IsEmpty()) << "the exit transition plays first";
  // The enter duration is used for the exit too: after this wait the action must have run.
  bench.RunSeconds(shared::kPopupEnterSeconds);
  EXPECT_THAT(log, ElementsAre("yes"));
  EXPECT_TRUE(popup->View()->GetGameObject().ActiveInHierarchy()) << "the popup never dismisses itself";
}

TEST_F(ScreenBenchTest, TheMatchScreensPopupValuesFillTheRealPopupAndAnErrorPlaysItsSound) {
  front_end::DefaultGenericPopupFactory values;
  auto popup = bench.Screens().CreateGenericPopupViewController();
  popup->SetupSingleButton(
      values.CreatePopupStyle(front_end::GenericPopupStyleKind::kErrorPopupStyle, "Disconnected", "Lost."),
      values.CreateConfirmButton("Return", Note("return"), GenericPopupButtonStyle::kBlue, Sound::kConfirm),
      values.CreateNullButton());
  // Showing and presenting are separate steps; the error sound belongs to the second, so the log
  // is checked after each.
  bench.Wireframe().ShowOnWindow(*popup);
  EXPECT_THAT(bench.Sounds(), IsEmpty()) << "shown on the window, not presented";
  popup->PresentImplementation();
  EXPECT_THAT(bench.Sounds(), ElementsAre("Error_Message"));

  // Without transitions a press acts at once; the null close button and the back key do nothing.
  ASSERT_TRUE(bench.Tap("PopupClose"));
  popup->Back();
  EXPECT_THAT(log, IsEmpty());
  ASSERT_TRUE(bench.Tap("PopupButton1"));
  EXPECT_THAT(log, ElementsAre("return"));
  EXPECT_EQ(bench.TextOf("PopupTitle"), "Disconnected");
}

TEST_F(ScreenBenchTest, TheLoadingBarShowsAScriptedSourceAndFillsWhenTheLastRequesterLetsGo) {
  // The half second set here is what the two waits after DismissLoading fall on either side of.
  bench.ChangeRemoteConfig([](core::RemoteConfig& record) {
    record.SetEnableHints(true);
    record.SetLoadingForceCompletionTime(0.5f);
  });
  bench.Wireframe().PresentLoadingView("assets");
  // An untranslated hint would show its key, which starts with this prefix; npos means the label
  // does not start with it.
  EXPECT_EQ(bench.TextOf("LoadingHint").rfind("loading_message_", 0), std::string::npos)
      << "a shipped hint text: " << bench.TextOf("LoadingHint");
  EXPECT_NE(bench.TextOf("LoadingHint"), "");
  auto source = std::make_shared<ScriptedProgress>();
  bench.Wireframe().AddLoadProgress(source);

  // The bar shows the map's mean smoothed onto 50 %..99 %, eased over 1.5 s.
  const std::pair<float, const char*> steps[] = {{0.0f, "50%"}, {0.5f, "74%"}, {0.2f, "74%"}, {1.0f, "99%"}};
  // At 0.5 the bar is halfway from 50 to 99, 74.5, shown as 74%. The drop to 0.2 checks that the
  // bar never moves back: the label stays at 74% until the source passes that point again.
  for (const auto& [value, label] : steps) {
    source->value = value;
    // Longer than the 1.5 s easing, so the label has settled before it is read.
    bench.RunSeconds(2.0f);
    EXPECT_EQ(bench.TextOf("LoadingBarLabel"), label) << value;
  }

  // "assets" is the one requester here, so letting go of it starts the forced completion.
  bench.Wireframe().DismissLoading("assets", Note("loaded"));
  // 0.25 s is short of the 0.5 s completion time, so nothing may have run; the further 0.3 s makes
  // 0.55 s and passes it.
  bench.RunSeconds(0.25f);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(bench.Exists("LoadingBar"));
  bench.RunSeconds(0.3f);
  EXPECT_THAT(log, ElementsAre("loaded"));
  // The action runs while the bar still exists; its removal is checked one frame later.
  bench.RunFrames(1);
  EXPECT_FALSE(bench.Exists("LoadingBar")) << "dismissed and destroyed";
}

TEST_F(ScreenBenchTest, EachToastIsGoneAtItsOwnFadeOutEvent) {
  bench.Wireframe().ShowMessage("Saved", Note("saved gone"));
  bench.RunSeconds(1.0f);
  bench.Wireframe().ShowMessage("wait_for_download", nullptr);
  // Both toasts are up and share one widget name; the lookup gives the older one, so the text
  // turns to the second only when the first is gone.
  EXPECT_EQ(bench.TextOf("ShortLivedMessage"), "Saved");

  // One second has already passed, so this takes the first toast to its fade-out plus one frame.
  bench.RunSeconds(shared::kMessageFadeOutSeconds - 1.0f + ScreenBench::kFrameSeconds);
  EXPECT_THAT(log, ElementsAre("saved gone"));
  bench.RunFrames(1);
  EXPECT_EQ(bench.TextOf("ShortLivedMessage"), "wait_for_download");

  // The second toast started one second after the first, so one more second brings it to the age
  // at which the first was found gone. It has no action, so only its absence can be checked.
  bench.RunSeconds(1.0f);
  EXPECT_FALSE(bench.Exists("ShortLivedMessage"));
}

TEST_F(ScreenBenchTest, TheViewBundleNamesEverySharedTemplateAndNoOther) {
  EXPECT_EQ(bench.Builder(shared::kGenericPopupViewTemplate), shared::kGenericPopupViewBuilder);
  EXPECT_EQ(bench.Builder(shared::kLoadingViewTemplate), shared::kLoadingViewBuilder);
  EXPECT_EQ(bench.Builder(shared::kShortLivedMessageViewTemplate), shared::kShortLivedMessageViewBuilder);
  EXPECT_EQ(bench.Builder(shared::kBadConnectionPopupViewTemplate), shared::kBadConnectionPopupViewBuilder);
  // Caught by hand because the message is checked as well as the type: it must name the template
  // that was asked for.
  try {
    bench.Builder("NoSuchView");
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "View template missing from its bundle: NoSuchView");
  }
}

}  // namespace
}  // namespace testing_screens
