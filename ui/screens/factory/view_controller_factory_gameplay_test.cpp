// The in-match parts the screen factory builds over the built-in view bundle: the bare match screens, the practice
// end panel and the emoji panel as new controllers over their templates; the bare views as new copies of theirs;
// the emoji panel filled from the factory's catalogue; and the refusals without a handler or the emoji assets.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "testing/factory/factory_fixture.h"
#include "ui/screens/factory/screen_table_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/in_match_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"

namespace screens {
namespace {

// Stands in where a handler is required but its behaviour is not under test; both callbacks do
// nothing.
class QuietHandler final : public front_end::IGameplayHandler {
 public:
  void Destroy() override {}
  void OnApplicationPause(bool) override {}
};

class GameplayFactoryTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the factory exists before the view
  // builders are registered. That works because templates are looked up when a screen is created,
  // not when the factory is made.
  GameplayFactoryTest() { match_flow::RegisterViewBuilders(World()); }

  engine::World& World() { return fixture.Bench().World(); }
  // Makes a second factory from the fixture's dependencies plus one emoji, "smile", and no speech
  // bubbles. The plain factory member has no emoji assets, which the refusal test relies on.
  std::shared_ptr<ViewControllerFactory> WithEmojis() {
    ViewControllerFactoryDependencies d = fixture.Dependencies();
    d.emojiAssetsCollection = std::make_shared<assets::EmojiAssetsCollection>(
        std::vector<assets::EmojiData>{{"smile", "smile_sprite"}}, std::vector<assets::SpeechBubbleData>{});
    // The art factory shares the catalogue set just above, so that field has to be filled first.
    d.emojiAssetsFactory = std::make_shared<assets::EmojiAssetsFactory>(fixture.Bench().Library()->BundleEmojiAssets(),
                                                                        d.emojiAssetsCollection);
    return std::make_shared<ViewControllerFactory>(World(), std::move(d));
  }

  // Declared before factory, whose initialiser calls it; destruction runs the other way, so the
  // factory goes first.
  testing_factory::FactoryFixture fixture;
  std::shared_ptr<ViewControllerFactory> factory = fixture.MakeFactory();
};

// The basic screen is built with three nulls on purpose: construction alone must not need a game
// loop, a wireframe or an arena collection. The emoji row uses the second factory.
TEST_F(GameplayFactoryTest, TheInMatchScreensAreNewControllersOverTheirTemplates) {
  const auto emojis = WithEmojis();
  testing::ExpectNewControllersOverTheirTemplates({
      {"CreateGameplayBasicViewController",
       [&] { return factory->CreateGameplayBasicViewController(nullptr, nullptr, nullptr); },
       match_flow::kGameplayBasicViewBuilder, &typeid(match_flow::GameplayBasicViewController)},
      {"CreateGameplayEmptyViewController",
       [&] { return factory->CreateGameplayEmptyViewController(std::make_shared<QuietHandler>()); },
       match_flow::kGameplayBasicViewBuilder, &typeid(match_flow::GameplayEmptyViewController)},
      {"CreatePracticeEndViewController", [&] { return factory->CreatePracticeEndViewController(); },
       match_flow::kPracticeEndViewBuilder, &typeid(match_flow::PracticeEndViewController)},
      {"CreateGameplayEmojiPanelViewController", [&] { return emojis->CreateGameplayEmojiPanelViewController(); },
       match_flow::kGameplayEmojiPanelViewBuilder, &typeid(match_flow::GameplayEmojiPanelViewController)},
  });
}

// Each row creates its view twice and compares the two pointers, which would be equal if the
// factory handed out a cached view. The common Component base lets one loop serve four view types.
TEST_F(GameplayFactoryTest, TheBareViewsAreNewCopiesOfTheirTemplates) {
  struct Case {
    const char* operation;
    std::function<engine::Component*()> create;
    const char* builder;
  };
  const std::vector<Case> cases = {
      {"CreateGameplayTutorialProgressView", [&] { return factory->CreateGameplayTutorialProgressView(); },
       match_flow::kGameplayTutorialProgressViewBuilder},
      {"CreatePracticeTimeTrialView", [&] { return factory->CreatePracticeTimeTrialView(); },
       match_flow::kPracticeTimeTrialViewBuilder},
      {"CreateDebugHUDView", [&] { return factory->CreateDebugHUDView(); }, match_flow::kDebugHUDViewBuilder},
      {"CreateEndMatchCamera", [&] { return factory->CreateEndMatchCamera(); }, match_flow::kEndMatchCameraBuilder},
  };
  for (const Case& view : cases) {
    SCOPED_TRACE(view.operation);
    engine::Component* first = view.create();
    engine::Component* second = view.create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), view.builder);
    EXPECT_NE(first, second) << "two calls, two copies";
    // The bare views have no controller to destroy them, so the test removes their objects itself.
    World().Destroy(&first->GetGameObject());
    World().Destroy(&second->GetGameObject());
  }
}

TEST_F(GameplayFactoryTest, ThePracticePanelsSpeakTheFactorysTexts) {
  match_flow::PracticeTimeTrialView* trial = factory->CreatePracticeTimeTrialView();
  trial->SetupHighscore(9);
  // The expected text is the bare key: the 9 given to SetupHighscore does not appear in it.
  // Without the factory's texts set on the view this key would not be looked up.
  EXPECT_EQ(trial->_textHighscore->GetText(), "practice_highscore");
  const auto end = factory->CreatePracticeEndViewController();
  end->Setup([] {}, 4);
  EXPECT_EQ(end->TView()->_textHighscore->GetText(), "practice_end_highscore");
  end->Destroy();
}

TEST_F(GameplayFactoryTest, TheEmojiPanelIsFilledFromTheFactorysCatalogue) {
  // The factory here is a temporary, gone before Setup runs. The panel therefore fills itself from
  // the catalogue it was given, and one emoji in the catalogue gives one button.
  const auto panel = WithEmojis()->CreateGameplayEmojiPanelViewController();
  panel->Setup([](const std::string&) {}, [] {}, false);
  ASSERT_EQ(panel->TView()->EmojiButtons().size(), 1u);
  EXPECT_EQ(panel->TView()->EmojiButtons()[0].Get()->EmojiId(), "smile");
  panel->Destroy();
}

// A missing handler gives std::invalid_argument, while missing emoji assets give a
// std::logic_error whose text names the operation and the first part not found. The message is
// compared whole, so rewording it breaks this test.
TEST_F(GameplayFactoryTest, TheEmptyScreenWithoutAHandlerAndTheEmojiPanelWithoutItsAssetsAreRefused) {
  EXPECT_THROW(factory->CreateGameplayEmptyViewController(nullptr), std::invalid_argument);
  try {
    factory->CreateGameplayEmojiPanelViewController();
    // Reached when no exception came, which would otherwise let the test pass unnoticed.
    ADD_FAILURE() << "built without the emoji catalogue";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateGameplayEmojiPanelViewController needs the emoji catalogue: none given");
  }
}

}  // namespace
}  // namespace screens
