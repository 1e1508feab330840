// The starter-character screen on the screen bench, worked by taps as a
// player would: the cards and their confirm buttons, the background
// cross-fade, the way back to neutral (ignored while a fade plays), the
// description texts, and the choice sent through the player client: one
// request at a time, a failure logged and open to another try, the
// acceptance closing the screen before the caller's callback.

#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = CharacterSelectCellState;
using Screen = CharacterSelectTutorialViewController;

// Puts the screen on a bench with a recording player client, so a test plays both the player, by
// tapping named controls, and the server, by calling a request's stored success or failure
// handler. The root screen and the three callbacks write to one journal, which therefore shows
// their order across the whole test.
class CharacterSelectTest : public ::testing::Test {
 protected:
  // The builders are registered before a test calls Open, because the screen's constructor builds
  // its view from the template. Presenting the root writes "root presented", the entry every
  // journal here starts with.
  CharacterSelectTest() {
    RegisterViewBuilders(bench.World());
    bench.Wireframe().PresentViewController(root, nullptr);
  }

  // A new screen presented over the root, set up with callbacks that note their runs.
  std::shared_ptr<Screen> Open(bool showDescriptions = true) {
    auto screen =
        std::make_shared<Screen>(bench.World(), bench.Builder(kCharacterSelectTemplate), characters, client, texts);
    screen->Setup(showDescriptions, Note("success"), Note("clicked"), Note("confirmed"));
    root->PresentViewController(screen);
    return screen;
  }
  // Presenting() is read when the callback runs, not when Note is called. The suffix thus records
  // whether the screen had already been dismissed at that moment.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what + (root->Presenting() ? " (screen up)" : " (screen gone)")); };
  }
  // Dereferences the view and the cell unchecked, so it is valid only while the screen's view
  // exists and `i` is 0 or 1.
  CharacterSelectCell& Cell(const std::shared_ptr<Screen>& screen, int i) {
    return *screen->TView()->cells[static_cast<size_t>(i)].Get();
  }
  CharacterSelectGradientBackgrounds& Layer(const std::shared_ptr<Screen>& screen, int i) {
    return *screen->TView()->backgrounds[static_cast<size_t>(i)];
  }
  // The sibling index gives the drawing order of the two layers: the one at 1 lies over the one at
  // 0.
  static int SiblingOf(const CharacterSelectGradientBackgrounds& layer) {
    return layer.BackgroundTransform.Get()->GetTransform().SiblingIndex();
  }
  // The red of the first colour key is enough to tell the characters apart: the test assets give
  // 0.25 for the first and 0.75 for the second.
  static float RedOf(const engine::Gradient& gradient) { return gradient.ColorKeys().at(0).color.r; }
  // Waits for the sum of both fades plus 0.1 s of slack, so the end state is reached whether the
  // fades overlap or follow each other.
  void Settle() { bench.RunSeconds(kBackgroundFadeSeconds + kDescriptionFadeSeconds + 0.1f); }

  // Before the bench: its wireframe destroys the root, which notes it.
  testing_onboarding::Journal journal;
  testing_screens::ScreenBench bench;
  const std::shared_ptr<testing_onboarding::RecordingScreen> root =
      std::make_shared<testing_onboarding::RecordingScreen>("root", journal);
  testing::StarterCharacters characters;
  testing::KeyTexts texts;
  const std::shared_ptr<testing::RecordingPlayerClient> client = std::make_shared<testing::RecordingPlayerClient>();
  // Tests compare the whole captured text, so an extra line at Information level or above fails
  // them too.
  metagame::testing::LogCapture log{core::LogEventLevel::Information};
};

