#include "match/front_end/placeholder/dumb_gameplay_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match/networking/null_gameplay_client.h"
#include "platform/engine/world.h"
#include "testing/match_screen/recording_match_handler.h"
#include "testing/match_screen/recording_screen_services.h"

namespace front_end {
namespace {

using ::testing::ElementsAre;

// Inherits the null client's behaviour for the rest of the interface and keeps a copy of each
// cheat, so a test can check both how many were sent and their flags.
class CheatRecordingClient final : public networking::NullGameplayClient {
 public:
  void SendCheat(const networking::GameplayCheatFeatures& cheat) override { cheats.push_back(cheat); }
  std::vector<networking::GameplayCheatFeatures> cheats;
};

class PlaceholderTest : public ::testing::Test {
 protected:
  PlaceholderTest() {
    // The child names given here are the ones Child looks up, and "Goal" is the word the tests
    // must type to enable the button.
    world.RegisterTemplate("DumbView", [](engine::GameObject& root) {
      engine::World& w = root.GetWorld();
      auto* input = w.CreateGameObject("Input", &root)->AddComponent<ui::InputField>();
      auto* intro = w.CreateGameObject("Intro", &root)->AddComponent<ui::Text>();
      auto* button = w.CreateGameObject("Button", &root)->AddComponent<ui::Button>();
      root.AddComponent<DumbGameplayView>()->Setup(input, intro, button, "Goal");
    });
  }
  // The handler is set before the screen is presented, and one frame runs before the caller looks
  // at it. Screens made in one test share the fixture's loop, wireframe and handler, so their
  // calls land in the same recorders.
  std::shared_ptr<DumbGameplayViewController> Make(std::shared_ptr<networking::IGameplayClient> gameplayClient) {
    auto screen =
        std::make_shared<DumbGameplayViewController>(world, "DumbView", std::move(gameplayClient), loop, wireframe);
    screen->SetMatchHandler(handler);
    screen->PresentImplementation();
    world.RunFrame(1.0f / 60.0f);
    return screen;
  }
  static engine::GameObject& Child(DumbGameplayViewController& screen, const char* name) {
    engine::Transform& root = screen.TView()->GetGameObject().GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) {
      engine::GameObject& child = root.GetChild(i).GetGameObject();
      if (child.Name() == name) return child;
    }
    // Throwing makes a misspelt name fail the test at once, where a null result would be
    // dereferenced in Part.
    throw std::logic_error(name);
  }
  template <class T>
  T& Part(DumbGameplayViewController& screen, const char* name) {
    return *Child(screen, name).GetComponent<T>();
  }
  // Runs a frame after setting the text, then reports whether the button can be pressed.
  bool Type(DumbGameplayViewController& screen, const std::string& text) {
    Part<ui::InputField>(screen, "Input").SetText(text);
    world.RunFrame(1.0f / 60.0f);
    return Part<ui::Button>(screen, "Button").Interactable();
  }

  engine::World world;
  // Declared before the wireframe, loop and handler, which take its address when they are
  // initialised: members are built in declaration order.
  testing_support::CallLog log;
  testing_support::RecordingSceneWireframe wireframe{&log};
  std::shared_ptr<testing_support::RecordingGameLoop> loop =
      std::make_shared<testing_support::RecordingGameLoop>(world, &log);
  std::shared_ptr<testing_support::RecordingMatchHandler> handler =
      std::make_shared<testing_support::RecordingMatchHandler>(&log);
};

TEST_F(PlaceholderTest, PresentStartsTheLoopAndClosesTheLoadingViewAndTheIntroNamesTheWord) {
  auto screen = Make(nullptr);
  // ElementsAre checks the order as well as the calls: the loop starts before the loading view is
  // closed.
  EXPECT_THAT(log, ElementsAre("loop.Start", "wireframe.DismissLoading(loading)"));
  EXPECT_EQ(Part<ui::Text>(*screen, "Intro").GetText(), "Type 'Goal' faster to win.");
}

// One screen goes through all the cases in turn, so the button must also switch back off, as from
// "GOAL" to "Goals". The " Goal" case shows that a leading space is not trimmed.
TEST_F(PlaceholderTest, TheButtonIsUsableExactlyWhileTheWordIsTypedInAnyCase) {
  auto screen = Make(nullptr);
  // clang-format off
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false}, {"Goa", false}, {"goal", true}, {"GOAL", true}, {"Goals", false}, {" Goal", false}, {"Goal", true}};
  // clang-format on
  for (const auto& [text, usable] : cases) EXPECT_EQ(Type(*screen, text), usable) << "'" << text << "'";
}

TEST_F(PlaceholderTest, PressingSendsTheWinCheatOnlyThroughAClient) {
  auto client = std::make_shared<CheatRecordingClient>();
  auto screen = Make(client);
  ASSERT_TRUE(Type(*screen, "goal"));
  Part<ui::Button>(*screen, "Button").Press();
  ASSERT_EQ(client->cheats.size(), 1u);
  EXPECT_FALSE(client->cheats[0].LoseMatch);
  EXPECT_TRUE(client->cheats[0].WinMatch);
  EXPECT_FALSE(client->cheats[0].CancelMatch);

  // The second screen has no client, so the first client's count must still be 1 after this press.
  auto clientless = Make(nullptr);
  ASSERT_TRUE(Type(*clientless, "goal"));
  Part<ui::Button>(*clientless, "Button").Press();  // nothing to send through, nothing fails
  EXPECT_EQ(client->cheats.size(), 1u);
}

TEST_F(PlaceholderTest, TheEndHidesTheControlsAndDismissDestroysTheHandler) {
  auto screen = Make(nullptr);
  // Reaches the screen through the subscription made in SetMatchHandler, with no direct call to
  // Finished.
  handler->RaiseEnded();
  for (const char* name : {"Input", "Intro", "Button"}) {
    EXPECT_FALSE(Child(*screen, name).ActiveSelf()) << name;
  }
  screen->OnApplicationPause(true);
  screen->DismissImplementation();
  EXPECT_THAT(handler->pauses, ElementsAre(true));
  EXPECT_EQ(handler->destroys, 1);
}

}  // namespace
}  // namespace front_end
