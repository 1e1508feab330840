// The tutorial actions over a recording wireframe and screen factory on the
// screen bench (for the music): the loading requesters each swaps, in
// order, the hubs presented as root screens, and the starter-character
// screen presented over the root, which the bench's real wireframe keeps
// when the loading view goes.

#include "ui/screens/onboarding/tutorial_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/framework.h"
#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_onboarding::Journal;
using testing_onboarding::RecordingScreen;

// Expectations compare whole journals, so they check the order of calls across wireframe, factory
// and screens as well as their presence.
class TutorialActionsTest : public ::testing::Test {
 protected:
  TutorialActionsTest() {
    RegisterViewBuilders(bench.World());
    // The factory gets the real character screen instead of a recording one, since the tests tap
    // its cards and read its view.
    screens.characterSelect = [this] {
      return std::make_shared<CharacterSelectTutorialViewController>(
          bench.World(), bench.Builder(kCharacterSelectTemplate), characters, client, texts);
    };
    // Drops any sounds made while the bench was set up, so a test's sound list holds just what its
    // actions caused.
    bench.ClearSounds();
  }
  // Makes a callback that writes its own label to the journal; the label is captured by value, so
  // it outlives the caller's string.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  // The three callbacks share one type and could be swapped without a compile error; distinct
  // labels show which of them ran.
  GoToCharacterSelectAction CharacterSelect(framework::ISceneWireframe& target) {
    return GoToCharacterSelectAction(target, *bench.AudioPlayer(), screens, true, Note("selected"), Note("clicked"),
                                     Note("confirmed"));
  }
  // The journal line expected when the root scene is made active, with the scene's name read from
  // the bench's world.
  std::string RootScene() { return "active scene " + framework::Framework::RootScene(bench.World())->Name(); }

  // Before the bench: its wireframe destroys a root, which notes it.
  Journal journal;
  testing_screens::ScreenBench bench;
  testing_onboarding::RecordingTutorialWireframe wireframe{journal};
  testing_onboarding::RecordingTutorialScreenFactory screens{journal};
  testing::StarterCharacters characters;
  testing::KeyTexts texts;
  // Shared because each character screen the factory makes is given this client.
  const std::shared_ptr<testing::RecordingPlayerClient> client = std::make_shared<testing::RecordingPlayerClient>();
};

TEST_F(TutorialActionsTest, TheLoadingActionsSwapRequestersAndStopAudioStopsTheMusic) {
  CleanUpAndDisplayLoadingTutorialAction(wireframe).Execute();
  DismissLoadingTutorialAction(wireframe).Execute();
  DismissLoadingTutorialAction(wireframe).Execute();  // not held: the wireframe ignores it
  // Both dismissals are recorded although the second finds nothing held: the journal lists calls,
  // not their effect.
  EXPECT_THAT(journal, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                   "dismiss loading loading", "dismiss loading loading"));
  // Swapping requesters must not touch the music.
  EXPECT_TRUE(bench.Sounds().empty());

  StopAudioTutorialAction(*bench.AudioPlayer()).Execute();
  EXPECT_THAT(bench.Sounds(), ElementsAre("Stop_Music"));
}

TEST_F(TutorialActionsTest, GoToMainHubTwiceReplacesTheFirstHubAndDestroysIt) {
  GoToMainHubAction action(bench.World(), wireframe, *bench.AudioPlayer(), screens, Note("completion"));
  action.Execute();
  // The requester swap, the scene change and the music all come before the factory is asked for a
  // hub.
  EXPECT_THAT(journal, ElementsAre("present loading main_menu", "dismiss loading loading", RootScene(),
                                   "make main hub 1", "root main hub 1", "main hub 1 presented"));
  // Setting the music state adds no sound of its own, so the state is checked separately below.
  EXPECT_THAT(bench.Sounds(), ElementsAre("Play_Music"));
  EXPECT_EQ(bench.AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kMainMenu);

  journal.clear();
  // The same action object runs again, which proves that it keeps nothing from its first run.
  action.Execute();
  // The old hub is dismissed before the new one is presented, and destroyed last, once the new
  // root is in place.
  EXPECT_THAT(journal,
              ElementsAre("present loading main_menu", "dismiss loading loading", RootScene(), "make main hub 2",
                          "root main hub 2", "main hub 1 dismissed", "main hub 2 presented", "main hub 1 destroyed"))
      << "the completion is kept, never called";
}