TEST_F(CharacterSelectTest, OffersBothStarterCharactersInOrder) {
  auto screen = Open();
  EXPECT_EQ(bench.TextOf("CharacterCard1Name"), std::string("text:") + Screen::KJonahID + "_name");
  EXPECT_EQ(bench.TextOf("CharacterCard2Description"), std::string("text:") + Screen::KHopeID + "_style");
  EXPECT_EQ(Cell(screen, 1).CharacterId(), Screen::KHopeID);
  EXPECT_FALSE(bench.IsVisible("CharacterCard1Confirm"));
  EXPECT_EQ(screen->TView()->CurrentCharIndex(), 3) << "cells + 1: nothing chosen";
  EXPECT_FALSE(bench.IsVisible("CharacterCard1Description")) << "it fades in with the first choice";
  ASSERT_TRUE(bench.Tap("CharacterCard1"));
  Settle();
  EXPECT_TRUE(bench.IsVisible("CharacterCard1Description"));
  EXPECT_TRUE(bench.IsVisible("CharacterCard2Description"));
  // Both screens use the same control names and the bench finds controls by name, so the first
  // screen goes before the second opens.
  screen->SelfDismiss();

  auto plain = Open(false);
  // The descriptions are hidden before a first choice in either mode. Without this tap the checks
  // below would pass even if the flag had no effect.
  ASSERT_TRUE(bench.Tap("CharacterCard1"));
  Settle();
  EXPECT_FALSE(bench.IsVisible("CharacterCard1Description")) << "hidden without the descriptions flag";
  EXPECT_FALSE(bench.IsVisible("CharacterCard2Description"));
}

TEST_F(CharacterSelectTest, ACharacterWithoutItemAssetIsLoggedAndLeftOut) {
  // Must come before Open, since Setup reads the item assets while it fills the cards.
  characters.missing.insert(Screen::KJonahID);
  auto screen = Open();
  EXPECT_EQ(Cell(screen, 0).CharacterId(), Screen::KHopeID) << "the first card shows the next character";
  EXPECT_EQ(log.All(), std::string("The starter character ") + Screen::KJonahID + " has no item asset\n");
}

TEST_F(CharacterSelectTest, ChoosingACardSelectsItAndCrossFadesTheBackground) {
  auto screen = Open();
  ASSERT_TRUE(bench.Tap("CharacterCard1"));
  // These checks come before Settle: the card states, the confirm button and the new gradient
  // change with the tap itself, while the background is still fading.
  EXPECT_EQ(Cell(screen, 0).State(), State::Selected);
  EXPECT_EQ(Cell(screen, 1).State(), State::Unselected);
  EXPECT_TRUE(bench.IsVisible("CharacterCard1Confirm")) << "at once";
  EXPECT_EQ(RedOf(Layer(screen, 0).CustomRotatedGradient.Get()->Gradient()), 0.25f);
  EXPECT_EQ(SiblingOf(Layer(screen, 0)), 1);
  EXPECT_TRUE(screen->TView()->IsAnimating());
  Settle();
  EXPECT_TRUE(Layer(screen, 0).IsSelected);
  EXPECT_FALSE(bench.IsVisible("CharacterCard2Confirm"));
  EXPECT_TRUE(screen->TView()->TextShowing());

  // The second tap on the same card must succeed as a tap yet add no "clicked" entry, so the
  // journal still holds the single one from the first tap.
  ASSERT_TRUE(bench.Tap("CharacterCard1"));
  EXPECT_EQ(journal, (std::vector<std::string>{"root presented", "clicked (screen up)"}))
      << "the chosen card again does nothing";

  ASSERT_TRUE(bench.Tap("CharacterCard2"));
  EXPECT_EQ(Cell(screen, 0).State(), State::Unselected);
  EXPECT_EQ(Cell(screen, 1).State(), State::Selected);
  EXPECT_FALSE(Layer(screen, 0).IsSelected) << "unmarked, it stays visible under the next layer";
  EXPECT_EQ(RedOf(Layer(screen, 1).CustomRotatedGradient.Get()->Gradient()), 0.75f);
  // Layer 0 held index 1 after the first choice and layer 1 holds it now, so the order is not
  // fixed: the incoming layer is raised each time.
  EXPECT_EQ(SiblingOf(Layer(screen, 1)), 1) << "on top of the layer it fades over";
  Settle();
  EXPECT_TRUE(Layer(screen, 1).IsSelected);
  EXPECT_FALSE(bench.IsVisible("CharacterCard1Confirm"));
  EXPECT_TRUE(screen->TView()->TextShowing()) << "the description stays shown";
}

TEST_F(CharacterSelectTest, NeutralIsIgnoredWhileABackgroundFadesAndThenResetsEveryCard) {
  auto screen = Open();
  ASSERT_TRUE(bench.Tap("CharacterCard2"));
  // The tap has to land for the test to mean anything; it is the view that then leaves the
  // selection unchanged.
  ASSERT_TRUE(bench.Tap("CharacterSelectNeutral"));
  EXPECT_EQ(Cell(screen, 1).State(), State::Selected) << "ignored during the fade";
  Settle();

  // The same tap as before, now with no fade running, returns both cards to Neutral and the index
  // to 3, its value before any choice.
  ASSERT_TRUE(bench.Tap("CharacterSelectNeutral"));
  EXPECT_EQ(Cell(screen, 0).State(), State::Neutral);
  EXPECT_EQ(Cell(screen, 1).State(), State::Neutral);
  EXPECT_EQ(screen->TView()->CurrentCharIndex(), 3);
  Settle();
  EXPECT_FALSE(Layer(screen, 1).IsSelected);
  EXPECT_FALSE(screen->TView()->TextShowing());
  EXPECT_FALSE(bench.IsVisible("CharacterCard2Confirm"));

  // Picks the same card as before the reset. Had the view kept it as the current choice, this tap
  // would be ignored like a repeated tap on a chosen card.
  ASSERT_TRUE(bench.Tap("CharacterCard2"));
  EXPECT_EQ(Cell(screen, 1).State(), State::Selected) << "the neutral state forgets the last choice";
}

TEST_F(CharacterSelectTest, OneRequestAtATimeAFailureAllowsAnotherAndAcceptanceClosesTheScreenFirst) {
  auto screen = Open();
  ASSERT_TRUE(bench.Tap("CharacterCard1"));
  Settle();
  ASSERT_TRUE(bench.Tap("CharacterCard1Confirm"));
  // Comes while the first request is unanswered, so it must not add a second one.
  ASSERT_TRUE(bench.Tap("CharacterCard1Confirm"));
  ASSERT_EQ(client->requests.size(), 1u);
  EXPECT_EQ(client->requests[0].characterId, Screen::KJonahID);
  EXPECT_TRUE(screen->AlreadyConfirmedChoice());

  // The recording client keeps the handlers of each request, so the answer arrives exactly here.
  // The failure clears the flag, which is what lets the next confirm tap send request 2.
  client->requests[0].failure("42");
  EXPECT_EQ(log.All(), "Failed to select character! Error code: 42\n");
  EXPECT_FALSE(screen->AlreadyConfirmedChoice());
  EXPECT_TRUE(root->Presenting()) << "the screen stays, showing nothing";

  ASSERT_TRUE(bench.Tap("CharacterCard1Confirm"));
  ASSERT_EQ(client->requests.size(), 2u);
  client->requests[1].success();
  // Three confirm taps leave two "confirmed" entries, because the tap made during the open request
  // does not run the callback either. The "(screen gone)" suffix proves that the dismissal came
  // before the success callback.
  EXPECT_THAT(journal, ElementsAre("root presented", "clicked (screen up)", "confirmed (screen up)",
                                   "confirmed (screen up)", "success (screen gone)"));
  // Dismissal and destruction are separate steps: the root stops presenting within the success
  // call, while the view is checked after one more frame. The test's own pointer keeps the
  // controller available for that check.
  bench.RunFrames(1);
  EXPECT_EQ(screen->TView(), nullptr) << "destroyed at the frame's end";

  // Gives up the test's reference before the first request's success handler is called as a late
  // answer. The journal must stay at the five entries listed above.
  screen.reset();
  client->requests[0].success();  // a late answer reaches nothing
  EXPECT_EQ(journal.size(), 5u);
}

}  // namespace
}  // namespace onboarding