TEST_F(TutorialActionsTest, GoToTutorialHubHandsTheHubItsCompletion) {
  GoToTutorialHubAction(bench.World(), wireframe, *bench.AudioPlayer(), screens, Note("hub complete")).Execute();
  EXPECT_THAT(journal, ElementsAre("present loading main_menu", "dismiss loading loading", RootScene(),
                                   "make tutorial hub 1", "root tutorial hub 1", "tutorial hub 1 presented"));
  // The factory recorded one completion; calling it must reach the note passed to the action.
  ASSERT_EQ(screens.tutorialHubCompletions.size(), 1u);
  journal.clear();
  screens.tutorialHubCompletions[0]();
  EXPECT_THAT(journal, ElementsAre("hub complete"));

  GoToTutorialHubAction(bench.World(), wireframe, *bench.AudioPlayer(), screens, nullptr).Execute();
  // Index 1 because the same factory has already recorded the first hub's completion at index 0.
  EXPECT_FALSE(screens.tutorialHubCompletions[1]) << "an empty completion is handed on as it is";
}

TEST_F(TutorialActionsTest, GoToCharacterSelectPresentsOverTheRootAndLeavesLoadingHeld) {
  const auto root = std::make_shared<RecordingScreen>("home", journal);
  wireframe.PresentViewController(root, nullptr);
  // Forgets the lines that presenting the home screen wrote, so the journal starts with the
  // action.
  journal.clear();

  CharacterSelect(wireframe).Execute();
  // No "root" line follows: the screen is presented by the root itself, not through the wireframe.
  EXPECT_THAT(journal, ElementsAre("present loading loading", "dismiss loading main_menu_or_rejoin_match",
                                   "make character select"));
  EXPECT_THAT(bench.Sounds(), ElementsAre("Play_Music"));
  EXPECT_EQ(wireframe.root, root) << "the root stays under the character choice";
  EXPECT_EQ(root->PresentedViewController(), screens.made.back());
  // "loading" was presented and not released, so it is the one requester left.
  EXPECT_EQ(wireframe.held, (std::set<std::string>{"loading"}));
  // A card tap must give "clicked" and not "selected" or "confirmed", which would mean that
  // callbacks were mixed up.
  ASSERT_TRUE(bench.Tap("CharacterCard2"));
  EXPECT_THAT(journal.back(), "clicked") << "set up with the action's callbacks";
}

// Runs on the bench's real wireframe, where releasing the last requester takes the loading view
// down together with whatever it presents.
TEST_F(TutorialActionsTest, TheCharacterScreenOutlivesTheLoadingViewOfTheRealWireframe) {
  const auto root = std::make_shared<RecordingScreen>("home", journal);
  bench.Wireframe().PresentViewController(root, nullptr);
  CharacterSelect(bench.Wireframe()).Execute();
  // The cast holds because the fixture's factory function makes this very type.
  const auto screen = std::static_pointer_cast<CharacterSelectTutorialViewController>(screens.made.back());
  EXPECT_NE(bench.Wireframe().CurrentViewController(), root) << "the loading view shows";
  EXPECT_EQ(root->PresentedViewController(), screen);

  bench.Wireframe().DismissLoading(kLoadingRequester, nullptr);
  // Two seconds of frames give the loading view time to leave before the checks.
  bench.RunSeconds(2.0f);
  EXPECT_EQ(bench.Wireframe().CurrentViewController(), root) << "the loading view is gone";
  ASSERT_NE(screen->TView(), nullptr) << "the character screen is not destroyed with it";
  EXPECT_EQ(root->PresentedViewController(), screen);
  ASSERT_TRUE(bench.Tap("CharacterCard1"));
  // Card names count from one and the index from zero, so "CharacterCard1" gives 0. The tap also
  // shows that the screen still responds.
  EXPECT_EQ(screen->TView()->CurrentCharIndex(), 0);
}

}  // namespace
}  // namespace onboarding
